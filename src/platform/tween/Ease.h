#pragma once

namespace platform::tween {

/// How a tween's progress maps to the share of the change applied.
enum class Ease {
    Linear,
    /// Quadratic ease-in-out: slow at both ends, fastest at the middle.
    QuadInOut,
};

/// The share of the change at progress `t` (0 to 1).
inline double applyEase(Ease ease, double t) {
    switch (ease) {
    case Ease::QuadInOut:
        return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::Linear:
        break;
    }
    return t;
}

} // namespace platform::tween
