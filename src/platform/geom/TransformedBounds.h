/*
 * Maps the four corners of a rectangle and takes their extremes, which suffices because an affine
 * map puts the edges between the mapped corners.
 */
#pragma once

#include "platform/geom/Matrix.h"
#include "platform/geom/Rectangle.h"

#include <algorithm>
#include <array>

namespace platform {

/// The axis-aligned box around `rectangle` mapped by `matrix`; empty for an
/// empty rectangle.
inline Rectangle transformedBounds(const Rectangle& rectangle, const Matrix& matrix) {
    if (rectangle.isEmpty()) {
        return {};
    }
    const std::array<Point, 4> corners{
        matrix.transformPoint({rectangle.left(), rectangle.top()}),
        matrix.transformPoint({rectangle.right(), rectangle.top()}),
        matrix.transformPoint({rectangle.left(), rectangle.bottom()}),
        matrix.transformPoint({rectangle.right(), rectangle.bottom()})};
    // Starts from a real corner, not from 0, so a box away from the origin is not stretched to it.
    // A quarter turn (a = 0, b = 1, c = -1, d = 0) takes {0, 0, 4, 2} to {-2, 0, 2, 4}.
    double left = corners[0].x, right = left, top = corners[0].y, bottom = top;
    for (const Point& p : corners) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    return {left, top, right - left, bottom - top};
}

} // namespace platform
