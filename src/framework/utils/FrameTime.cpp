/*
 * Measures the milliseconds between successive updates, with a stored time of 0 meaning that no
 * previous frame is known.
 */
#include "framework/utils/FrameTime.h"

#include "platform/time/Time.h"

namespace framework {

void FrameTime::update() {
    const auto now = static_cast<std::int32_t>(platform::Time::millis());
    if (_timeInt == 0) {
        _timeInt = now;
    }
    std::int32_t delta = now - _timeInt;
    if (delta <= 0) {
        delta = 1;
    }
    // Updates at 5000 and 5016 give 16 ms, or 0.016 seconds.
    _timeDiffNum = delta / 1000.0;
    _timeDiffInt = delta;
    _timeInt = now;
}

void FrameTime::reset() {
    _timeInt = 0;
}

} // namespace framework
