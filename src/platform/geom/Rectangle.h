/*
 * A rectangle value type whose edges are derived from corner and size, with emptiness, hit and
 * union tests built on them.
 */
#pragma once

#include "platform/geom/Point.h"

#include <algorithm>

namespace platform {

/// An axis-aligned rectangle: top-left corner and size.
struct Rectangle {
    double x = 0, y = 0, width = 0, height = 0;

    constexpr double left() const { return x; }
    constexpr double top() const { return y; }
    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }

    // The right and bottom edges are outside: x = 0 with width 10 holds 0 but not 10, so
    // rectangles that share an edge never both claim a point.
    constexpr bool contains(Point p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }

    /// The smallest rectangle holding both; an empty one adds nothing.
    constexpr Rectangle united(const Rectangle& o) const {
        if (o.isEmpty()) {
            return *this;
        }
        if (isEmpty()) {
            return o;
        }
        const double l = std::min(x, o.x), t = std::min(y, o.y);
        // {0, 0, 10, 10} with {5, 5, 10, 10} gives {0, 0, 15, 15}.
        return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
    }

    constexpr bool operator==(const Rectangle&) const = default;
};

} // namespace platform
