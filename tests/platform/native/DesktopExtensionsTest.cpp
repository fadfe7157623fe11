/*
 * Checks that the sign-in and games extensions answer the requests made here with failures, and
 * that the answers come on a later turn of the loop, not inside the call. Each of those tests
 * attaches listeners that write into a local vector, makes its requests, sees the vector still
 * empty, then lets the answers through with time.turn(). The extensions are reached through static
 * calls, so the fixture resets them around every test.
 */
#include "platform/native/NativeExtensions.h"
#include "support/ManualTime.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

using platform::native::NativeExtensions;

namespace {

class DesktopExtensionsTest : public ::testing::Test {
protected:
    // Reset on both sides of a test, since a replaced system name or a listener that captures a
    // test's locals must not reach the next one.
    void SetUp() override { NativeExtensions::reset(); }
    void TearDown() override { NativeExtensions::reset(); }
    testing_support::ManualTime time;
};

TEST_F(DesktopExtensionsTest, TheSignInHasNoAccountAndFailsOnALaterTurn) {
    auto signIn = NativeExtensions::signIn();
    EXPECT_EQ(signIn->signedInAccount(), std::nullopt);
    std::vector<std::string> failures;
    // The same key serves both signals, because a key has to be unique only within one signal.
    signIn->silentSignInFailed.add(platform::ListenerKey(this),
                                   [&](const std::string& m) { failures.push_back(m); });
    signIn->signInFailed.add(platform::ListenerKey(this),
                             [&](const std::string& m) { failures.push_back(m); });
    signIn->silentSignIn();
    signIn->signIn();
    EXPECT_TRUE(failures.empty()) << "never inside the call";
    time.turn();
    // One message from each request; the wording is left open.
    EXPECT_EQ(failures.size(), 2u);
}

TEST_F(DesktopExtensionsTest, TheGamesServiceFailsEveryRequestAndOpensNoWindow) {
    auto games = NativeExtensions::games();
    std::vector<std::string> events;
    const platform::ListenerKey key(this);
    games->connectFailed.add(key, [&] { events.push_back("connect failed"); });
    games->achievementsLoaded.add(
        key, [&](const auto& r) { events.push_back("load " + std::to_string(r.status)); });
    games->achievementUpdated.add(key, [&](const auto& r) {
        events.push_back("unlock " + r.achievementId + " " + std::to_string(r.status));
    });
    games->scoreSubmitted.add(key, [&](int s) { events.push_back("score " + std::to_string(s)); });
    // Showing the achievements is answered as if the window had closed, so a caller waiting for
    // that can carry on.
    games->achievementsWindowDismissed.add(key, [&] { events.push_back("window gone"); });
    games->leaderboardFailed.add(key, [&] { events.push_back("board failed"); });

    games->initialise();
    games->loadAchievements(true);
    games->unlockAchievement("A1", true);
    games->submitScore("B", 3, "", true);
    games->showAchievements();
    games->showLeaderboard("B", 2);
    EXPECT_TRUE(events.empty());
    time.turn();
    // Six requests give six events, in the order of the calls; -1 is the status of each request
    // that reports one.
    EXPECT_EQ(events, (std::vector<std::string>{"connect failed", "load -1", "unlock A1 -1",
                                                "score -1", "window gone", "board failed"}));
}

TEST_F(DesktopExtensionsTest, TheSystemNameCanBeReplacedForATest) {
    // The real name depends on the machine, so it is only required not to be empty.
    EXPECT_FALSE(NativeExtensions::operatingSystem().empty());
    NativeExtensions::setOperatingSystem("Windows 10");
    EXPECT_EQ(NativeExtensions::operatingSystem(), "Windows 10");
}

} // namespace
