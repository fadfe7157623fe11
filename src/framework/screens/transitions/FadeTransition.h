#pragma once

#include "framework/screens/transitions/AbstractTransition.h"

namespace platform::gpu {
class DisplayObject;
}

namespace framework {

/// Fades the old screen's graphic out, swaps, then fades the new one in,
/// each half taking half the duration. A screen without a graphic to animate
/// skips its half.
class FadeTransition : public AbstractTransition {
public:
    /// `duration` in seconds, both halves together.
    explicit FadeTransition(double duration = 0.4, bool overlap = false);
    ~FadeTransition() override;

    void play(ScreenPtr from, ScreenPtr to) override;

protected:
    void continueTransition() override;
    /// The old graphic gets its full opacity back for its next visit.
    void onTransitionComplete() override;

private:
    /// Tweens the graphic's opacity to `to`, calling `onStep` at each step and `onEnd` at the end.
    void fade(platform::gpu::DisplayObject& graphic, double to, void (FadeTransition::*onStep)(),
              void (FadeTransition::*onEnd)());

    double _halfDuration;
};

} // namespace framework
