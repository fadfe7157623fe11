#pragma once

#include <cmath>
#include <limits>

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

    /// The sine of any finite angle, brought into range in one step (the
    /// remainder is exact, so huge angles cost no more than small ones); a
    /// non-finite angle gives NaN.
    static double sin(double a) { return sinInRange(reduce(a)); }
    /// Reduced before the quarter turn is added, which a huge angle would lose.
    static double cos(double a) { return sin(reduce(a) + HALF_PI); }

private:
    /// `a` less the nearest whole number of turns (within half a turn), or NaN.
    static double reduce(double a) {
        return std::isfinite(a) ? std::remainder(a, TWO_PI)
                                : std::numeric_limits<double>::quiet_NaN();
    }
};

} // namespace framework
