/*
 * Keeps one process-wide, mutex-guarded count of unfinished jobs. BackgroundJob raises it before
 * creating its thread and lowers it when the work ends or the thread cannot start.
 */
#include "platform/jobs/RunningJobs.h"

namespace platform::jobs {

RunningJobs::State& RunningJobs::state() {
    static State instance;
    return instance;
}

void RunningJobs::started() {
    const std::lock_guard lock(state().mutex);
    ++state().running;
}

void RunningJobs::finished() {
    State& s = state();
    const std::lock_guard lock(s.mutex);
    if (--s.running == 0) {
        s.none.notify_all();
    }
}

std::size_t RunningJobs::count() {
    const std::lock_guard lock(state().mutex);
    return state().running;
}

void RunningJobs::waitUntilNone() {
    State& s = state();
    std::unique_lock lock(s.mutex);
    // Returns at once when the count is already zero.
    s.none.wait(lock, [&s] { return s.running == 0; });
}

} // namespace platform::jobs
