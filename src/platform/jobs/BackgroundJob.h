#pragma once

#include "platform/jobs/RunningJobs.h"

#include <chrono>
#include <exception>
#include <functional>
#include <future>
#include <stop_token>
#include <thread>
#include <type_traits>
#include <utility>

namespace platform::jobs {

/// Runs one function on a thread of its own and hands its result, or what it
/// threw, to the thread that made the job.
///
/// The work must own, or share read-only, everything it touches: the result
/// is the only way back. Destroying the job asks the work to stop, through
/// the stop token it is given, and waits for its thread.
template <typename Result> class BackgroundJob {
public:
    using Work = std::function<Result(std::stop_token)>;

    explicit BackgroundJob(Work work) {
        std::promise<Result> promise;
        _result = promise.get_future();
        RunningJobs::started();
        try {
            _thread = std::jthread([work = std::move(work),
                                    promise = std::move(promise)](std::stop_token stop) mutable {
                try {
                    if constexpr (std::is_void_v<Result>) {
                        work(std::move(stop));
                        promise.set_value();
                    } else {
                        promise.set_value(work(std::move(stop)));
                    }
                } catch (...) {
                    promise.set_exception(std::current_exception());
                }
                RunningJobs::finished();
            });
        } catch (...) {
            RunningJobs::finished();
            throw;
        }
    }
    BackgroundJob(const BackgroundJob&) = delete;
    BackgroundJob& operator=(const BackgroundJob&) = delete;

    /// The work has finished: `take` returns at once.
    bool ready() const {
        return _result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }
    /// The work's result, waiting for it when it is not ready; rethrows what
    /// the work threw. Once only.
    Result take() { return _result.get(); }

private:
    std::future<Result> _result;
    // Last, so that it is stopped and joined before the rest goes.
    std::jthread _thread;
};

} // namespace platform::jobs
