#pragma once

#include "ClipSymbol.h"
#include "Paintable.h"
#include "ShapePicture.h"
#include "SvgDocument.h"
#include "platform/geom/Point.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace tools::kine {

/// The symbols of one scene by id: SVG pictures, shapes and clips, from
/// which editor objects are made.
class SymbolLibrary {
public:
    struct Svg {
        std::shared_ptr<const SvgDocument> document;
        platform::Point registration;
        std::optional<std::string> text;
    };
    using Symbol = std::variant<Svg, ShapeSpec, ClipSymbol>;

    /// Throws std::invalid_argument when the id is taken.
    void add(const std::string& id, Symbol symbol);
    bool has(const std::string& id) const { return _symbols.contains(id); }
    const ClipSymbol* clip(const std::string& id) const;

    /// A new editor object of symbol `id`; throws std::out_of_range for an
    /// unknown id.
    std::unique_ptr<Paintable> make(const std::string& id, std::string name,
                                    const framework::kine::EditorClip* parent) const;

private:
    std::map<std::string, Symbol> _symbols;
};

} // namespace tools::kine
