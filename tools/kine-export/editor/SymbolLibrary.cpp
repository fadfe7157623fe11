/*
 * Stores symbols by id and turns each into the matching kind of editor object. Making a clip comes
 * back to make, as the clip's constructor asks for the children of its first frame.
 */
#include "SymbolLibrary.h"

#include "SvgPicture.h"
#include "TimelineClip.h"

#include <stdexcept>

namespace tools::kine {

void SymbolLibrary::add(const std::string& id, Symbol symbol) {
    if (!_symbols.emplace(id, std::move(symbol)).second) {
        throw std::invalid_argument("the symbol id '" + id + "' is used twice");
    }
}

// Null means either an unknown id or a symbol that is no clip.
const ClipSymbol* SymbolLibrary::clip(const std::string& id) const {
    const auto it = _symbols.find(id);
    return it == _symbols.end() ? nullptr : std::get_if<ClipSymbol>(&it->second);
}

std::unique_ptr<Paintable> SymbolLibrary::make(const std::string& id, std::string name,
                                               const framework::kine::EditorClip* parent) const {
    const auto it = _symbols.find(id);
    if (it == _symbols.end()) {
        throw std::out_of_range("unknown symbol '" + id + "'");
    }
    const Symbol& symbol = it->second;
    if (const auto* svg = std::get_if<Svg>(&symbol)) {
        return std::make_unique<SvgPicture>(std::move(name), parent, svg->document,
                                            svg->registration, svg->text);
    }
    if (const auto* shape = std::get_if<ShapeSpec>(&symbol)) {
        return std::make_unique<ShapePicture>(std::move(name), parent, *shape);
    }
    // The clip keeps references to the stored symbol and to this library, so the library must
    // outlive it and stay in place. Pictures share their document and shapes copy their spec.
    return std::make_unique<TimelineClip>(std::move(name), parent, std::get<ClipSymbol>(symbol),
                                          *this);
}

} // namespace tools::kine
