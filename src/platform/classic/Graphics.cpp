/*
 * Records styled line segments in local units and turns them into quads or a bounding box on
 * request. `lineTo` copies the current style into the line it stores, so a later `lineStyle`
 * affects new lines only. `draw` and `bounds` walk the stored lines under the matrix they are
 * given and keep no result between calls.
 */
#include "platform/classic/Graphics.h"

#include "platform/geom/TransformedBounds.h"
#include "platform/gpu/Draw.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace platform::classic {

void Graphics::lineStyle(double thickness, std::uint32_t colour, double alpha) {
    _thickness = thickness;
    _colour = colour;
    _alpha = alpha;
}

void Graphics::moveTo(double x, double y) {
    _pen = {x, y};
}

void Graphics::lineTo(double x, double y) {
    _lines.push_back({_pen, {x, y}, _thickness, _colour, _alpha});
    _pen = {x, y};
}

void Graphics::clear() {
    _lines.clear();
    // The pen goes back to its default position, but the line style stays in force.
    _pen = {};
}

void Graphics::draw(gpu::DrawSink& sink, const Matrix& toTarget, double alpha) const {
    // Thickness scales with the mean of the two axes' stretch.
    const double stretch = std::sqrt(std::abs(toTarget.a * toTarget.d - toTarget.b * toTarget.c));
    static constexpr std::array<std::uint32_t, 6> indices{0, 1, 2, 1, 3, 2};
    for (const Line& line : _lines) {
        const Point from = toTarget.transformPoint(line.from);
        const Point to = toTarget.transformPoint(line.to);
        const double dx = to.x - from.x, dy = to.y - from.y;
        const double length = std::hypot(dx, dy);
        // A line without length has no direction, and `across` would divide by zero.
        if (length == 0) {
            continue;
        }
        // A thickness of 3 under a stretch of 0.2 gives 0.6, which is raised to 1, so `half` is
        // 0.5.
        const double half = std::max(line.thickness * stretch, 1.0) / 2;
        const Point across{-dy / length * half, dx / length * half};
        const std::array<gpu::Vertex, 4> corners{
            gpu::Vertex{from + across, {}}, gpu::Vertex{to + across, {}},
            gpu::Vertex{from - across, {}}, gpu::Vertex{to - across, {}}};
        gpu::Draw quad;
        quad.vertices = corners;
        quad.indices = indices;
        quad.colour = line.colour;
        quad.alpha = alpha * line.alpha;
        sink.draw(quad);
    }
}

Rectangle Graphics::bounds(const Matrix& toSpace) const {
    Rectangle box;
    for (const Line& line : _lines) {
        // A line from (0, 0) to (10, 0) of thickness 2 gets the local box (-1, -1) with size 12 by
        // 2.
        const double half = line.thickness / 2;
        const double left = std::min(line.from.x, line.to.x) - half;
        const double top = std::min(line.from.y, line.to.y) - half;
        const Rectangle own{left, top, std::abs(line.to.x - line.from.x) + 2 * half,
                            std::abs(line.to.y - line.from.y) + 2 * half};
        box = box.united(transformedBounds(own, toSpace));
    }
    return box;
}

} // namespace platform::classic
