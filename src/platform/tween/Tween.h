#pragma once

#include "platform/tween/TweenStage.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace platform::tween {

/// A serial group of stages on one target, played one after another from a
/// start time, with one callback at the end. A single tween is a group of one.
///
/// Each stage reads its start value when its delay is over, so a stage sees
/// what the stages before it (or anyone else) left in the property. Stage
/// times add up exactly: a late step does not push the later stages back.
class Tween {
public:
    using Callback = std::function<void()>;

    Tween(const void* target, std::vector<TweenStage> stages, Callback onComplete,
          std::int64_t startMs);

    const void* target() const { return _target; }

    /// Sets the properties to their values at `nowMs`; true once every stage is over.
    bool advance(std::int64_t nowMs);

    /// The callback, handed over once the tween is over.
    Callback takeOnComplete() { return std::move(_onComplete); }

    void kill() { _killed = true; }
    bool isKilled() const { return _killed; }

private:
    const void* _target;
    std::vector<TweenStage> _stages;
    Callback _onComplete;
    std::size_t _current = 0;
    /// When the current stage's delay began, in milliseconds.
    double _stageStartMs;
    bool _stageStarted = false;
    double _from = 0;
    bool _killed = false;
};

} // namespace platform::tween
