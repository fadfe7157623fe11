/*
 * Runs a fade as a chain of callbacks: play tweens the old graphic to zero and ends in swap, the
 * manager then calls continueTransition, which tweens the new graphic to one and ends in
 * onTransitionComplete. A stage with no graphic calls the next directly, so the swap still
 * finishes.
 */
#include "framework/screens/transitions/FadeTransition.h"

#include "framework/screens/screens/AbstractScreen.h"
#include "platform/gpu/DisplayObject.h"
#include "platform/tween/Tweener.h"

namespace framework {

using platform::tween::Ease;
using platform::tween::Tweener;
using platform::tween::TweenProperty;

namespace {

platform::gpu::DisplayObject* graphicOf(const AbstractTransition::ScreenPtr& screen) {
    return screen ? screen->tweenGraphic() : nullptr;
}

} // namespace

// The default 0.4 seconds gives 0.2 per half.
FadeTransition::FadeTransition(double duration, bool overlap) : _halfDuration(duration / 2) {
    _overlap = overlap;
}

FadeTransition::~FadeTransition() {
    // A transition dropped half-way (the manager cleared) leaves no tween behind.
    Tweener::killTweensOf(this);
}

void FadeTransition::fade(platform::gpu::DisplayObject& graphic, double to,
                          void (FadeTransition::*onStep)(), void (FadeTransition::*onEnd)()) {
    TweenProperty alpha([&graphic] { return graphic.alpha; },
                        [this, &graphic, onStep](double value) {
                            graphic.alpha = value;
                            (this->*onStep)();
                        });
    // The tween is registered on the transition, not on the graphic, which is how
    // killTweensOf(this) in the destructor finds it and keeps these lambdas from running on a
    // destroyed transition.
    Tweener::to(this, {alpha, to, _halfDuration, Ease::QuadInOut},
                [this, onEnd] { (this->*onEnd)(); });
}

void FadeTransition::play(ScreenPtr from, ScreenPtr to) {
    AbstractTransition::play(std::move(from), std::move(to));
    if (platform::gpu::DisplayObject* graphic = graphicOf(_fromScreen)) {
        fade(*graphic, 0, &FadeTransition::updateFrom, &FadeTransition::swap);
    } else {
        swap();
    }
}

void FadeTransition::continueTransition() {
    if (platform::gpu::DisplayObject* graphic = graphicOf(_toScreen)) {
        // Zero before the tween starts, so the new graphic rises from nothing whatever opacity it
        // had.
        graphic->alpha = 0;
        fade(*graphic, 1, &FadeTransition::updateTo, &FadeTransition::onTransitionComplete);
    } else {
        onTransitionComplete();
    }
}

void FadeTransition::onTransitionComplete() {
    // Nothing is drawn before the old screen leaves the display below.
    if (platform::gpu::DisplayObject* graphic = graphicOf(_fromScreen)) {
        graphic->alpha = 1;
    }
    AbstractTransition::onTransitionComplete();
}

} // namespace framework
