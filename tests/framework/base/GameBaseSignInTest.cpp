#include "framework/apis/API.h"
#include "framework/base/GameBase.h"
#include "platform/files/AppFolders.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/time/Time.h"
#include "platform/trace/Trace.h"
#include "support/TempFolder.h"

#include <memory>
#include <optional>

#include <gtest/gtest.h>

using framework::apis::AbstractAchievements;
using framework::apis::AbstractAPI;
using framework::apis::API;

namespace {

/// A service that answers each sign-in on the next turn with `reply`, if any.
class NextTurnAPI : public AbstractAPI {
public:
    // True signs in, false refuses, and empty never answers, which leaves the request to the
    // game's own time-out.
    std::optional<bool> reply = true;
    void login() override {
        if (!reply) {
            return;
        }
        // The reply is copied when login is called, so changing it later does not affect a request
        // under way. `isLoggedIn` is set before the signal, so listeners already see the new
        // state.
        _answer.set(0, [this, success = *reply] {
            isLoggedIn = success;
            onLogin.dispatch(success);
        });
    }

private:
    platform::TimeoutGroup _answer;
};

class NextTurnAchievements : public AbstractAchievements {
public:
    // The signal is returned before it fires, which gives the caller time to connect to it.
    platform::Signal<bool>& loadAchievements() override {
        _answer.set(0, [this] { onLoadAchievements.dispatch(true); });
        return onLoadAchievements;
    }

private:
    platform::TimeoutGroup _answer;
};

/// A game whose `setupAPI` creates its service objects, as an edition does.
class SignInGame : public framework::GameBase {
public:
    SignInGame() : GameBase(1280, 720, 1280, 960, false, false, false) {}

    // Exists before `setupAPI` hands it over, so a test can change its reply or compare it with
    // what the holder received.
    std::shared_ptr<NextTurnAPI> service = std::make_shared<NextTurnAPI>();
    int registrations = 0;

protected:
    void setupAPI() override {
        _api = service;
        _achievements = std::make_shared<NextTurnAchievements>();
        _loginTimeoutTime = 500;
    }
    void createAchievements() override {
        ++registrations;
        _achievements->addAchievement("norm7", "ID_NORM_7");
    }
};

// The destructor's body runs while the host is still alive, and by then the games, being locals of
// the tests, are gone.
class GameBaseSignInTest : public ::testing::Test {
protected:
    GameBaseSignInTest() {
        platform::files::AppFolders::setApplicationFolder(appFolder.path());
        platform::Trace::setSink([](std::string_view) {});
        API::reset();
    }
    ~GameBaseSignInTest() override {
        API::reset();
        framework::ResizableStage::resetStatics();
        platform::Trace::reset();
        platform::files::AppFolders::reset();
    }

    /// Moves the host's clock on, firing what falls due, without a turn of the loop.
    void advance(std::int64_t ms) {
        // Steps of 1 ms matter because one timer's answer can set the next: each then falls due at
        // its own time instead of after one big jump.
        for (std::int64_t i = 0; i < ms; ++i) {
            host.clock().advance(1);
            platform::Time::runDue();
        }
    }

    testing_support::TempFolder appFolder{"signin"};
    platform::HeadlessHost host;
};

// The five milliseconds cover two answers in a row, the login and then the loading of
// achievements. Registration runs once, and afterwards the holder carries the game's own service.
TEST_F(GameBaseSignInTest, TheGamesSignInFillsTheHolderThroughItsOwnHooks) {
    SignInGame game;
    EXPECT_FALSE(API::loginMethod) << "published once the game is on the stage";
    host.stage().addChild(game);
    ASSERT_TRUE(API::loginMethod);

    std::optional<bool> answer;
    ASSERT_TRUE(API::loginMethod([&](bool ok) { answer = ok; }));
    EXPECT_FALSE(API::loginMethod([](bool) {})) << "one request at a time";
    advance(5);
    EXPECT_EQ(answer, true);
    EXPECT_EQ(game.registrations, 1);
    EXPECT_EQ(API::api, game.service);
    ASSERT_NE(API::achievements, nullptr);
    EXPECT_NE(API::achievements->getByName("norm7"), nullptr);
}

// With a silent service the request must still be answered, at exactly 500 ms and not at 499, and
// the holder gets no service object.
TEST_F(GameBaseSignInTest, TheGamesOwnTimeOutAnswersFalse) {
    SignInGame game;
    host.stage().addChild(game);
    std::optional<bool> answer;
    game.service->reply.reset();
    ASSERT_TRUE(API::loginMethod([&](bool ok) { answer = ok; }));
    advance(499);
    EXPECT_EQ(answer, std::nullopt);
    advance(1);
    EXPECT_EQ(answer, false);
    EXPECT_EQ(API::api, nullptr);
}

// Removal and publishing follow ownership: a game withdraws the methods it published, but one that
// finds methods already in place leaves them alone.
TEST_F(GameBaseSignInTest, AGameThatGoesTakesItsMethodsAlongAndKeepsPreparedOnes) {
    {
        SignInGame game;
        host.stage().addChild(game);
    }
    EXPECT_FALSE(API::loginMethod);

    bool prepared = false;
    API::publishLoginMethods(
        nullptr, [&](API::LoginCallback) { return prepared = true; }, [] {});
    SignInGame game;
    host.stage().addChild(game);
    API::loginMethod([](bool) {});
    EXPECT_TRUE(prepared);
}

} // namespace
