#pragma once

#include "platform/geom/Point.h"

namespace platform {

/// A 2D affine matrix mapping (x, y) to (a·x + c·y + tx, b·x + d·y + ty).
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Point transformPoint(Point p) const {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
    }

    /// Transforms a direction: the linear part only, no translation.
    constexpr Point deltaTransformPoint(Point p) const {
        return {a * p.x + c * p.y, b * p.x + d * p.y};
    }

    /// This matrix becomes this one followed by `m`.
    constexpr void concat(const Matrix& m) {
        *this = {a * m.a + b * m.c, a * m.b + b * m.d,          c * m.a + d * m.c,
                 c * m.b + d * m.d, tx * m.a + ty * m.c + m.tx, tx * m.b + ty * m.d + m.ty};
    }

    /// Inverts in place. A singular matrix has no inverse and becomes the identity.
    constexpr void invert() {
        const double det = a * d - b * c;
        if (det == 0) {
            *this = Matrix{};
            return;
        }
        *this = {d / det,
                 -b / det,
                 -c / det,
                 a / det,
                 (c * ty - d * tx) / det,
                 -(a * ty - b * tx) / det};
    }

    constexpr bool operator==(const Matrix&) const = default;
};

} // namespace platform
