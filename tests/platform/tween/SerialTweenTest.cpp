/*
 * Checks that the steps of a serial tween run in order on a value reached through a getter and a
 * setter, and that its completion runs once per play. Time is manual: advance takes a turn per
 * millisecond, while jumpTo takes a single turn at the new time.
 */
#include "platform/tween/SerialTween.h"

#include "platform/tween/Tweener.h"
#include "support/ManualTime.h"

#include <functional>
#include <memory>

#include <gtest/gtest.h>

using platform::tween::Easing;
using platform::tween::SerialTween;
using platform::tween::Tweener;

namespace {

class SerialTweenTest : public ::testing::Test {
protected:
    testing_support::ManualTime time;
    double value = 0;
    // Declared last and so destroyed first, while the value it writes and the manual time still
    // exist.
    SerialTween tween{[this] { return value; },
                      [this](double v) {
                          value = v;
                      }};
};

TEST_F(SerialTweenTest, StepsRunOneAfterAnotherEachFromWhereTheValueStands) {
    tween.to(10, 100).to(4, 100, Easing::linear, 50);
    int completions = 0;
    tween.play([&] { ++completions; });
    // The first step reaches 10 at 100, the 50 ms delay holds it there until 150, and the second
    // step ends at 250. At 200 it is halfway from 10 to 4, which gives 7.
    const std::pair<std::int64_t, double> expected[] = {
        {50, 5}, {100, 10}, {140, 10}, {200, 7}, {250, 4},
    };
    for (const auto& [at, v] : expected) {
        time.advanceTo(at);
        EXPECT_DOUBLE_EQ(value, v) << at;
    }
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.isPlaying());
    EXPECT_EQ(Tweener::playingCount(), 0u);
}

TEST_F(SerialTweenTest, ALateTurnRunsEveryStepItPassedAndCompletesOnce) {
    int completions = 0;
    tween.to(10, 100).to(0, 100, Easing::quadInOut, 4000);
    tween.play([&] { ++completions; });
    // The steps end at 100 + 4000 + 100 = 4200, so this one turn has to pass through both.
    time.jumpTo(10000);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(completions, 1);
}

TEST_F(SerialTweenTest, TheCompletionMayPlayTheTweenAgain) {
    tween.to(1, 10);
    int rounds = 0;
    std::function<void()> again = [&] {
        value = 0;
        if (++rounds < 3) {
            tween.play(again);
        }
    };
    tween.play(again);
    // Three rounds of 10 ms take 30 ms; the rest leaves time for an unwanted fourth to show.
    time.advance(40);
    EXPECT_EQ(rounds, 3);
}

TEST_F(SerialTweenTest, AStoppedOrDestroyedTweenSetsNothingMore) {
    tween.to(10, 100).play();
    time.advance(20);
    tween.stop();
    time.advance(100);
    EXPECT_DOUBLE_EQ(value, 2);

    double other = 0;
    auto shortLived =
        std::make_unique<SerialTween>([&] { return other; }, [&](double v) { other = v; });
    shortLived->to(10, 100).play();
    time.advance(10);
    // Destroyed while playing, 10 ms into 100, so the value stays at a tenth of the way to 10.
    shortLived.reset();
    time.advance(100);
    EXPECT_DOUBLE_EQ(other, 1);
    EXPECT_EQ(Tweener::playingCount(), 0u);
}

TEST(EasingTest, QuadInOutIsSymmetricAndReachesItsEnds) {
    EXPECT_EQ(Easing::quadInOut(0), 0);
    EXPECT_EQ(Easing::quadInOut(1), 1);
    EXPECT_DOUBLE_EQ(Easing::quadInOut(0.5), 0.5);
    EXPECT_DOUBLE_EQ(Easing::quadInOut(0.25), 1 - Easing::quadInOut(0.75));
}

} // namespace
