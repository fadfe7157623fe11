#include "platform/time/Time.h"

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
    const auto cancelled = Time::setTimeout(5, [&] { fired.push_back(5); });
    Time::clearTimeout(cancelled);
    clock->advance(9);
    Time::runDue();
    EXPECT_TRUE(fired.empty());
    clock->advance(11);
    Time::runDue();
    EXPECT_EQ(fired, (std::vector<int>{10, 20}));
}

TEST_F(TimeTest, WorkScheduledDuringATurnWaitsForTheNextTurn) {
    int turns = 0;
    std::function<void()> again = [&] {
        ++turns;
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
