/*
 * Works out a group's values from absolute time, so one call to advance() can finish several
 * stages and enter the next. Stage times are given in seconds and the clock in milliseconds, hence
 * the factors of 1000.
 */
#include "platform/tween/Tween.h"

#include <algorithm>

namespace platform::tween {

Tween::Tween(const void* target, std::vector<TweenStage> stages, Callback onComplete,
             std::int64_t startMs)
    : _target(target), _stages(std::move(stages)), _onComplete(std::move(onComplete)),
      _stageStartMs(static_cast<double>(startMs)) {}

bool Tween::advance(std::int64_t nowMs) {
    const double now = static_cast<double>(nowMs);
    while (_current < _stages.size() && !_killed) {
        const TweenStage& stage = _stages[_current];
        const double beginMs = _stageStartMs + std::max(0.0, stage.delay) * 1000;
        if (now < beginMs) {
            return false;
        }
        if (!_stageStarted) {
            _from = stage.property.get();
            _stageStarted = true;
        }
        const double durationMs = std::max(0.0, stage.duration) * 1000;
        // A stage without duration counts as complete, which also avoids dividing by zero.
        const double progress = durationMs > 0 ? (now - beginMs) / durationMs : 1;
        if (progress < 1) {
            stage.property.set(_from + (stage.to - _from) * applyEase(stage.ease, progress));
            return false;
        }
        // Land exactly on the target, then let the next stage start where this one ended.
        stage.property.set(stage.to);
        _stageStartMs = beginMs + durationMs;
        _stageStarted = false;
        ++_current;
    }
    // A setter may kill the tween in the middle of the loop; false then keeps Tweener::step from
    // running the completion callback.
    return !_killed;
}

} // namespace platform::tween
