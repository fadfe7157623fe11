#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>

namespace platform::jobs {

/// How many background jobs have work that has not finished, so that a host
/// can wait for them.
///
/// The headless host waits at the start of every turn: under its manual clock
/// no time passes meanwhile, so a job's result is there on the turn after the
/// job started, however fast the machine is.
class RunningJobs {
public:
    static void started();
    static void finished();
    static std::size_t count();
    /// Returns once no job's work is running.
    static void waitUntilNone();

private:
    struct State {
        std::mutex mutex;
        std::condition_variable none;
        std::size_t running = 0;
    };
    static State& state();
};

} // namespace platform::jobs
