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
///
/// A transition reaches only the manager that runs it, and only while its
/// swap runs: the manager lets go of it when the swap ends, when it is
/// cleared and when it is destroyed, and `swap`, `onTransitionComplete`,
/// `updateFrom` and `updateTo` do nothing after.
class AbstractTransition : public std::enable_shared_from_this<AbstractTransition> {
public:
    using ScreenPtr = std::shared_ptr<AbstractScreen>;

    virtual ~AbstractTransition() = default;

    /// The manager whose swap this transition runs, or null.
    ScreenManager* screenManager() const { return _screenManager; }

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

private:
    friend class ScreenManager;
    /// Set and cleared by the manager alone.
    ScreenManager* _screenManager = nullptr;
};

} // namespace framework
