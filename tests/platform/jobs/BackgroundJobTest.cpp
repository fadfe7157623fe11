/*
 * Runs work on other threads and checks how it ends: with a result, an exception, a stop request
 * or a wait by the host. Taking a job's result waits for the work and passes on what it returned
 * or threw. The count of running jobs is shared by the process, so a job left running would upset
 * later counts.
 */
#include "platform/jobs/BackgroundJob.h"

#include "platform/headless/HeadlessHost.h"
#include "platform/jobs/RunningJobs.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include <gtest/gtest.h>

using platform::jobs::BackgroundJob;
using platform::jobs::RunningJobs;

TEST(BackgroundJob, HandsTheResultOrWhatTheWorkThrewToTheThreadThatMadeIt) {
    auto owned = std::make_shared<std::string>("made");
    BackgroundJob<std::string> job([owned](std::stop_token) { return *owned + " on a worker"; });
    EXPECT_EQ(job.take(), "made on a worker");

    BackgroundJob<int> failing(
        [](std::stop_token) -> int { throw std::runtime_error("no puzzle"); });
    EXPECT_THROW(failing.take(), std::runtime_error);
    RunningJobs::waitUntilNone();
    // Both job objects still exist here, so the count follows running work and not the objects.
    EXPECT_EQ(RunningJobs::count(), 0u);
}

TEST(BackgroundJob, GoingAsksTheWorkToStopAndWaitsForIt) {
    std::atomic<bool> started = false;
    auto stopped = std::make_shared<std::atomic<bool>>(false);
    {
        BackgroundJob<int> endless([&started, stopped](std::stop_token stop) {
            started = true;
            while (!stop.stop_requested()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            *stopped = true;
            return 0;
        });
        // Waiting for the start makes sure that the stop request meets work already in its loop,
        // and that the count below is 1.
        while (!started) {
            std::this_thread::yield();
        }
        EXPECT_FALSE(endless.ready());
        EXPECT_EQ(RunningJobs::count(), 1u);
    }
    // The flag is set after the loop and there is no other wait here, so it can be true only if
    // the job's destructor waited for the work.
    EXPECT_TRUE(*stopped) << "the work had ended when the job was gone";
    EXPECT_EQ(RunningJobs::count(), 0u);
}

TEST(BackgroundJob, TheHeadlessHostWaitsForRunningJobsAtEachTurnUnlessTold) {
    platform::HeadlessHost host;
    const auto slowWork = [](std::stop_token) {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        return 7;
    };
    BackgroundJob<int> job(slowWork);
    host.turn();
    // The work sleeps 30 real milliseconds, so the turn itself must have waited for it.
    EXPECT_TRUE(job.ready()) << "no time of the manual clock passed, yet the job is done";
    EXPECT_EQ(job.take(), 7);

    // Not waiting, the turn ends while the work still runs: the work sees
    // what the test does after the turn.
    host.setWaitsForJobs(false);
    std::atomic<bool> afterTurn = false;
    BackgroundJob<bool> beside([&afterTurn](std::stop_token) {
        // The limit keeps a turn that does wait from hanging: the work would give up after two
        // seconds and return false, which fails the check below.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (!afterTurn && std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return afterTurn.load();
    });
    host.turn();
    // Set only once the turn is over, so the work can return true only if it was still running
    // then.
    afterTurn = true;
    EXPECT_TRUE(beside.take());
}
