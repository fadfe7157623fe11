#pragma once

#include "platform/time/Clock.h"
#include "platform/time/Time.h"
#include "platform/tween/Tweener.h"

#include <cstdint>
#include <memory>

namespace testing_support {

/// Installs a manual clock for one test and plays the loop's timing part:
/// due timeouts, then the tweens, once per millisecond. Tweens still running
/// at the end are dropped.
class ManualTime {
public:
    ManualTime() { platform::Time::useClock(_clock); }
    ~ManualTime() {
        platform::tween::Tweener::reset();
        platform::Time::reset();
    }
    ManualTime(const ManualTime&) = delete;
    ManualTime& operator=(const ManualTime&) = delete;

    std::int64_t now() const { return _clock->millis(); }

    /// One turn at the current time.
    void turn() {
        platform::Time::runDue();
        platform::tween::Tweener::step();
    }
    /// Moves on by `ms`, one turn per millisecond.
    void advance(std::int64_t ms) {
        for (std::int64_t i = 0; i < ms; ++i) {
            _clock->advance(1);
            turn();
        }
    }
    /// Moves on to `ms` since start.
    void advanceTo(std::int64_t ms) { advance(ms - now()); }
    /// Moves on to `ms` since start with a single turn there, as after a stall.
    void jumpTo(std::int64_t ms) {
        _clock->set(ms);
        turn();
    }

private:
    std::shared_ptr<platform::ManualClock> _clock = std::make_shared<platform::ManualClock>();
};

} // namespace testing_support
