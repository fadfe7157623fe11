#pragma once

#include <cmath>

namespace framework {

/// The fast parabolic sine shared by the vector and matrix helpers: a few
/// multiplications instead of a call, within about 0.0011 of the true sine.
class FastSine {
public:
    static constexpr double PI = 3.14159265;
    static constexpr double TWO_PI = 6.28318531;
    static constexpr double HALF_PI = 1.57079632;

    /// The sine of `x`, which must lie in -PI to PI.
    static constexpr double sinInRange(double x) {
        const double y =
            x < 0 ? 1.27323954 * x + 0.405284735 * x * x : 1.27323954 * x - 0.405284735 * x * x;
        return 0.225 * (y * (y < 0 ? -y : y) - y) + y;
    }

    /// The sine of any finite angle, wrapped a full turn at a time.
    static double sin(double a) {
        while (a < -PI) {
            a += TWO_PI;
        }
        while (a > PI) {
            a -= TWO_PI;
        }
        return sinInRange(a);
    }
    static double cos(double a) { return sin(a + HALF_PI); }
};

} // namespace framework
