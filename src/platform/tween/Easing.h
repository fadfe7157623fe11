#pragma once

namespace platform::tween {

/// Maps a step's elapsed share t (0 to 1) to its progress share.
using Ease = double (*)(double t);

struct Easing {
    static double linear(double t) { return t; }
    /// Quadratic: accelerates over the first half, decelerates over the second.
    static double quadInOut(double t) {
        if (t < 0.5) {
            return 2 * t * t;
        }
        const double u = 2 - 2 * t;
        return 1 - u * u / 2;
    }
};

} // namespace platform::tween
