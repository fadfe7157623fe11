/*
 * Checks that file syncs run on a worker thread and that their failures end up in the trace
 * instead of reaching the caller. The tests queue work with request() or moveWhenSynced(), wait
 * for it with drain(), and only then look at the durable state, the files or the traced lines.
 */
#include "platform/files/BackgroundSync.h"

#include "platform/jobs/RunningJobs.h"
#include "platform/trace/Trace.h"
#include "support/HeldSyncWorker.h"
#include "support/TempFolder.h"

#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

using platform::files::BackgroundSync;
namespace fs = std::filesystem;

namespace {

class BackgroundSyncTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Lines come from the worker: read them only after a drain.
        platform::Trace::setSink([this](std::string_view line) {
            lines.emplace_back(line);
            threads.push_back(std::this_thread::get_id());
        });
    }
    void TearDown() override {
        // The drain comes first, because a worker still running could call the sink, which writes
        // into this fixture.
        BackgroundSync::drain();
        platform::Trace::reset();
    }

    testing_support::TempFolder folder{"sync"};
    std::vector<std::string> lines;
    std::vector<std::thread::id> threads;
};

} // namespace

TEST_F(BackgroundSyncTest, SyncsRunOnTheWorkerAndAFailureIsTracedNotThrown) {
    const fs::path file = folder.path() / "saved";
    // The temporary stream closes at the end of the statement, so the bytes are written out before
    // the sync is requested.
    std::ofstream(file) << "bytes";
    BackgroundSync::request(file);
    BackgroundSync::drain();
    EXPECT_TRUE(BackgroundSync::isDurable(file));
    EXPECT_EQ(platform::jobs::RunningJobs::count(), 0u) << "the drain joins the worker";
    EXPECT_TRUE(lines.empty());

    const fs::path missing = folder.path() / "gone";
    EXPECT_NO_THROW(BackgroundSync::request(missing));
    BackgroundSync::drain();
    EXPECT_FALSE(BackgroundSync::isDurable(missing));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(missing.string()), std::string::npos) << lines[0];
    // The failure was traced on another thread than the one that asked for the sync.
    EXPECT_NE(threads[0], std::this_thread::get_id());

    // A later sync that succeeds makes the path durable again.
    std::ofstream(missing) << "back";
    BackgroundSync::request(missing);
    BackgroundSync::drain();
    EXPECT_TRUE(BackgroundSync::isDurable(missing));
    EXPECT_EQ(lines.size(), 1u);
}

TEST_F(BackgroundSyncTest, RequestsForAWaitingPathAreSyncedOnce) {
    // Keeps the worker busy on a pipe, so that the requests below have to wait in the queue.
    testing_support::HeldSyncWorker held(folder.path() / "held");
    const fs::path missing = folder.path() / "gone";
    for (int i = 0; i < 3; ++i) {
        BackgroundSync::request(missing);
    }
    EXPECT_FALSE(BackgroundSync::isDurable(missing));
    // Must come before the drain, which would otherwise wait for a worker that is still held.
    held.release();
    BackgroundSync::drain();
    // Syncing each of the three requests would have given four lines.
    ASSERT_EQ(lines.size(), 2u) << "the held pipe's failure, then one for the waiting path";
    EXPECT_NE(lines[0].find(held.pipe().string()), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find(missing.string()), std::string::npos) << lines[1];
}

TEST_F(BackgroundSyncTest, AnExceptionOnTheWorkerIsTracedAndLaterRequestsStillRun) {
    const fs::path file = folder.path() / "saved";
    std::ofstream(file) << "bytes";
    // The sink throws for its first lines: the failure of a sync, then, with
    // two, the line that would report that failure too.
    for (const int throwing : {1, 2}) {
        SCOPED_TRACE(throwing);
        lines.clear();
        int calls = 0;
        platform::Trace::setSink([&](std::string_view line) {
            // With 1, the first line throws and the second, which reports that exception, is kept.
            // With 2, both are lost and the list stays empty.
            if (++calls <= throwing) {
                throw std::runtime_error("the sink broke");
            }
            lines.emplace_back(line);
        });
        BackgroundSync::request(folder.path() / "gone");
        BackgroundSync::drain();
        // Requested after a drain, so this sync shows that work goes on once the exception has
        // been dealt with.
        BackgroundSync::request(file);
        BackgroundSync::drain();
        EXPECT_TRUE(BackgroundSync::isDurable(file)) << "the worker still syncs";
        EXPECT_EQ(platform::jobs::RunningJobs::count(), 0u);
        if (throwing == 1) {
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_NE(lines[0].find("the sink broke"), std::string::npos) << lines[0];
        } else {
            EXPECT_TRUE(lines.empty());
        }
    }
}

TEST_F(BackgroundSyncTest, AMoveThatFailsLeavesNoFileBehindEvenWhenItsTraceThrows) {
    // A folder that is not empty cannot be renamed over.
    const fs::path target = folder.path() / "target";
    fs::create_directories(target / "inside");
    for (const bool sinkThrows : {false, true}) {
        SCOPED_TRACE(sinkThrows);
        if (sinkThrows) {
            platform::Trace::setSink(
                [](std::string_view) { throw std::runtime_error("the sink broke"); });
        }
        const fs::path file = folder.path() / "incoming";
        std::ofstream(file) << "bytes";
        // The rename fails because the target holds a folder. The incoming file must then be
        // removed, whether or not tracing the failure throws, and the target must stay as it was.
        BackgroundSync::moveWhenSynced(file, target);
        BackgroundSync::drain();
        EXPECT_FALSE(fs::exists(file)) << "a file left behind would stop the next moves";
        EXPECT_TRUE(fs::exists(target / "inside"));
    }
}
