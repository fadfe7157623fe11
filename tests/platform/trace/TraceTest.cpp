/*
 * Exercises how lines reach the process-wide trace sink, which takes one line at a time: a line
 * traced while the sink is busy is queued for the thread already inside it. Promises tell a test
 * when its worker has entered the sink, and in two tests also hold it there until released, so
 * that the overlap is certain.
 */
#include "platform/trace/Trace.h"

#include <atomic>
#include <chrono>
#include <future>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

using platform::Trace;

namespace {

class TraceTest : public testing::Test {
protected:
    // Sinks write to the fixture's `lines`, so the shared one must be gone before the fixture is
    // destroyed.
    void TearDown() override { Trace::reset(); }

    /// The sink of most tests: it only keeps the lines, unguarded, since the
    /// sink is called for one line at a time.
    void keepLines() {
        Trace::setSink([this](std::string_view line) { lines.emplace_back(line); });
    }

    std::vector<std::string> lines;
};

} // namespace

TEST_F(TraceTest, ALineTracedFromInsideTheSinkFollowsTheLineBeingWritten) {
    Trace::setSink([this](std::string_view line) {
        lines.emplace_back(line);
        if (line == "outer") {
            Trace::line("inner");
            // Runs after the nested call has returned. Standing before "inner" in the result, it
            // proves that the nested line was queued and not written on the spot.
            lines.emplace_back("outer written");
        }
    });
    Trace::line("outer");
    Trace::line("next");
    EXPECT_EQ(lines, (std::vector<std::string>{"outer", "outer written", "inner", "next"}));
}

TEST_F(TraceTest, ASinkSwappedFromInsideItselfTakesTheNextLine) {
    std::vector<std::string> swappedIn;
    Trace::setSink([&](std::string_view line) {
        lines.emplace_back(line);
        // Swaps the sink while it is running, which must not deadlock. "first" has already gone to
        // the old sink, so the new one starts with "second".
        Trace::setSink([&](std::string_view next) { swappedIn.emplace_back(next); });
    });
    Trace::line("first");
    Trace::line("second");
    EXPECT_EQ(lines, std::vector<std::string>{"first"});
    EXPECT_EQ(swappedIn, std::vector<std::string>{"second"});
}

TEST_F(TraceTest, ALineDoesNotWaitForASinkThatAnotherThreadIsIn) {
    std::promise<void> entered;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    Trace::setSink([&](std::string_view line) {
        lines.emplace_back(line);
        // Limits the hold to one line: "from the game" passes through this sink too, and a second
        // set_value on the same promise would throw.
        if (line == "from the worker") {
            entered.set_value();
            released.wait();
        }
    });
    std::thread worker([] { Trace::line("from the worker"); });
    entered.get_future().wait();
    // The worker is held inside the sink: this line is left to it.
    Trace::line("from the game");
    release.set_value();
    // The worker writes both lines, the second after its own, so `lines` may be read only after
    // the join.
    worker.join();
    EXPECT_EQ(lines, (std::vector<std::string>{"from the worker", "from the game"}));
}

TEST_F(TraceTest, ASwappedSinkIsNoLongerInUseOnceTheSwapReturns) {
    std::promise<void> entered;
    std::atomic<bool> leftTheSink = false;
    Trace::setSink([&](std::string_view) {
        entered.set_value();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        leftTheSink = true;
    });
    std::thread worker([] { Trace::line("slow"); });
    entered.get_future().wait();
    // Waits until the worker has left the sink, so the flag is already set before the join. The 50
    // ms sleep gives a reset that did not wait time to return with the flag still false.
    Trace::reset();
    EXPECT_TRUE(leftTheSink);
    worker.join();
}

TEST_F(TraceTest, LinesOfTwoThreadsReachTheSinkWholeAndInTheirOwnOrder) {
    keepLines();
    constexpr int perThread = 2000;
    const auto traceLines = [](char thread) {
        for (int i = 0; i < perThread; ++i) {
            // Appending, rather than adding two strings, keeps gcc 12's -O3
            // clear of a false -Wrestrict inside the library's concatenation.
            std::string line(1, thread);
            line.append(std::to_string(i));
            Trace::line(line);
        }
    };
    std::thread a(traceLines, 'a');
    std::thread b(traceLines, 'b');
    a.join();
    b.join();
    ASSERT_EQ(lines.size(), 2u * perThread);
    // The number expected next from each thread. Lines may interleave freely, so a0, b0, a1
    // passes, but a1 before a0 fails.
    int nextOf[2] = {0, 0};
    for (const std::string& line : lines) {
        // Has to stop the test, since the letter becomes an array index below: a 'c' would give 2,
        // past the end.
        ASSERT_TRUE(line[0] == 'a' || line[0] == 'b') << line;
        int& next = nextOf[line[0] - 'a'];
        EXPECT_EQ(line.substr(1), std::to_string(next)) << "out of order";
        ++next;
    }
}

TEST_F(TraceTest, ASinkThatThrowsLeavesLaterLinesWritten) {
    Trace::setSink([](std::string_view) { throw std::runtime_error("sink broken"); });
    // The failed call must also leave the trace free. Were it still taken for busy, "after" would
    // be queued and never written.
    EXPECT_THROW(Trace::line("lost"), std::runtime_error);
    keepLines();
    Trace::line("after");
    EXPECT_EQ(lines, std::vector<std::string>{"after"});
}

TEST_F(TraceTest, LinesQueuedWhileTheSinkThrowsAreWrittenOutAtOnce) {
    std::promise<void> entered;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    Trace::setSink([&](std::string_view line) {
        if (line == "breaks the sink") {
            entered.set_value();
            released.wait();
            throw std::runtime_error("sink broken");
        }
        lines.emplace_back(line);
    });
    bool thrown = false;
    std::thread worker([&] {
        // Caught inside the thread, as an exception leaving a thread's function ends the process.
        // The join lets the test read the plain `thrown` afterwards.
        try {
            Trace::line("breaks the sink");
        } catch (const std::runtime_error&) {
            thrown = true;
        }
    });
    entered.get_future().wait();
    // Left to the worker, which is inside the sink; no line comes after them.
    Trace::line("queued 1");
    Trace::line("queued 2");
    release.set_value();
    worker.join();
    EXPECT_TRUE(thrown) << "the exception still reaches the line's caller";
    EXPECT_EQ(lines, (std::vector<std::string>{"queued 1", "queued 2"}));
}
