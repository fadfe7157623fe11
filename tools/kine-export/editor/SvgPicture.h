#pragma once

#include "EditorNode.h"
#include "SvgDocument.h"
#include "platform/geom/Point.h"

#include <memory>
#include <optional>

namespace tools::kine {

/// A leaf picture: an SVG document placed so that its `registration` point
/// is the object's origin. Texts are SVG pictures that remember their text.
class SvgPicture : public EditorNode<framework::kine::EditorObject> {
public:
    SvgPicture(std::string name, const framework::kine::EditorClip* parent,
               std::shared_ptr<const SvgDocument> document, platform::Point registration,
               std::optional<std::string> text);

    platform::Rectangle bounds() const override;
    std::optional<std::string> staticText() const override { return _text; }
    void paint(cairo_t* cr) const override;

private:
    std::shared_ptr<const SvgDocument> _document;
    platform::Point _registration;
    std::optional<std::string> _text;
};

} // namespace tools::kine
