/*
 * A 2D point or vector in doubles with componentwise arithmetic; equality is exact, so results
 * that differ by rounding compare unequal.
 */
#pragma once

#include <cmath>

namespace platform {

struct Point {
    double x = 0, y = 0;

    constexpr Point operator+(Point o) const { return {x + o.x, y + o.y}; }
    constexpr Point operator-(Point o) const { return {x - o.x, y - o.y}; }
    constexpr Point operator*(double s) const { return {x * s, y * s}; }
    constexpr bool operator==(const Point&) const = default;

    double length() const { return std::hypot(x, y); }
};

} // namespace platform
