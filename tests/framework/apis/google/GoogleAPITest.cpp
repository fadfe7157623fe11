/*
 * Runs `GoogleAPI` over fake sign-in and games extensions, recording its `onLogin` answers with
 * their times and its trace lines. `login` sets up the sign-in extension, uses an account already
 * present or tries a silent and then an interactive sign-in, and finally connects to the games
 * service. Success is answered 2000 ms after connecting and failure after 1000 ms, so the tests
 * move a manual clock to see either.
 */
#include "framework/apis/google/GoogleAPI.h"

#include "platform/trace/Trace.h"
#include "support/FakeNativeExtensions.h"
#include "support/ManualTime.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

using framework::apis::GoogleAPI;
using platform::native::NativeExtensions;
using testing_support::FakeSignIn;

namespace {

class GoogleAPITest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink writes into a member of this fixture, so `TearDown` has to remove it before the
        // fixture goes.
        platform::Trace::setSink([this](std::string_view line) { traces.emplace_back(line); });
        api.onLogin.add(platform::ListenerKey(this),
                        [this](bool ok) { answers.emplace_back(ok, time.now()); });
    }
    void TearDown() override { platform::Trace::reset(); }

    testing_support::ManualTime time;
    // Must come before `api`: the fakes are then in place when the service is built and still
    // exist when it is destroyed.
    testing_support::FakeNativeExtensions native;
    GoogleAPI api;
    std::vector<std::pair<bool, std::int64_t>> answers;
    std::vector<std::string> traces;
};

TEST_F(GoogleAPITest, AsksOnlyForTheGamesSignInAndItsScope) {
    api.login();
    ASSERT_EQ(native.signIn->initialisations.size(), 1u);
    const auto& options = native.signIn->initialisations[0];
    EXPECT_TRUE(options.gamesSignIn);
    EXPECT_FALSE(options.requestId);
    EXPECT_FALSE(options.requestProfile);
    EXPECT_FALSE(options.requestEmail);
    EXPECT_EQ(options.scopes, std::vector<std::string>{GoogleAPI::GAMES_SCOPE});
}

// With an account present no sign-in attempt is made, not even a silent one; the service goes
// straight to connecting.
TEST_F(GoogleAPITest, AnAccountAlreadySignedInConnectsAtOnceAndAnswersTwoSecondsLater) {
    native.signIn->account = "player";
    api.login();
    EXPECT_EQ(native.signIn->silentCalls, 0);
    EXPECT_EQ(native.games->initialisations, 1);
    time.advance(1);
    // The flag turns true on connecting, at 1 ms, long before listeners hear of it at 1 + 2000 =
    // 2001. Code that polls the flag therefore sees the sign-in earlier than code that waits for
    // the signal.
    EXPECT_TRUE(api.isLoggedIn);
    time.advance(1999);
    EXPECT_TRUE(answers.empty());
    time.advance(1);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], std::make_pair(true, std::int64_t{2001}));
    EXPECT_EQ(traces, (std::vector<std::string>{"login", "Account: player", "initGames",
                                                "onConnectSuccess"}));
}

// The cases run on one service object, so they also show that a failed sign-in leaves it able to
// try again.
TEST_F(GoogleAPITest, FailuresAnswerFalseAfterOneSecond) {
    struct Case {
        const char* what;
        FakeSignIn::Outcome silent, interactive;
        bool connects;
        std::string lastTrace;
    };
    const Case cases[] = {
        {"silent then interactive refused", FakeSignIn::Outcome::Fail, FakeSignIn::Outcome::Fail,
         true, "onSigninFailure cancelled"},
        {"interactive sign-in, connection failed", FakeSignIn::Outcome::Fail,
         FakeSignIn::Outcome::Succeed, false, "initGames"},
        {"silent sign-in, connection failed", FakeSignIn::Outcome::Succeed,
         FakeSignIn::Outcome::Fail, false, "initGames"},
    };
    for (const Case& c : cases) {
        answers.clear();
        traces.clear();
        native.signIn->silentOutcome = c.silent;
        native.signIn->interactiveOutcome = c.interactive;
        native.games->connects = c.connects;
        // The clock runs on from case to case, so delays are measured from here and not from zero.
        const std::int64_t start = time.now();
        api.login();
        // Well past the expected answer, so a second one would be counted here and none can spill
        // into the next case.
        time.advance(1500);
        ASSERT_EQ(answers.size(), 1u) << c.what;
        EXPECT_FALSE(answers[0].first) << c.what;
        EXPECT_GE(answers[0].second - start, 1000) << c.what;
        EXPECT_LE(answers[0].second - start, 1003) << c.what;
        EXPECT_FALSE(api.isLoggedIn) << c.what;
        EXPECT_EQ(traces.back(), c.lastTrace) << c.what;
    }
}

// Were the extension listeners added again by the second call, its events would be handled twice
// and more than two answers would arrive.
TEST_F(GoogleAPITest, RepeatedLoginsAnswerOncePerCall) {
    api.login();
    api.login();
    time.advance(1500);
    EXPECT_EQ(answers.size(), 2u) << "handlers are not doubled";
}

// The answer comes without moving the clock, and the games extension is not initialised a second
// time.
TEST_F(GoogleAPITest, ASignedInServiceAnswersTrueInsideTheCall) {
    native.signIn->account = "player";
    api.login();
    time.advance(2100);
    answers.clear();
    api.login();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].first);
    EXPECT_EQ(native.games->initialisations, 1);
}

// The system is checked before anything else is touched: the sign-in extension is never
// initialised, and the failure skips the usual one-second delay.
TEST_F(GoogleAPITest, OnWindows10TheSignInFailsInsideTheCall) {
    NativeExtensions::setOperatingSystem("Windows 10 Pro");
    api.login();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].first);
    EXPECT_TRUE(native.signIn->initialisations.empty());
}

TEST_F(GoogleAPITest, TheAchievementsWindowOpensOnlyWhenSignedIn) {
    int opened = 0, closed = 0;
    api.onOpenAPI.add(platform::ListenerKey(this), [&] { ++opened; });
    api.onCloseAPI.add(platform::ListenerKey(this), [&] { ++closed; });
    api.showAPI();
    EXPECT_EQ(native.games->achievementWindows, 0);

    native.signIn->account = "player";
    api.login();
    // Enough for the connection. The window needs only `isLoggedIn`, not the answer that follows
    // two seconds later.
    time.advance(1);
    api.showAPI();
    EXPECT_EQ(native.games->achievementWindows, 1);
    EXPECT_EQ(opened, 1);
    native.games->achievementsWindowDismissed.dispatch();
    // A second dismissal must not be reported, since it belongs to no window that this service
    // opened.
    native.games->achievementsWindowDismissed.dispatch();
    EXPECT_EQ(closed, 1);
}

// The service is destroyed in the middle of a sign-in while the fakes live on. The clock then runs
// past the one-second failure delay, so a timer or listener still pointing at it would be reached.
TEST_F(GoogleAPITest, AServiceThatGoesLeavesNothingOnTheExtensions) {
    {
        GoogleAPI shortLived;
        shortLived.login();
    }
    time.advance(1500);
    EXPECT_EQ(native.signIn->silentSignInFailed.numListeners(), 0u);
    EXPECT_EQ(native.games->connected.numListeners(), 0u);
}

} // namespace
