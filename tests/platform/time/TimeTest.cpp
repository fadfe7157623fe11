/*
 * Pins down how timeouts behave against a clock moved by hand: moving the clock runs nothing by
 * itself, and callbacks run inside Time::runDue. The fixture installs its clock in the
 * process-wide Time before each test and resets that shared state afterwards.
 */
#include "platform/time/Time.h"

#include <limits>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

using platform::ManualClock;
using platform::Time;

class TimeTest : public ::testing::Test {
protected:
    void SetUp() override { Time::useClock(clock); }
    void TearDown() override { Time::reset(); }
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
};

TEST_F(TimeTest, TimeoutsFireInDueOrderOnceTheirTimeComes) {
    std::vector<int> fired;
    Time::setTimeout(20, [&] { fired.push_back(20); });
    Time::setTimeout(10, [&] { fired.push_back(10); });
    // Already overdue at the first turn, at 9, so the empty list there also shows that clearing
    // took effect.
    const auto cancelled = Time::setTimeout(5, [&] { fired.push_back(5); });
    Time::clearTimeout(cancelled);
    clock->advance(9);
    Time::runDue();
    EXPECT_TRUE(fired.empty());
    // 9 + 11 = 20 makes both remaining timeouts due in one turn. The one set second is due first,
    // so the expected order follows due times, not the order of setting.
    clock->advance(11);
    Time::runDue();
    EXPECT_EQ(fired, (std::vector<int>{10, 20}));
}

TEST_F(TimeTest, WorkScheduledDuringATurnWaitsForTheNextTurn) {
    int turns = 0;
    std::function<void()> again = [&] {
        ++turns;
        // Posts itself anew in each turn, so a turn that ran work until none was left would never
        // end.
        Time::post(again);
    };
    Time::post(again);
    EXPECT_EQ(turns, 0) << "never inside the call that set it";
    Time::runDue();
    EXPECT_EQ(turns, 1);
    Time::runDue();
    EXPECT_EQ(turns, 2);
}

TEST_F(TimeTest, ATimeoutIsPendingUntilItFiresOrIsCleared) {
    const auto fires = Time::setTimeout(10, [] {});
    const auto cleared = Time::setTimeout(10, [] {});
    EXPECT_TRUE(Time::isPending(fires));
    Time::clearTimeout(cleared);
    EXPECT_FALSE(Time::isPending(cleared));
    clock->advance(10);
    Time::runDue();
    EXPECT_FALSE(Time::isPending(fires));
}

TEST_F(TimeTest, ADueTimePastTheLastMillisecondWaitsForever) {
    constexpr std::int64_t last = std::numeric_limits<std::int64_t>::max();
    struct Case {
        std::int64_t now;
        std::int64_t delay;
        std::int64_t later; // the time of the turn that is run
        bool fires;
    };
    // From 1000, a delay of last - 999 would be due at last + 1, which does not fit in 64 bits,
    // while last - 1000 is due at last and fires. From -5, a delay of last is due at last - 5.
    const Case cases[] = {
        {1000, last, last - 1, false},
        {1000, last - 999, last - 1, false},
        {1000, last - 1000, last, true}, // due at the last millisecond exactly
        {1, last, last - 1, false},
        {0, last, last - 1, false},
        {-5, last, last - 5, true}, // no overflow before the start
        {1000, std::numeric_limits<std::int64_t>::min(), 1000, true}, // no delay
    };
    for (const auto& [now, delay, later, fires] : cases) {
        SCOPED_TRACE(testing::Message() << "now " << now << ", delay " << delay);
        Time::useClock(clock);
        clock->set(now);
        // Captured by reference and gone after its row, so a callback left waiting by one row must
        // not run in a later one.
        bool fired = false;
        Time::setTimeout(delay, [&] { fired = true; });
        clock->set(later);
        Time::runDue();
        EXPECT_EQ(fired, fires);
    }
}
