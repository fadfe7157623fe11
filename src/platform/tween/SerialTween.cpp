/*
 * Moves one value through a list of steps. play() rewinds to the first step and notes the start
 * time, and advance() works out from the time it is given which step is due and what to pass to
 * the setter. stop() leaves the steps in place, while clear() drops them too.
 */
#include "platform/tween/SerialTween.h"

#include "platform/time/Time.h"
#include "platform/tween/Tweener.h"

namespace platform::tween {

SerialTween::SerialTween(Getter get, Setter set) : _get(std::move(get)), _set(std::move(set)) {}

SerialTween::~SerialTween() {
    stop();
}

SerialTween& SerialTween::to(double target, std::int64_t durationMs, Ease ease,
                             std::int64_t delayMs) {
    // Negative times become 0. A step with no duration jumps to its target once its delay is over,
    // and advance() never divides by zero.
    _steps.push_back(Step{target, std::max<std::int64_t>(durationMs, 0), ease,
                          std::max<std::int64_t>(delayMs, 0)});
    return *this;
}

void SerialTween::clear() {
    stop();
    _steps.clear();
}

void SerialTween::play(std::function<void()> onComplete) {
    _onComplete = std::move(onComplete);
    _index = 0;
    _stepStart = Time::millis();
    _fromTaken = false;
    _playing = true;
    Tweener::add(this);
}

void SerialTween::stop() {
    if (_playing) {
        _playing = false;
        Tweener::remove(this);
    }
}

void SerialTween::advance(std::int64_t now) {
    // One late call may finish several steps. With two 100 ms steps and no delays, a call at 150
    // ms sets the first target, then puts the second step at a share of 0.5.
    while (_playing) {
        if (_index == _steps.size()) {
            // Stopped before the callback runs, so a play() made inside it is not undone.
            stop();
            // Moved out first: the callback may play this tween again or destroy it.
            if (auto done = std::move(_onComplete)) {
                done();
            }
            return;
        }
        const Step& step = _steps[_index];
        const std::int64_t begin = _stepStart + step.delay;
        if (now < begin) {
            return;
        }
        if (!_fromTaken) {
            _from = _get();
            _fromTaken = true;
        }
        const std::int64_t elapsed = now - begin;
        if (elapsed < step.duration) {
            const double share = step.ease(static_cast<double>(elapsed) / step.duration);
            _set(_from + (step.target - _from) * share);
            return;
        }
        _set(step.target);
        // The next step's delay counts from the moment this one ended.
        _stepStart = begin + step.duration;
        _fromTaken = false;
        ++_index;
    }
}

} // namespace platform::tween
