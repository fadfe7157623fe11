/*
 * Checks that a group keeps track of its own timeouts: one that fires or is cleared leaves the
 * group, and destroying the group cancels the rest. The fixture's advance moves a manual clock and
 * then runs a single turn of the shared Time.
 */
#include "platform/time/TimeoutGroup.h"

#include <memory>

#include <gtest/gtest.h>

using platform::ManualClock;
using platform::Time;
using platform::TimeoutGroup;

namespace {

class TimeoutGroupTest : public ::testing::Test {
protected:
    void SetUp() override { Time::useClock(clock); }
    void TearDown() override { Time::reset(); }
    void advance(std::int64_t ms) {
        clock->advance(ms);
        Time::runDue();
    }
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
};

TEST_F(TimeoutGroupTest, FiresOnceAndForgetsWhatFired) {
    TimeoutGroup group;
    int fired = 0;
    const auto id = group.set(10, [&] { ++fired; });
    EXPECT_TRUE(group.isPending(id));
    advance(10);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(group.isPending(id));
    EXPECT_EQ(group.size(), 0u);
    // An id that has already fired may still be cleared; nothing is left to remove.
    group.clear(id);
}

TEST_F(TimeoutGroupTest, WhatIsClearedOrOutlivedNeverFires) {
    int fired = 0;
    {
        TimeoutGroup group;
        const auto id = group.set(10, [&] { ++fired; });
        group.set(20, [&] { ++fired; });
        group.clear(id);
    }
    // Past both due times, 10 and 20: the first timeout was cleared, the second ended with its
    // group.
    advance(50);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(Time::pendingCount(), 0u);
}

TEST_F(TimeoutGroupTest, ClearsOnlyItsOwnTimeouts) {
    TimeoutGroup group;
    int fired = 0;
    const auto foreign = Time::setTimeout(5, [&] { ++fired; });
    group.clear(foreign);
    advance(5);
    EXPECT_EQ(fired, 1);
}

} // namespace
