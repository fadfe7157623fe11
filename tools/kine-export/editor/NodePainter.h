#pragma once

#include "framework/kine/export/ColorTransform.h"
#include "framework/kine/export/EditorFilter.h"
#include "platform/geom/Matrix.h"
#include "platform/image/RgbaImage.h"

#include <vector>

#include <cairo.h>

namespace tools::kine {

class Paintable;

/// Draws editor objects with cairo, each coloured or filtered object as a
/// layer of its own.
class NodePainter {
public:
    static void drawInto(const Paintable& node, platform::image::RgbaImage& target,
                         const platform::Matrix& matrix,
                         const framework::kine::ColorTransform& color,
                         const std::vector<framework::kine::EditorFilter>& filters);
    static void paintChild(const Paintable& node, cairo_t* cr, const platform::Matrix& own,
                           const framework::kine::ColorTransform& color,
                           const std::vector<framework::kine::EditorFilter>& filters);

private:
    NodePainter() = delete;
};

} // namespace tools::kine
