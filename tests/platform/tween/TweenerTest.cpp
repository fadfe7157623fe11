#include "platform/tween/Tweener.h"

#include "platform/headless/HeadlessHost.h"
#include "platform/time/Time.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::tween;

namespace {

class TweenerTest : public ::testing::Test {
protected:
    TweenerTest() { Time::useClock(clock); }
    ~TweenerTest() override {
        Tweener::reset();
        Time::reset();
    }

    void at(std::int64_t ms) {
        clock->set(ms);
        Tweener::step();
    }

    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    double alpha = 0;
    double x = 0;
};

} // namespace

TEST_F(TweenerTest, LinearAndQuadraticEaseInOutOverSeconds) {
    struct Case {
        Ease ease;
        std::vector<double> expected; // at 0, 250, 500, 750, 1000 ms
    };
    const Case cases[] = {
        {Ease::Linear, {0, 25, 50, 75, 100}},
        {Ease::QuadInOut, {0, 12.5, 50, 87.5, 100}},
    };
    for (const Case& c : cases) {
        clock->set(0);
        double value = 0;
        Tweener::to(&value, {value, 100, 1, c.ease});
        for (int k = 0; k < 5; ++k) {
            at(k * 250);
            EXPECT_DOUBLE_EQ(value, c.expected[k]) << "at " << k * 250 << " ms";
        }
        EXPECT_FALSE(Tweener::isTweening(&value));
    }
}

TEST_F(TweenerTest, StartsFromTheValueAtTheEndOfTheDelayAndCallsBackOnceAtTheEnd) {
    int completions = 0;
    Tweener::to(&x, {x, 490, 1.5, Ease::Linear, 0.5}, [&] { ++completions; });
    at(400);
    EXPECT_EQ(x, 0);
    x = -750; // moved before the delay is over: the tween starts from here
    at(500);
    EXPECT_EQ(x, -750);
    at(1250);
    EXPECT_DOUBLE_EQ(x, -130);
    at(5000); // a late step lands exactly on the target
    EXPECT_EQ(x, 490);
    at(6000);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Tweener::activeCount(), 0u);
}

TEST_F(TweenerTest, SerialGroupKeepsExactStageTimesAcrossLateSteps) {
    // The banner's fade: in over 1 s, 4 s shown, out over 1 s.
    bool done = false;
    Tweener::serial(&alpha, {{alpha, 1, 1, Ease::QuadInOut}, {alpha, 0, 1, Ease::QuadInOut, 4}},
                    [&] { done = true; });
    at(1700); // past the first stage in one step
    EXPECT_EQ(alpha, 1);
    at(5000);
    EXPECT_EQ(alpha, 1);
    at(5500); // the second stage began at 5000, not at the late step of 1700
    EXPECT_DOUBLE_EQ(alpha, 0.5);
    EXPECT_FALSE(done);
    at(6000);
    EXPECT_EQ(alpha, 0);
    EXPECT_TRUE(done);
}

TEST_F(TweenerTest, KillStopsWhereItIsWithoutTheCallback) {
    int completions = 0;
    const auto count = [&] {
        ++completions;
    };
    double scale = 1;
    Tweener::to(&alpha, {alpha, 1, 1}, count);
    Tweener::to(&alpha, {scale, 3, 1}, count); // another property, same target
    const auto other = Tweener::to(&x, {x, 5, 1}, count);
    at(500);
    Tweener::killTweensOf(&alpha);
    Tweener::kill(other);
    Tweener::kill(9999); // unknown: ignored
    at(2000);
    EXPECT_EQ(alpha, 0.5);
    EXPECT_EQ(scale, 2);
    EXPECT_EQ(x, 2.5);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(Tweener::activeCount(), 0u);
}

TEST_F(TweenerTest, CallbacksMayChainAndKillDuringAStep) {
    std::vector<std::string> order;
    double y = 0;
    // The page fade: out, then back in from the callback; the callback also
    // kills a tween that the step has not reached yet.
    Tweener::to(&alpha, {alpha, 1, 0.2}, [&] {
        order.push_back("out");
        Tweener::killTweensOf(&y);
        Tweener::to(&alpha, {alpha, 0, 0.2}, [&] { order.push_back("in"); });
    });
    Tweener::to(&y, {y, 1, 0.2}, [&] { order.push_back("y"); });
    at(200);
    EXPECT_EQ(alpha, 1);
    EXPECT_EQ(y, 0);
    at(300); // the chained tween started at 200
    EXPECT_DOUBLE_EQ(alpha, 0.5);
    at(400);
    EXPECT_EQ(order, (std::vector<std::string>{"out", "in"}));
}

TEST_F(TweenerTest, GetterAndSetterPropertyAndZeroDuration) {
    std::vector<double> written;
    double stored = 3;
    TweenProperty property([&] { return stored; },
                           [&](double v) {
                               stored = v;
                               written.push_back(v);
                           });
    Tweener::to(&stored, {property, 7, 0});
    EXPECT_TRUE(written.empty()); // nothing inside the call that made it
    at(0);
    EXPECT_EQ(written, (std::vector<double>{7}));
}

TEST(TweenerOnTheLoop, TheHostLoopStepsTweensBeforeTheFrame) {
    HeadlessHost host;
    double value = 0;
    std::vector<double> seenByFrames;
    host.stage().events.enterFrame.add(ListenerKey(&value),
                                       [&](Event&) { seenByFrames.push_back(value); });
    Tweener::to(&value, {value, 1, 0.032});
    host.advance(32);
    EXPECT_EQ(seenByFrames, (std::vector<double>{0.5, 1}));
}
