/*
 * Advances the host's clock and runs one turn, holding it to real time when a job was running.
 */
#include "game/screens/PacedTurn.h"

#include "platform/headless/HeadlessHost.h"
#include "platform/jobs/RunningJobs.h"

#include <chrono>
#include <thread>

namespace screentest {

void pacedTurn(platform::HeadlessHost& host, std::int64_t ms) {
    const bool jobBefore = platform::jobs::RunningJobs::count() > 0;
    const auto start = std::chrono::steady_clock::now();
    host.clock().advance(ms);
    host.turn();
    // Checked on both sides, so a job that ends or starts during the turn counts too.
    if (jobBefore || platform::jobs::RunningJobs::count() > 0) {
        std::this_thread::sleep_until(start + std::chrono::milliseconds(ms));
    }
}

} // namespace screentest
