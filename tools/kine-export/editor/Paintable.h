#pragma once

#include "framework/kine/export/EditorObject.h"

#include <vector>

#include <cairo.h>

namespace tools::kine {

/// What a clip needs of its children to draw them: each editor object of
/// the tool can paint itself with cairo.
class Paintable {
public:
    virtual ~Paintable() = default;
    /// Paints the object's content in its own coordinates under `cr`'s matrix.
    virtual void paint(cairo_t* cr) const = 0;
    /// Paints the object as a child: under its own matrix, and composed as a
    /// layer of its own when it is coloured or filtered.
    virtual void paintAsChild(cairo_t* cr) const = 0;
    /// Sets the object's own transform, colour and filters, as a keyframe does.
    virtual void place(const platform::Matrix& matrix, const framework::kine::ColorTransform& color,
                       std::vector<framework::kine::EditorFilter> filters) = 0;
    virtual framework::kine::EditorObject& object() = 0;
    virtual const framework::kine::EditorObject& object() const = 0;
};

} // namespace tools::kine
