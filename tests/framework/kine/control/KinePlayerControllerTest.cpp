/*
 * Feeds the controller hand-picked millisecond times and checks how much time its players receive
 * and in what order. A new KinePlayer lists itself, so the tests just construct players and call
 * timeStep. The player list, the last time and the enabled flag are static and outlive a test,
 * which is why the fixture resets them before each one. Most tests set the framerate to 0 and read
 * the root accumulator, which then holds the plain sum of the steps.
 */
#include "framework/kine/control/KinePlayerController.h"

#include "framework/kine/data/KineClipBuilder.h"
#include "framework/kine/player/KinePlayer.h"
#include "framework/utils/FrameTime.h"
#include "platform/time/Clock.h"
#include "platform/time/Time.h"

#include <gtest/gtest.h>

using namespace framework::kine;

namespace {

/// One playing timeline whose complete listener records each step's effect.
class KinePlayerControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        KinePlayerController::clearPlayers();
        KinePlayerController::resetTime();
        KinePlayerController::enabled = true;
        KineSymbol root(2);
        root.image({1, 2}, "pic", 0);
        clip = std::make_shared<KineClip>(KineClipBuilder::build(root));
    }
    void TearDown() override { KinePlayerController::clearPlayers(); }

    /// The accumulator of `player`'s root: the sum of the steps it received.
    static double received(const KinePlayer& player) {
        return player.getTimelineState()->accumulator;
    }

    KineClipPtr clip;
};

} // namespace

TEST_F(KinePlayerControllerTest, StepsAreTheTimeSinceTheLastCappedAt100) {
    KinePlayer player(clip);
    player.setFramerate(0); // never advances, so the accumulator sums the steps
    // The first call after resetTime only sets the starting point and gives a step of 0. The next
    // gives 1016 - 1000 = 16, and the last spans 400 ms but counts as 100, so the sum is 116.
    KinePlayerController::timeStep(1000);
    EXPECT_EQ(received(player), 0);
    KinePlayerController::timeStep(1016);
    EXPECT_EQ(received(player), 16);
    KinePlayerController::timeStep(1416);
    EXPECT_EQ(received(player), 116);
}

TEST_F(KinePlayerControllerTest, DisabledClockUpdatesNoPlayerAndHandsOutNoTime) {
    KinePlayer player(clip);
    player.setFramerate(0);
    KinePlayerController::timeStep(500);
    KinePlayerController::enabled = false;
    KinePlayerController::timeStep(540);
    KinePlayerController::timeStep(900);
    EXPECT_EQ(received(player), 0);
    KinePlayerController::enabled = true;
    // After the reset, 5000 is a new starting point and yields 0, so the time spent disabled is
    // not made up later. The call at 5030 then yields 30.
    KinePlayerController::resetTime();
    KinePlayerController::timeStep(5000);
    EXPECT_EQ(received(player), 0);
    KinePlayerController::timeStep(5030);
    EXPECT_EQ(received(player), 30);
}

TEST_F(KinePlayerControllerTest, UpdatesInRegistrationOrderAndSurvivesRemovalDuringAStep) {
    std::vector<int> order;
    auto first = std::make_unique<KinePlayer>(clip);
    auto second = std::make_unique<KinePlayer>(clip);
    auto third = std::make_unique<KinePlayer>(clip);
    // The first player's listener deletes the second before its turn.
    first->setCompleteListener([&] {
        order.push_back(1);
        // Destroys a player while timeStep is still walking the list, so the walk has to get from
        // the first player to the third without touching the second.
        second.reset();
    });
    third->setCompleteListener([&] { order.push_back(3); });
    KinePlayerController::timeStep(100);
    KinePlayerController::timeStep(170); // 70 ms: frame 2 of 2
    KinePlayerController::timeStep(240); // past the end: both complete
    EXPECT_EQ(order, (std::vector<int>{1, 3}));
    EXPECT_EQ(KinePlayerController::firstPlayer(), first.get());
}

TEST_F(KinePlayerControllerTest, AddingAListedPlayerAgainChangesNothing) {
    KinePlayer first(clip);
    KinePlayer second(clip);
    first.setFramerate(0);
    second.setFramerate(0);
    // Both players were listed on construction, so these calls repeat the two ends of the list. A
    // second entry would raise the sum to 60, and a link back into the list would keep timeStep
    // from returning.
    KinePlayerController::addPlayer(second); // the last one
    KinePlayerController::addPlayer(first);  // the first one
    KinePlayerController::timeStep(100);
    KinePlayerController::timeStep(130);
    EXPECT_EQ(received(first), 30) << "each player is stepped once, and the step ends";
    EXPECT_EQ(received(second), 30);
    EXPECT_EQ(KinePlayerController::firstPlayer(), &first);
}

TEST_F(KinePlayerControllerTest, RemovingTheOnlyPlayerEmptiesTheList) {
    auto player = std::make_unique<KinePlayer>(clip);
    KinePlayerController::removePlayer(*player);
    EXPECT_EQ(KinePlayerController::firstPlayer(), nullptr);
    KinePlayerController::removePlayer(*player); // twice is harmless
    player->destroy();
    // A player made after the list ran empty must become its head.
    KinePlayer later(clip);
    EXPECT_EQ(KinePlayerController::firstPlayer(), &later);
}

TEST_F(KinePlayerControllerTest, TheStepReadsTheFrameClock) {
    auto clock = std::make_shared<platform::ManualClock>();
    platform::Time::useClock(clock);
    framework::FrameTime::reset();
    KinePlayer player(clip);
    player.setFramerate(0);
    clock->set(5000);
    // timeStep without an argument sees the time of the last FrameTime::update, so moving the
    // clock alone has no effect. The first two calls both read 5000 and add 0, and the third reads
    // 5040 and adds 40.
    framework::FrameTime::update();
    KinePlayerController::timeStep();
    KinePlayerController::timeStep(); // the same screen update: no time passed
    clock->advance(40);
    framework::FrameTime::update();
    KinePlayerController::timeStep();
    EXPECT_EQ(received(player), 40);
    // The clock is global, so it has to be put back for the tests that follow.
    framework::FrameTime::reset();
    platform::Time::reset();
}
