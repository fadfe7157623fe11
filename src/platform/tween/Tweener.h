#pragma once

#include "platform/tween/Tween.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform::tween {

/// The process's running tweens, timed by `platform::Time`.
///
/// The host's loop calls `step` once per turn, before the frame event, so a
/// frame draws what the tweens set for it. A tween never advances inside the
/// call that made it; its completion callback runs after it has left the
/// list, so the callback may start new tweens on the same target or kill others.
class Tweener {
public:
    using Id = std::uint64_t;

    /// Animates one property of `target` (the key for `killTweensOf`).
    static Id to(const void* target, TweenStage stage, Tween::Callback onComplete = {});
    /// Plays the stages one after another, then calls `onComplete`.
    static Id serial(const void* target, std::vector<TweenStage> stages,
                     Tween::Callback onComplete = {});

    /// Stops a tween where it is, without its callback; unknown ids are ignored.
    static void kill(Id id);
    /// Stops every tween of `target` where it is, without their callbacks.
    static void killTweensOf(const void* target);
    static bool isTweening(const void* target);
    static std::size_t activeCount();

    /// Advances every tween to the current time.
    static void step();

    /// Drops every tween without calling back (for tests).
    static void reset();

private:
    struct Entry {
        Id id;
        std::shared_ptr<Tween> tween;
    };
    static std::vector<Entry>& entries();
    static void remove(const Tween* tween);
};

} // namespace platform::tween
