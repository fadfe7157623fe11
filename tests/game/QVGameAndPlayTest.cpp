/*
 * Runs the whole game on the headless host to see how its achievements and high scores depend on
 * signing in. With a fake account the services appear in API, the twelve achievements are
 * registered in a fixed order, and unlocks can be read back from the fake extensions. Without an
 * account both services stay null while the game goes on running.
 */
#include "game/GameOnHost.h"
#include "support/FakeNativeExtensions.h"

#include <set>

#include <gtest/gtest.h>

using framework::apis::API;
using gametest::GameOnHost;
using platform::native::GamesAchievement;
using platform::native::GamesStatus;

namespace {

const std::vector<std::string> DAY_NAMES = {"norm7",  "norm14", "norm21", "norm31",
                                            "norm45", "norm61", "hard7",  "hard14",
                                            "hard21", "hard31", "hard45", "hard61"};

/// A Google account on the device; the gameplay screen signs in on entering,
/// and the edition's Google services answer through the native extensions.
struct SignedIn {
    SignedIn() {
        // The account must be in place before the app is built, because sign-in runs during the
        // advance below.
        natives.signIn->account = "player@example.com";
        natives.signIn->silentOutcome = testing_support::FakeSignIn::Outcome::Succeed;
        app = std::make_unique<GameOnHost>();
        app->host().advance(4000);
    }
    // Declared before the app so that it is destroyed after it; the running game uses these fakes.
    testing_support::FakeNativeExtensions natives;
    std::unique_ptr<GameOnHost> app;
};

} // namespace

TEST(QVGameAndPlay, SignsInToTheGamesServiceWithItsTwelveDayAchievements) {
    SignedIn signedIn;
    ASSERT_NE(API::achievements, nullptr) << "signed in";
    EXPECT_NE(API::highscores, nullptr);

    std::vector<std::string> names;
    std::set<std::string> ids;
    for (const auto& record : API::achievements->achievementsList) {
        names.push_back(record->name);
        ids.insert(record->id);
    }
    EXPECT_EQ(names, DAY_NAMES);
    EXPECT_EQ(ids.size(), 12u) << "one service id each";
    EXPECT_FALSE(ids.contains(""));
}

TEST(QVGameAndPlay, DayAchievementsAlreadyUnlockedOnTheServiceAreNotSentAgain) {
    SignedIn signedIn;
    ASSERT_NE(API::achievements, nullptr);
    const auto& list = API::achievements->achievementsList;
    // The list follows DAY_NAMES, so entry 0 is norm7. Day 22 passes 7, 14 and 21, and with norm7
    // unlocked only entries 1 and 2 may be sent.
    signedIn.natives.games->loadResult->achievements = {
        {list[0]->id, GamesAchievement::STATE_UNLOCKED}};
    // With the 4000 ms spent in SignedIn, the advance below brings the app to 10,200 ms.
    API::achievements->loadAchievements();
    // No unlock goes out in the service's first 10,000 ms.
    signedIn.app->host().advance(6200);

    game::QVConfig::updateAchievements(22, false);
    signedIn.app->host().advance(100);
    EXPECT_EQ(signedIn.natives.games->unlocks,
              (std::vector<std::string>{list[1]->id, list[2]->id}));
}

TEST(QVGameAndPlay, OnThisDesktopTheSignInFailsAndTheGameRunsOffline) {
    GameOnHost app; // the desktop stand-ins: no Google account here
    app.host().advance(12000);
    EXPECT_EQ(API::achievements, nullptr);
    EXPECT_EQ(API::highscores, nullptr);
    ASSERT_NE(app.screens().currentScreen(), nullptr);
    EXPECT_TRUE(app.screens().currentScreen()->isRunning);
}
