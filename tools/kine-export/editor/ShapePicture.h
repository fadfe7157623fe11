#pragma once

#include "EditorNode.h"

#include <cstdint>

namespace tools::kine {

/// A simple drawn shape in the object's own coordinates.
struct ShapeSpec {
    enum class Kind { Rectangle, Ellipse };
    Kind kind = Kind::Rectangle;
    platform::Rectangle rect;
    double cornerRadius = 0;
    std::uint32_t fill = 0xffffffffu;   // 0xRRGGBBAA; alpha 0 for none
    std::uint32_t stroke = 0x00000000u; // 0xRRGGBBAA; alpha 0 for none
    double strokeWidth = 0;
};

class ShapePicture : public EditorNode<framework::kine::EditorObject> {
public:
    ShapePicture(std::string name, const framework::kine::EditorClip* parent, ShapeSpec spec);

    platform::Rectangle bounds() const override;
    void paint(cairo_t* cr) const override;

private:
    ShapeSpec _spec;
};

} // namespace tools::kine
