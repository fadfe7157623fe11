/*
 * Drives FrameTime with a hand-set clock and checks the time between updates in milliseconds and
 * seconds, then checks averageArray.
 */
#include "framework/utils/FrameTime.h"

#include "framework/utils/functions/averageArray.h"
#include "platform/time/Clock.h"
#include "platform/time/Time.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

using namespace framework;

TEST(FrameTime, DeltasAreAtLeastOneMillisecondAndResetForgetsTheLastFrame) {
    auto clock = std::make_shared<platform::ManualClock>();
    platform::Time::useClock(clock);
    // FrameTime keeps its state between tests, so an earlier reading has to be cleared first.
    FrameTime::reset();

    struct Step {
        int advance;
        bool resetFirst;
        int expected;
    };
    clock->set(100);
    // The clock runs on through the rows: 100, 116, 616, 616, 3616, 3636.
    const std::vector<Step> steps = {
        {0, false, 1},     // first update ever
        {16, false, 16},   // 100 -> 116
        {500, false, 500}, // no cap
        {0, false, 1},     // same reading
        {3000, true, 1},   // after reset
        {20, false, 20},   // measured from the update after the reset
    };
    for (const Step& step : steps) {
        clock->advance(step.advance);
        // The reset comes after the advance, so the 3000 ms are forgotten and the delta is the
        // minimum of 1.
        if (step.resetFirst) {
            FrameTime::reset();
        }
        FrameTime::update();
        EXPECT_EQ(FrameTime::timeDiffInt(), step.expected);
        EXPECT_DOUBLE_EQ(FrameTime::timeDiffNum(), step.expected / 1000.0);
        EXPECT_EQ(FrameTime::timeInt(), clock->millis());
    }
    // Later tests must not keep running on this manual clock.
    platform::Time::reset();
}

TEST(AverageArray, MeanOrNotANumber) {
    const std::vector<double> values = {2, 4, 9};
    EXPECT_DOUBLE_EQ(averageArray(values), 5);
    // An empty list has no mean. NaN never equals itself, so isnan is needed.
    EXPECT_TRUE(std::isnan(averageArray({})));
}
