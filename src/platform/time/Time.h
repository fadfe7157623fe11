#pragma once

#include "platform/time/Clock.h"
#include "platform/time/TimeoutQueue.h"

#include <memory>

namespace platform {

/// The process's clock and timeouts, driven by the host's loop.
///
/// `millis` is the milliseconds since start. `setTimeout` and `post` queue work
/// for a later turn; the host calls `runDue` once per turn. Tests install a
/// ManualClock with `useClock` and call `reset` between cases.
class Time {
public:
    using Id = TimeoutQueue::Id;

    static std::int64_t millis() { return clock().millis(); }

    static Id setTimeout(std::int64_t delayMs, TimeoutQueue::Callback callback) {
        return queue().setTimeout(millis(), delayMs, std::move(callback));
    }
    static void clearTimeout(Id id) { queue().clearTimeout(id); }
    static bool isPending(Id id) { return queue().isPending(id); }

    /// Queues an asynchronous answer for the next turn of the loop.
    static Id post(TimeoutQueue::Callback callback) { return setTimeout(0, std::move(callback)); }

    static void runDue() { queue().runDue(millis()); }

    /// Installs `clock` (a real clock when null) and drops every pending timeout.
    static void useClock(std::shared_ptr<Clock> clock) {
        state().clock = clock ? std::move(clock) : std::make_shared<SteadyClock>();
        queue().clear();
    }
    static void reset() { useClock(nullptr); }

    static std::size_t pendingCount() { return queue().size(); }

private:
    struct State {
        std::shared_ptr<Clock> clock = std::make_shared<SteadyClock>();
        TimeoutQueue queue;
    };
    static State& state() {
        static State instance;
        return instance;
    }
    static Clock& clock() { return *state().clock; }
    static TimeoutQueue& queue() { return state().queue; }
};

} // namespace platform
