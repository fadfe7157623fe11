#pragma once

#include "platform/geom/Matrix.h"
#include "platform/geom/Point.h"
#include "platform/geom/Rectangle.h"

#include <cstdint>
#include <vector>

namespace platform::gpu {
class DrawSink;
}

namespace platform::classic {

/// The vector drawing of a sprite: straight lines in its local units, drawn
/// beneath its children in the order they were drawn.
class Graphics {
public:
    /// Lines drawn from now on: `thickness` in local units, 0xRRGGBB `colour`.
    void lineStyle(double thickness, std::uint32_t colour = 0, double alpha = 1);
    void moveTo(double x, double y);
    /// A line from the pen to (x, y), where the pen then stays.
    void lineTo(double x, double y);
    void clear();
    bool empty() const { return _lines.empty(); }

    /// Hands each line to `sink` as an untextured quad. A line thinner than a
    /// target pixel is drawn one pixel wide, so hairlines stay visible.
    void draw(gpu::DrawSink& sink, const Matrix& toTarget, double alpha) const;
    /// The box around the lines (their thickness included) under `toSpace`.
    Rectangle bounds(const Matrix& toSpace) const;

private:
    struct Line {
        Point from, to;
        double thickness;
        std::uint32_t colour;
        double alpha;
    };

    std::vector<Line> _lines;
    Point _pen;
    double _thickness = 0;
    std::uint32_t _colour = 0;
    double _alpha = 1;
};

} // namespace platform::classic
