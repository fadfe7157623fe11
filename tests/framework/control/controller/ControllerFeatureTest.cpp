/*
 * Checks how a feature turns raw input into a value with edges, and how its controller times those
 * edges from tick to tick. setValue() marks a change, justOn() and justOff() read it, and either
 * consume() or the next reset() clears it. The reset() calls pass the tick's length and then the
 * running time, so the numbers in each test add up from call to call.
 */
#include "framework/control/TestController.h"

#include <limits>

#include <gtest/gtest.h>

using framework::ControllerFeature;

TEST(ControllerFeature, DeadZoneRescalesTheRestOfTheRange) {
    struct Case {
        double raw;
        bool reverse;
        double value;
        bool on;
    };
    // Past a dead zone of 0.2 the rest is stretched to the full range: 0.6 gives (0.6 - 0.2) / 0.8
    // = 0.5. Reversing flips the sign, so 0.9 gives -0.875. A feature is on for positive values
    // only, with the threshold between 0.2 (off) and 0.2125 (on).
    const Case cases[] = {
        {1, false, 1, true},       {0.6, false, 0.5, true},     {-0.6, false, -0.5, false},
        {0.2, false, 0, false},    {-0.2, false, 0, false},     {0.3, false, 0.125, false},
        {0.5, false, 0.375, true}, {0.37, false, 0.2125, true}, {0.36, false, 0.2, false},
        {-1, true, 1, true},       {-0.37, true, 0.2125, true}, {0.9, true, -0.875, false},
    };
    for (const Case& c : cases) {
        ControllerFeature feature;
        feature.reverse = c.reverse;
        feature.setValue(c.raw);
        EXPECT_NEAR(feature.value(), c.value, 1e-12) << "raw " << c.raw;
        EXPECT_EQ(feature.on(), c.on) << "raw " << c.raw << " reverse " << c.reverse;
    }
}

TEST(ControllerFeature, OnlyADifferentValueMarksAChangeAndEdgesFollowIt) {
    ControllerFeature feature;
    // A new feature already holds 0, so this is no change.
    feature.setValue(0);
    EXPECT_FALSE(feature.changed);
    feature.setValue(0.5);
    // Setting the same value again must not clear the change still waiting to be read.
    feature.setValue(0.5);
    EXPECT_TRUE(feature.justOn());
    feature.consume();
    EXPECT_FALSE(feature.justOn());
    feature.setValue(0.6);
    EXPECT_TRUE(feature.justOn()) << "an axis moving while on reports just-on again";
    feature.consume();
    feature.setValue(0.1);
    EXPECT_TRUE(feature.justOff());
    feature.consume();
    feature.setValue(0.05);
    EXPECT_TRUE(feature.justOff()) << "a change between two off values is just-off";

    feature.setValue(1);
    feature.consume(true);
    EXPECT_EQ(feature.rawValue(), 0);
    EXPECT_FALSE(feature.changed) << "consume with reset zeroes without a change";
    EXPECT_FALSE(feature.justOff());
}

TEST(AbstractController, TickTimesChangesAndZeroesADisabledController) {
    TestController pad;
    EXPECT_EQ(pad.featureNames(), (std::vector<std::string>{"jump", "fire", "stickX"}));
    EXPECT_EQ(pad.jump.name(), "jump");
    EXPECT_EQ(pad.jump.controller(), &pad);
    EXPECT_EQ(pad.jump.timeSincePreviousChange, std::numeric_limits<double>::max());

    pad.reset(0.5, 0.5);
    pad.jump.setValue(1);
    // The change is timed by the tick that follows it: the time since it restarts at 0, and the
    // time before it is 0.5 + 0.25 = 0.75.
    pad.reset(0.25, 0.75);
    EXPECT_TRUE(pad.used);
    EXPECT_FALSE(pad.jump.changed);
    EXPECT_EQ(pad.jump.timeSinceChange, 0);
    EXPECT_EQ(pad.jump.timeSincePreviousChange, 0.75) << "this tick's time included";
    EXPECT_EQ(pad.jump.timeOfChange, 0.75);
    pad.reset(0.1, 0.85);
    EXPECT_DOUBLE_EQ(pad.jump.timeSinceChange, 0.1);

    pad.enabled = false;
    // The zeroing comes after this tick has dealt with earlier changes, so its own change stays
    // marked and is timed by the next tick, at 1.05 and not 0.95.
    pad.reset(0.1, 0.95);
    EXPECT_EQ(pad.jump.rawValue(), 0);
    EXPECT_TRUE(pad.jump.justOff()) << "zeroed, and reads just-off until the next tick";
    pad.reset(0.1, 1.05);
    EXPECT_FALSE(pad.jump.changed);
    EXPECT_EQ(pad.jump.timeOfChange, 1.05) << "the next tick counts the zeroing";
}

TEST(AbstractController, NoOtherFeaturesWaitsForOtherButtonsToRest) {
    TestController pad;
    // The axis stays at 1 through the whole test, so each true result below also shows that axes
    // are left out.
    pad.stickX.setValue(1);
    pad.reset(0.05, 0.05);
    EXPECT_FALSE(pad.noOtherFeatures(pad.jump)) << "fire has been at rest only 0.05";
    pad.reset(0.05, 0.10);
    EXPECT_FALSE(pad.noOtherFeatures(pad.jump)) << "0.1 is not more than the timeout";
    pad.reset(0.01, 0.11);
    EXPECT_TRUE(pad.noOtherFeatures(pad.jump)) << "axes never count";

    pad.fire.setValue(1);
    pad.reset(0.5, 0.61);
    // A full second without a change is not enough, since fire is still on.
    pad.reset(0.5, 1.11);
    EXPECT_FALSE(pad.noOtherFeatures(pad.jump)) << "fire is held";
    pad.fire.setValue(0);
    pad.reset(0.05, 1.16);
    EXPECT_FALSE(pad.noOtherFeatures(pad.jump)) << "fire was just released";
    // The release was counted at 1.16 with a rest of 0, so this tick brings the rest to 0.2, above
    // the timeout of 0.1.
    pad.reset(0.2, 1.36);
    EXPECT_TRUE(pad.noOtherFeatures(pad.jump));
    EXPECT_TRUE(pad.noOtherFeatures(pad.fire)) << "jump has rested all along";
}

TEST(ControllerFeature, ConsumingAnEdgeAndDrivingAButtonFromAnAxis) {
    TestController pad;
    pad.jump.setValue(1);
    pad.fire.setValue(1);
    EXPECT_TRUE(pad.jump.consumeJustOn(false));
    EXPECT_TRUE(pad.fire.justOn()) << "only the feature was consumed";
    EXPECT_TRUE(pad.fire.consumeJustOn());
    EXPECT_FALSE(pad.fire.changed);
    EXPECT_FALSE(pad.jump.consumeJustOff());

    ControllerFeature loose;
    loose.setValue(1);
    EXPECT_TRUE(loose.consumeJustOn()) << "a feature of no controller consumes itself";
    EXPECT_FALSE(loose.changed);

    pad.jump.setValue(0);
    pad.stickX.setValue(0.1);
    pad.stickX.setToBinary(pad.jump, 0.5, true);
    EXPECT_EQ(pad.jump.rawValue(), 0) << "inside the dead zone: the target keeps its value";
    // 0.7 is neither 0 nor 1, so it shows that the target was not written at all.
    pad.jump.setValue(0.7);
    pad.stickX.setToBinary(pad.jump, 0.5, true);
    EXPECT_EQ(pad.jump.rawValue(), 0.7);
    pad.stickX.setValue(0.9);
    pad.stickX.setToBinary(pad.jump, 0.5, true);
    EXPECT_EQ(pad.jump.rawValue(), 1);
    pad.stickX.setToBinary(pad.jump, 0.5, false);
    EXPECT_EQ(pad.jump.rawValue(), 0);
}
