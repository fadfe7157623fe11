#pragma once

#include <memory>

namespace framework {

class AbstractScreen;
class ScreenManager;

/// The base of animated swaps. The manager hands a swap to `play`; the
/// subclass animates on its own timing (tweens, for instance) and calls, in
/// order: `swap` where it exchanges the screens, then, once the manager has
/// loaded and started the new screen and called `continueTransition`,
/// `onTransitionComplete` at the end of its animation.
class AbstractTransition {
public:
    using ScreenPtr = std::shared_ptr<AbstractScreen>;

    virtual ~AbstractTransition() = default;

    /// Set by the manager when the transition is used.
    ScreenManager* screenManager = nullptr;

    /// Keeps both screens and stops the old one.
    virtual void play(ScreenPtr from, ScreenPtr to);

protected:
    virtual void updateFrom();
    virtual void updateTo();
    /// Brings the new screen in under this transition.
    virtual void swap();
    virtual void swapTo(ScreenPtr screen, bool inTransition = false, bool overlap = false,
                        bool inFront = true);
    /// Called back once the new screen is loaded and its `enterStart` has run.
    virtual void continueTransition() {}
    /// Retires the old screen when it overlapped, runs the new one and ends the swap.
    virtual void onTransitionComplete();
    virtual void finishTransition();

    ScreenPtr _fromScreen;
    ScreenPtr _toScreen;
    /// Keep the old screen shown until the transition completes.
    bool _overlap = false;
    /// The new screen's graphic goes on top of the layer, or to its bottom.
    bool _inFront = true;
};

} // namespace framework
