/*
 * Tests score submission and the leaderboard window of GoogleHighscores against a fake games
 * extension under a manual clock. A submit reaches the extension within the call, while its answer
 * comes with a later clock step and is collected by the fixture together with the trace lines. The
 * window test sends the closing signals itself instead of waiting for the clock.
 */
#include "framework/apis/google/GoogleHighscores.h"

#include "platform/trace/Trace.h"
#include "support/FakeNativeExtensions.h"
#include "support/ManualTime.h"

#include <vector>

#include <gtest/gtest.h>

using framework::apis::GoogleHighscores;
using platform::native::GamesExtension;
using platform::native::GamesStatus;

namespace {

class GoogleHighscoresTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink writes into a member of this fixture, so TearDown must reset it before the
        // fixture is gone.
        platform::Trace::setSink([this](std::string_view line) { traces.emplace_back(line); });
        highscores.onSubmitHighscore.add(platform::ListenerKey(this),
                                         [this](bool ok) { answers.push_back(ok); });
    }
    void TearDown() override { platform::Trace::reset(); }

    testing_support::ManualTime time;
    testing_support::FakeNativeExtensions native;
    GoogleHighscores highscores;
    std::vector<bool> answers;
    std::vector<std::string> traces;
};

TEST_F(GoogleHighscoresTest, ASubmitGoesAtOnceAndIsAnsweredLater) {
    auto& signal = highscores.submitHighscore(42, "qvMain");
    EXPECT_EQ(&signal, &highscores.onSubmitHighscore);
    ASSERT_EQ(native.games->scores.size(), 1u);
    const auto& sent = native.games->scores[0];
    EXPECT_EQ(sent.boardId, "qvMain");
    EXPECT_EQ(sent.score, 42);
    EXPECT_EQ(sent.tag, "");
    EXPECT_TRUE(sent.immediate);
    EXPECT_TRUE(answers.empty());
    time.advance(1);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(traces, std::vector<std::string>{"[GoogleHighscores.onSubmitScoreSucceeded]"});
}

TEST_F(GoogleHighscoresTest, EverySubmitInFlightIsAnswered) {
    // Both submits are out before the clock moves. Each gets its own false, and neither leaves a
    // listener on the extension's signal.
    native.games->scoreStatus = GamesStatus::FAILURE;
    highscores.submitHighscore(1, "qvMain");
    highscores.submitHighscore(2, "qvHard");
    time.advance(1);
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    EXPECT_EQ(traces.back(), "[GoogleHighscores.onSubmitScoreFailed]");
    EXPECT_EQ(native.games->scoreSubmitted.numListeners(), 0u);
}

TEST_F(GoogleHighscoresTest, ABoardWindowClosesOnDismissalOrFailure) {
    int opened = 0, closed = 0;
    highscores.onOpenLeaderboard.add(platform::ListenerKey(this), [&] { ++opened; });
    highscores.onCloseLeaderboard.add(platform::ListenerKey(this), [&] { ++closed; });
    // Each round ends the window with one signal and then sends both once more, so the ending
    // signal comes twice and the other one late. Two closings after two rounds show that a window
    // closes once, by whichever signal comes first.
    for (auto* ending : {&native.games->leaderboardDismissed, &native.games->leaderboardFailed}) {
        highscores.showHighscores("qvHard");
        ending->dispatch();
        native.games->leaderboardDismissed.dispatch();
        native.games->leaderboardFailed.dispatch();
    }
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(closed, 2);
    ASSERT_EQ(native.games->leaderboardWindows.size(), 2u);
    EXPECT_EQ(native.games->leaderboardWindows[0],
              std::make_pair(std::string("qvHard"), GamesExtension::TIME_SPAN_ALL_TIME));
    EXPECT_TRUE(highscores.usesNativeDisplay);
}

} // namespace
