/*
 * Drives `LoginFlow` with a hand-moved clock and checks two results: what its callback is told and
 * when, and what the static `API` holder contains afterwards. A request runs from `tryLogin` to
 * the service's `login`, then from a successful `onLogin` through the registration callback to the
 * achievements load, whose success fills the holder and answers true. Most tests use scripted
 * services that stay silent until the test replies, so either stage can be held open, failed or
 * left to time out. The logout tests add a temporary store folder, and the last group runs the
 * Google services over fake extensions. The holder and the trace sink outlive a test, so the
 * fixtures reset both before and after.
 */
#include "framework/apis/LoginFlow.h"

#include "framework/apis/API.h"
#include "framework/apis/google/GoogleAPI.h"
#include "framework/apis/google/GoogleAchievements.h"
#include "framework/apis/google/GoogleHighscores.h"
#include "framework/apis/local/LocalAPI.h"
#include "framework/apis/local/LocalAchievements.h"
#include "platform/store/LocalStore.h"
#include "platform/trace/Trace.h"
#include "support/FakeNativeExtensions.h"
#include "support/ManualTime.h"
#include "support/TempFolder.h"

#include <limits>
#include <optional>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

using namespace framework::apis;
using testing_support::FakeNativeExtensions;
using testing_support::FakeSignIn;
using testing_support::ManualTime;

namespace {

/// A service whose answers the test gives by hand (or inside `login`).
class ScriptedAPI : public AbstractAPI {
public:
    // Lets a test tell a request that was refused up front from one that reached the service.
    int logins = 0;
    // While empty, `login` stays unanswered until the test calls `reply`; with a value, the answer
    // is dispatched before `login` returns.
    std::optional<bool> answersInside;

    void login() override {
        ++logins;
        if (answersInside) {
            reply(*answersInside);
        }
    }
    // The flag has to be set before the dispatch: listeners run inside it, and the flow counts a
    // true answer as a failure when `isLoggedIn` is still false.
    void reply(bool success) {
        isLoggedIn = success;
        onLogin.dispatch(success);
    }
};

class ScriptedAchievements : public AbstractAchievements {
public:
    int loads = 0;
    // Hands back the signal without dispatching it, so the load stage stays open until the test
    // calls `reply`.
    platform::Signal<bool>& loadAchievements() override {
        ++loads;
        return onLoadAchievements;
    }
    void reply(bool success) { onLoadAchievements.dispatch(success); }
};

/// Every answer a request got, with the time it came.
struct Answers {
    // The result, then the clock's reading in milliseconds at the moment of the callback.
    std::vector<std::pair<bool, std::int64_t>> got;
    // The returned function points at this object and at the clock, so both must stay alive and in
    // place for as long as the flow may still answer.
    LoginFlow::Callback callback(const ManualTime& time) {
        return [this, &time](bool result) {
            got.emplace_back(result, time.now());
        };
    }
};

class LoginFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        API::reset();
        // An empty sink swallows the trace lines the flow and the services may write.
        platform::Trace::setSink([](std::string_view) {});
    }
    void TearDown() override {
        API::reset();
        platform::Trace::reset();
    }

    // Hands out the same two objects on each call, so a second request in a test meets the service
    // of the first, with its flag and listeners. The highscores slot is null.
    LoginServices scripted() { return {api, achievements, nullptr}; }
    bool holderFilled() const { return API::api != nullptr && API::achievements != nullptr; }

    // Declared ahead of `flow`, so the clock is built before it and destroyed after it.
    ManualTime time;
    int registrations = 0;
    // The registration callback only counts here; a real one would add achievements, as the Google
    // fixture below does.
    LoginFlow flow{[this] {
        ++registrations;
    }};
    std::shared_ptr<ScriptedAPI> api = std::make_shared<ScriptedAPI>();
    std::shared_ptr<ScriptedAchievements> achievements = std::make_shared<ScriptedAchievements>();
    Answers answers;
};

// The sign-in is answered at 500 and the load at 800. The holder must stay empty in between,
// because signing in alone does not make the services available to the game.
TEST_F(LoginFlowTest, SignInThenLoadFillsTheHolderAndAnswersTrueOnce) {
    ASSERT_TRUE(flow.tryLogin(answers.callback(time), scripted()));
    time.advance(500);
    api->reply(true);
    EXPECT_EQ(registrations, 1) << "the achievements are registered before the load";
    EXPECT_EQ(achievements->loads, 1);
    EXPECT_FALSE(holderFilled()) << "not before the achievements have loaded";
    EXPECT_TRUE(answers.got.empty());

    time.advance(300);
    achievements->reply(true);
    EXPECT_EQ(API::api, api);
    EXPECT_EQ(API::achievements, achievements);
    ASSERT_EQ(answers.got.size(), 1u);
    EXPECT_TRUE(answers.got[0].first);

    // Twice the default time-out: a timer left running from either stage would fire in this span
    // and add a second answer.
    time.advance(20000);
    EXPECT_EQ(answers.got.size(), 1u) << "no time-out after the answer";
    EXPECT_FALSE(flow.isPending());
}

// The refused callback is dropped, not queued: it hears neither the first request's answer nor a
// time-out, and the service sees a single `login`.
TEST_F(LoginFlowTest, ARequestWhilePendingIsRefusedAndNeverAnswered) {
    Answers second;
    ASSERT_TRUE(flow.tryLogin(answers.callback(time), scripted()));
    EXPECT_FALSE(flow.tryLogin(second.callback(time), scripted()));
    EXPECT_EQ(api->logins, 1);
    api->reply(false);
    EXPECT_EQ(answers.got.size(), 1u);
    time.advance(20000);
    EXPECT_TRUE(second.got.empty());
}

TEST_F(LoginFlowTest, FailuresAnswerFalseAndLeaveTheHolderAsItWas) {
    // The holder starts with an object in it, so "left as it was" can be told apart from
    // "emptied".
    const auto previous = std::make_shared<LocalAPI>();
    API::api = previous;
    struct Case {
        const char* what;
        std::function<void()> act;
    };
    const std::vector<Case> cases = {
        {"sign-in refused",
         [&] {
             api->reply(false);
         }},
        {"success without being signed in",
         [&] {
             // Dispatches directly, bypassing `reply`, so the argument says true while
             // `isLoggedIn` is still false. The flow must believe the flag.
             api->onLogin.dispatch(true);
         }},
        {"achievements load failed",
         [&] {
             api->reply(true);
             achievements->reply(false);
         }},
    };
    for (const Case& c : cases) {
        Answers got;
        ASSERT_TRUE(flow.tryLogin(got.callback(time), scripted())) << c.what;
        c.act();
        ASSERT_EQ(got.got.size(), 1u) << c.what;
        EXPECT_FALSE(got.got[0].first) << c.what;
        EXPECT_EQ(API::api, previous) << c.what;
        EXPECT_EQ(API::achievements, nullptr) << c.what;
        // The cases share one service and the last one leaves it signed in. The second case
        // depends on the flag being false, so it is cleared after each to keep their order free.
        api->isLoggedIn = false;
    }
}

// `tryLogin` returning true means the request was accepted, not that it succeeded. Here the
// callback has already been told false by the time the call returns, with no clock movement.
TEST_F(LoginFlowTest, WithoutAServiceOrOfflineTheAnswerComesInsideTheCall) {
    ASSERT_TRUE(flow.tryLogin(answers.callback(time), {}));
    ASSERT_EQ(answers.got.size(), 1u);
    EXPECT_FALSE(answers.got[0].first);

    Answers offline;
    ASSERT_TRUE(flow.tryLogin(offline.callback(time),
                              {std::make_shared<LocalAPI>(), achievements, nullptr}));
    ASSERT_EQ(offline.got.size(), 1u);
    EXPECT_FALSE(offline.got[0].first);
    EXPECT_FALSE(flow.isPending());
}

TEST_F(LoginFlowTest, EachStageTimesOutAfterItsTime) {
    ASSERT_TRUE(flow.tryLogin(answers.callback(time), scripted(), 10000));
    time.advance(9999);
    EXPECT_TRUE(answers.got.empty());
    // The limit itself counts as expired: nothing at 9999, the answer at exactly 10000.
    time.advance(1);
    ASSERT_EQ(answers.got.size(), 1u);
    EXPECT_EQ(answers.got[0], std::make_pair(false, std::int64_t{10000}));

    // The load stage has its own time-out, counted from the sign-in's answer.
    Answers loading;
    ASSERT_TRUE(flow.tryLogin(loading.callback(time), scripted(), 10000));
    // This request starts at 10000 and its sign-in is answered at 14000. The load then has until
    // 24000, so the request may last 14000 ms in total although the time-out passed in is 10000.
    time.advance(4000);
    api->reply(true);
    time.advance(9999);
    EXPECT_TRUE(loading.got.empty());
    time.advance(1);
    ASSERT_EQ(loading.got.size(), 1u);
    EXPECT_FALSE(loading.got[0].first);
    EXPECT_FALSE(holderFilled());
}

// A time-out ends the request but not the flow's interest in the service: the flow goes on
// listening, and a success at 12000 still runs the load and fills the holder.
TEST_F(LoginFlowTest, ALateSuccessStillFillsTheHolderWithoutAnsweringTheOldRequestAgain) {
    ASSERT_TRUE(flow.tryLogin(answers.callback(time), scripted()));
    time.advance(10000);
    ASSERT_EQ(answers.got.size(), 1u);

    time.advance(2000);
    api->reply(true);
    achievements->reply(true);
    EXPECT_TRUE(holderFilled()) << "the services are there for the next button press";
    EXPECT_EQ(answers.got.size(), 1u);
}

// Both requests use the same service, so a second listener would handle the one reply twice. With
// a single listener, the reply goes to whichever request is pending and the timed-out one hears
// nothing more.
TEST_F(LoginFlowTest, ALateAnswerServesTheRequestPendingByThen) {
    ASSERT_TRUE(flow.tryLogin(answers.callback(time), scripted()));
    time.advance(10000);
    Answers next;
    ASSERT_TRUE(flow.tryLogin(next.callback(time), scripted()));
    EXPECT_EQ(api->onLogin.numListeners(), 1u) << "the flow listens once";
    api->reply(true);
    achievements->reply(true);
    ASSERT_EQ(next.got.size(), 1u);
    EXPECT_TRUE(next.got[0].first);
    EXPECT_EQ(answers.got.size(), 1u);
}

TEST_F(LoginFlowTest, ATimeOutLeftFromALateLoadNeverCutsALaterRequestShort) {
    ASSERT_TRUE(flow.tryLogin(answers.callback(time), scripted()));
    time.advanceTo(10000); // times out
    time.advanceTo(12000);
    api->reply(true); // late: the load starts under its own time-out, due at 22000

    time.advanceTo(15000);
    Answers next;
    // Makes `login` succeed inside `tryLogin`, so this request's load starts at 15000, while the
    // timer of the late load, due at 22000, is still running.
    api->answersInside = true;
    ASSERT_TRUE(flow.tryLogin(next.callback(time), scripted()));
    // Passes 22000 on the way. If the older timer still counted, the new request would be answered
    // false there, 3000 ms too early.
    time.advanceTo(24999);
    EXPECT_TRUE(next.got.empty()) << "the load started at 15000 has until 25000";
    time.advanceTo(25000);
    ASSERT_EQ(next.got.size(), 1u);
    EXPECT_FALSE(next.got[0].first);
}

// The request still counts as pending while its callback runs, so a retry from inside the callback
// is turned away. A game that wants to try again has to do so after the callback has returned.
TEST_F(LoginFlowTest, ARequestFromInsideTheAnswerIsRefused) {
    std::optional<bool> nested;
    ASSERT_TRUE(
        flow.tryLogin([&](bool) { nested = flow.tryLogin([](bool) {}, scripted()); }, scripted()));
    api->reply(false);
    // An empty optional does not equal false, so this also proves that the callback ran.
    EXPECT_EQ(nested, false);
    EXPECT_FALSE(flow.isPending());
    EXPECT_TRUE(flow.tryLogin([](bool) {}, scripted())) << "accepted once the answer is over";
}

// The exception travels out through the dispatch to whoever triggered the answer. The flow must
// have dropped its pending state by then, or it would refuse later requests for good.
TEST_F(LoginFlowTest, ACallbackThatThrowsStillEndsTheRequest) {
    const auto throwing = [](bool) {
        throw std::runtime_error("the game's own fault");
    };
    ASSERT_TRUE(flow.tryLogin(throwing, scripted()));
    EXPECT_THROW(api->reply(false), std::runtime_error);
    EXPECT_FALSE(flow.isPending());
    // The next request signs in and is answered as usual.
    ASSERT_TRUE(flow.tryLogin(answers.callback(time), scripted()));
    api->reply(true);
    achievements->reply(true);
    ASSERT_EQ(answers.got.size(), 1u);
    EXPECT_TRUE(answers.got[0].first);
    // A time-out whose answer throws ends its request too.
    ASSERT_TRUE(flow.tryLogin(throwing, scripted()));
    // On this path there is no service call to throw through: the scripted service stays silent,
    // so the exception leaves through the clock that fired the timer.
    EXPECT_THROW(time.advance(LoginFlow::DEFAULT_TIMEOUT_MS), std::runtime_error);
    EXPECT_FALSE(flow.isPending());
    EXPECT_TRUE(flow.tryLogin([](bool) {}, scripted()));
}

// The callback may release the last owner of the flow, so after calling it the flow must not touch
// its own members. The cases reach the callback from the different places that can answer: inside
// `tryLogin`, in a signal's dispatch and in a timer.
TEST_F(LoginFlowTest, ACallbackMayDestroyTheFlow) {
    std::unique_ptr<LoginFlow> owned;
    // Registration also runs in the cases where the achievements load starts, so the flow is
    // dropped from there only when a case asks for it.
    bool registrationDrops = false;
    struct Case {
        const char* how;
        bool withServices;
        std::function<void()> answer;
        int calls; // none when the flow goes before its answer
    };
    const std::vector<Case> cases = {
        {"without a service", false, [] {}, 1},
        {"sign-in refused", true, [&] { api->reply(false); }, 1},
        {"sign-in timed out", true, [&] { time.advance(LoginFlow::DEFAULT_TIMEOUT_MS); }, 1},
        {"achievements loaded", true,
         [&] {
             api->reply(true);
             achievements->reply(true);
         },
         1},
        {"load timed out", true,
         [&] {
             api->reply(true);
             time.advance(LoginFlow::DEFAULT_TIMEOUT_MS);
         },
         1},
        {"the achievements' registration", true,
         [&] {
             // Registration comes between the successful sign-in and the load. With the flow gone
             // at that point the load must not start, and the request ends without an answer.
             registrationDrops = true;
             api->reply(true);
         },
         0},
    };
    for (const auto& [how, withServices, answer, expectedCalls] : cases) {
        SCOPED_TRACE(how);
        registrationDrops = false;
        owned = std::make_unique<LoginFlow>([&] {
            if (registrationDrops) {
                owned.reset();
            }
        });
        int calls = 0;
        // Without a service the callback destroys the flow while this very call is still running,
        // and the call must still return true.
        ASSERT_TRUE(owned->tryLogin(
            [&](bool) {
                ++calls;
                owned.reset();
            },
            withServices ? scripted() : LoginServices{}));
        answer();
        EXPECT_EQ(calls, expectedCalls);
        EXPECT_EQ(owned, nullptr);
        // The services outlive the flow here; a listener left on either signal would later call
        // into a destroyed object.
        EXPECT_EQ(api->onLogin.numListeners(), 0u);
        EXPECT_EQ(achievements->onLoadAchievements.numListeners(), 0u);
        // Long enough for timers of both stages to come due, so one surviving the flow would show
        // up as an extra call.
        time.advance(2 * LoginFlow::DEFAULT_TIMEOUT_MS);
        EXPECT_EQ(calls, expectedCalls);
    }
}

TEST_F(LoginFlowTest, TheLargestTimeOutNeverComes) {
    constexpr std::int64_t never = std::numeric_limits<std::int64_t>::max();
    // The clock starts at 0, where adding the largest 64-bit value still fits. From 1 on, a
    // deadline computed as now plus time-out would overflow and could come out in the past.
    time.advance(1);
    ASSERT_TRUE(flow.tryLogin(answers.callback(time), scripted(), never));
    time.jumpTo(1'000'000'000);
    EXPECT_TRUE(answers.got.empty()) << "the sign-in still waits";
    api->reply(true);
    // The load stage gets the same limit and starts at a much later time, so its deadline needs
    // the same care as the first.
    time.jumpTo(2'000'000'000);
    EXPECT_TRUE(answers.got.empty()) << "the load still waits";
    achievements->reply(true);
    ASSERT_EQ(answers.got.size(), 1u);
    EXPECT_TRUE(answers.got[0].first);
}

// With no achievements object there is nothing to register or load, so the sign-in's success
// completes the request directly. The highscores still reach the holder.
TEST_F(LoginFlowTest, WithoutAnAchievementsObjectTheServicesAreStillSetBeforeTrue) {
    const auto highscores = std::make_shared<AbstractHighscores>();
    bool filledAtAnswer = false;
    // Looks at the holder from inside the callback, which checks the order of filling and
    // answering and not just the state at the end.
    ASSERT_TRUE(flow.tryLogin([&](bool ok) { filledAtAnswer = ok && API::api == api; },
                              {api, nullptr, highscores}));
    api->reply(true);
    EXPECT_TRUE(filledAtAnswer);
    EXPECT_EQ(API::highscores, highscores);
    EXPECT_EQ(registrations, 0);
}

// Registration belongs to the sign-in and not to the flow's first use: two rounds on the same flow
// and service give two registrations and two loads.
TEST_F(LoginFlowTest, EverySuccessfulSignInRegistersTheAchievementsAgain) {
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(flow.tryLogin([](bool) {}, scripted()));
        api->reply(true);
        achievements->reply(true);
    }
    EXPECT_EQ(registrations, 2);
    EXPECT_EQ(achievements->loads, 2);
}

// A flow destroyed with a request pending drops it silently. Neither the service's late success
// nor 20000 ms on the clock may reach the callback, which fails the test if called.
TEST_F(LoginFlowTest, AFlowThatGoesHearsNothingMore) {
    auto shortLived = std::make_unique<LoginFlow>([] {});
    ASSERT_TRUE(
        shortLived->tryLogin([](bool) { ADD_FAILURE() << "answered after going"; }, scripted()));
    shortLived.reset();
    EXPECT_EQ(api->onLogin.numListeners(), 0u);
    api->reply(true);
    time.advance(20000);
}

// Logging out puts local services in the holder, so for these tests the local store is pointed at
// a temporary folder instead of its usual place.
class LogoutTest : public LoginFlowTest {
protected:
    void SetUp() override {
        LoginFlowTest::SetUp();
        platform::LocalStore::setFolder(folder.path());
    }
    // Undoes `SetUp` in reverse. The folder is a member and goes only after this has run, when the
    // store no longer refers to it.
    void TearDown() override {
        platform::LocalStore::reset();
        LoginFlowTest::TearDown();
    }
    testing_support::TempFolder folder{"logout"};
};

// The flow itself never signed in here: logging out goes by the holder and its service's flag,
// whoever filled it. Registration runs once more because the new offline achievements start
// without records.
TEST_F(LogoutTest, ASignedInHolderFallsBackToTheOfflineServices) {
    api->isLoggedIn = true;
    API::api = api;
    API::achievements = achievements;
    API::highscores = std::make_shared<AbstractHighscores>();
    API::cloudSaves = std::make_shared<AbstractCloudSaves>();
    flow.logoutFromAPI();
    EXPECT_NE(dynamic_cast<LocalAPI*>(API::api.get()), nullptr);
    EXPECT_NE(dynamic_cast<LocalAchievements*>(API::achievements.get()), nullptr);
    EXPECT_EQ(API::highscores, nullptr);
    EXPECT_EQ(API::cloudSaves, nullptr);
    EXPECT_EQ(registrations, 1);

    // The offline holder is not signed in, so logging out again changes nothing.
    const auto offline = API::api;
    flow.logoutFromAPI();
    EXPECT_EQ(API::api, offline);
}

// Covers both reasons to do nothing: no service at all, and a service whose `isLoggedIn` is false.
// In neither case may registration run.
TEST_F(LogoutTest, AnEmptyOrSignedOutHolderIsLeftAlone) {
    flow.logoutFromAPI();
    EXPECT_EQ(API::api, nullptr);
    API::api = api;
    flow.logoutFromAPI();
    EXPECT_EQ(API::api, api);
    EXPECT_EQ(registrations, 0);
}

/// The whole sign-in as the game runs it, over the Google services and the fake extensions.
class GoogleSignInTest : public ::testing::Test {
protected:
    void SetUp() override {
        API::reset();
        platform::Trace::setSink([](std::string_view) {});
    }
    void TearDown() override {
        API::reset();
        platform::Trace::reset();
    }

    LoginServices google() { return {googleAPI, googleAchievements, googleHighscores}; }

    ManualTime time;
    // Declared before the services, so the fakes are in place when the services are built and go
    // only after them.
    FakeNativeExtensions native;
    std::shared_ptr<GoogleAPI> googleAPI = std::make_shared<GoogleAPI>();
    std::shared_ptr<GoogleAchievements> googleAchievements = std::make_shared<GoogleAchievements>();
    std::shared_ptr<GoogleHighscores> googleHighscores = std::make_shared<GoogleHighscores>();
    // Registers the same ID that the fake load reports, which is how a loaded entry finds its
    // record by name afterwards.
    LoginFlow flow{[this] {
        googleAchievements->addAchievement("norm7", "ID_NORM_7");
    }};
    Answers answers;
};

TEST_F(GoogleSignInTest, ASilentSignInAnswersTrueAfterConnectingLoadingAndFilling) {
    native.signIn->silentOutcome = FakeSignIn::Outcome::Succeed;
    native.games->loadResult->achievements = {{"ID_NORM_7", 0, 0, 0, 0}};
    ASSERT_TRUE(flow.tryLogin(answers.callback(time), google()));
    time.advance(1999);
    EXPECT_TRUE(googleAPI->isLoggedIn) << "signed in before the answer";
    EXPECT_TRUE(answers.got.empty()) << "the service waits 2000 ms after connecting";
    // Brings the clock to 2099: the 2000 ms wait plus some room for the short delays of connecting
    // and loading.
    time.advance(100);
    ASSERT_EQ(answers.got.size(), 1u);
    EXPECT_TRUE(answers.got[0].first);
    EXPECT_EQ(API::api, googleAPI);
    EXPECT_EQ(API::achievements, googleAchievements);
    EXPECT_EQ(API::highscores, googleHighscores);
    EXPECT_EQ(googleAchievements->getByName("norm7")->progress, 1);
    EXPECT_EQ(native.games->loads, std::vector<bool>{true}) << "a forced reload";
}

TEST_F(GoogleSignInTest, AFailedSignInAnswersFalseAfterOneSecond) {
    ASSERT_TRUE(flow.tryLogin(answers.callback(time), google()));
    time.advance(3000);
    ASSERT_EQ(answers.got.size(), 1u);
    EXPECT_FALSE(answers.got[0].first);
    // The service holds a failure back for 1000 ms; the 10 ms above that leave room for the silent
    // and the interactive attempt before it.
    EXPECT_GE(answers.got[0].second, 1000);
    EXPECT_LE(answers.got[0].second, 1010);
    EXPECT_EQ(native.signIn->interactiveCalls, 1) << "interactive after the silent one failed";
    EXPECT_EQ(API::api, nullptr);
}

// The achievements service stays silent on this status, reporting neither success nor failure, so
// only the flow's own load time-out can end the request. The load starts shortly after 2000 and
// the clock goes to 12100, past its 10000 ms.
TEST_F(GoogleSignInTest, ALoadWithAnUnknownStatusIsAnsweredByTheTimeOut) {
    native.signIn->silentOutcome = FakeSignIn::Outcome::Succeed;
    native.games->loadResult->status = 3;
    ASSERT_TRUE(flow.tryLogin(answers.callback(time), google()));
    time.advance(2100);
    EXPECT_TRUE(answers.got.empty());
    time.advance(LoginFlow::DEFAULT_TIMEOUT_MS);
    ASSERT_EQ(answers.got.size(), 1u);
    EXPECT_FALSE(answers.got[0].first);
    EXPECT_EQ(API::api, nullptr);
}

TEST_F(GoogleSignInTest, OnTheDesktopStandInTheSignInFailsAfterOneSecond) {
    platform::native::NativeExtensions::reset();
    LoginServices desktop{std::make_shared<GoogleAPI>(), std::make_shared<GoogleAchievements>(),
                          nullptr};
    ASSERT_TRUE(flow.tryLogin(answers.callback(time), desktop));
    time.advance(3000);
    ASSERT_EQ(answers.got.size(), 1u);
    EXPECT_FALSE(answers.got[0].first);
    EXPECT_LE(answers.got[0].second, 1010);
}

TEST_F(GoogleSignInTest, ASecondSignInOfASignedInServiceAnswersInsideTheCallThenLoads) {
    native.signIn->account = "player";
    ASSERT_TRUE(flow.tryLogin([](bool) {}, google()));
    // Lets the first request finish, load included; otherwise the second `tryLogin` would be
    // refused as still pending.
    time.advance(2100);
    ASSERT_TRUE(googleAPI->isLoggedIn);

    ASSERT_TRUE(flow.tryLogin(answers.callback(time), google()));
    EXPECT_TRUE(answers.got.empty()) << "the achievements load still answers later";
    // A signed-in service skips the 2000 ms wait after connecting, so only the short delay of the
    // load remains.
    time.advance(20);
    ASSERT_EQ(answers.got.size(), 1u);
    EXPECT_TRUE(answers.got[0].first);
    // Registering the same name again appends a record and does not replace the old one, so two
    // sign-ins leave two.
    EXPECT_EQ(googleAchievements->achievementsList.size(), 2u) << "registered once per sign-in";
}

} // namespace
