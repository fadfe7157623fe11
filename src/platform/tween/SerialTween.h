#pragma once

#include "platform/tween/Easing.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace platform::tween {

/// Steps of one value, played one after another on the tween clock
/// (`Tweener::step`, once per turn of the loop).
///
/// Each step waits its delay and then moves the value from wherever it stands
/// at that moment to its target. A tween that goes stops first, so its setter
/// is never called afterwards.
class SerialTween {
public:
    using Getter = std::function<double()>;
    using Setter = std::function<void(double)>;

    SerialTween(Getter get, Setter set);
    ~SerialTween();
    SerialTween(const SerialTween&) = delete;
    SerialTween& operator=(const SerialTween&) = delete;

    /// Appends a step: after `delayMs`, go to `target` over `durationMs`.
    SerialTween& to(double target, std::int64_t durationMs, Ease ease = Easing::linear,
                    std::int64_t delayMs = 0);
    /// Stops and forgets every step.
    void clear();

    /// Starts the steps from the first, now; `onComplete` runs once the last
    /// has reached its target (and may play the tween again).
    void play(std::function<void()> onComplete = {});
    void stop();
    bool isPlaying() const { return _playing; }

    /// Brings the value to where it stands at `now` (milliseconds since start).
    void advance(std::int64_t now);

private:
    struct Step {
        double target;
        std::int64_t duration;
        Ease ease;
        std::int64_t delay;
    };

    Getter _get;
    Setter _set;
    std::vector<Step> _steps;
    std::function<void()> _onComplete;
    std::size_t _index = 0;
    std::int64_t _stepStart = 0;
    double _from = 0;
    bool _fromTaken = false;
    bool _playing = false;
};

} // namespace platform::tween
