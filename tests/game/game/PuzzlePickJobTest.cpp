#include "game/game/PuzzlePickJob.h"

#include "game/game/GameData.h"
#include "game/game/PuzzlePicker.h"
#include "game/logic/ByteWriter.h"
#include "platform/jobs/RunningJobs.h"
#include "platform/random/Random.h"
#include "platform/time/Time.h"
#include "platform/trace/Trace.h"

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using game::GameData;
using game::PuzzlePicker;
using game::PuzzlePickJob;
using platform::jobs::RunningJobs;

namespace {

class PuzzlePickJobTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Time::useClock(std::make_shared<platform::ManualClock>());
        platform::Trace::setSink([this](std::string_view line) { traces.emplace_back(line); });
        PuzzlePicker::reset();
        GameData::reset();
        GameData::clearPuzzle();
        GameData::currentMode.setValue(GameData::MODE_NORMAL);
    }
    void TearDown() override {
        job.reset();
        PuzzlePicker::reset();
        GameData::reset();
        platform::Time::reset();
        platform::Trace::reset();
    }

    /// Asks for the pick and lets turns pass, the worker done before each,
    /// until it is there; the number of calls of `done`.
    int pickAndWait() {
        int calls = 0;
        job->whenPicked([&calls] { ++calls; });
        for (int turn = 0; turn < 3 && calls == 0; ++turn) {
            RunningJobs::waitUntilNone();
            platform::Time::runDue();
        }
        return calls;
    }

    /// The run's puzzle as its record, and its arrangement.
    static std::vector<std::uint8_t> pickedBytes() {
        game::logic::ByteWriter writer;
        GameData::currentPuzzle->writeToBytes(writer);
        std::vector<std::uint8_t> bytes = writer.take();
        for (const std::int32_t id : *GameData::currentOrder) {
            bytes.push_back(static_cast<std::uint8_t>(id));
        }
        return bytes;
    }

    std::optional<PuzzlePickJob> job{std::in_place};
    std::vector<std::string> traces;
};

TEST_F(PuzzlePickJobTest, APickComesBackOnTheGameThreadAsTheRunsOwnAndRepeatsWithTheSeed) {
    std::vector<std::vector<std::uint8_t>> picks;
    for (int run = 0; run < 2; ++run) {
        platform::Random::shared().seed(5);
        PuzzlePicker::resetLevel();
        GameData::clearPuzzle();
        GameData::currentScore.setValue(7);
        job->start();
        // The worker's stream is its own: the shared one gave only its seed.
        platform::Random expected(5);
        expected.next();
        EXPECT_EQ(platform::Random::shared().next(), expected.next());
        EXPECT_FALSE(GameData::currentPuzzle) << "nothing is taken before it is asked for";

        ASSERT_EQ(pickAndWait(), 1);
        ASSERT_TRUE(GameData::currentPuzzle);
        EXPECT_EQ(GameData::currentPuzzle, PuzzlePicker::results());
        EXPECT_EQ(GameData::currentOrder, PuzzlePicker::order());
        EXPECT_EQ(PuzzlePicker::animalsNum(), 4);
        EXPECT_EQ(GameData::currentPuzzle->ruleSet.size(), 3u);
        EXPECT_FALSE(job->pending());
        picks.push_back(pickedBytes());
    }
    EXPECT_EQ(picks[0], picks[1]);
    EXPECT_EQ(traces[0], "Pick next puzzle");
}

TEST_F(PuzzlePickJobTest, EachPickOfOneLevelDrawsAfresh) {
    // Every day of one level: the worker's stream takes a new seed from the
    // shared one each time, so the days do not replay one puzzle and order.
    platform::Random::shared().seed(5);
    // Kept as text: a set of byte vectors trips a false -Wstringop-overread in gcc 12 at -O3.
    std::set<std::string> picks;
    for (int day = 0; day < 4; ++day) {
        PuzzlePicker::resetLevel();
        GameData::clearPuzzle();
        GameData::currentScore.setValue(7);
        ASSERT_EQ(pickAndWait(), 1);
        EXPECT_EQ(PuzzlePicker::animalsNum(), 4);
        const std::vector<std::uint8_t> bytes = pickedBytes();
        picks.emplace(bytes.begin(), bytes.end());
    }
    EXPECT_EQ(picks.size(), 4u);
}

TEST_F(PuzzlePickJobTest, APickStartedForAnotherLevelIsDroppedForANewOne) {
    GameData::currentScore.setValue(1);
    job->start();
    GameData::currentScore.setValue(7);
    ASSERT_EQ(pickAndWait(), 1);
    EXPECT_EQ(GameData::currentPuzzle->elementSet.size(), 4u);
    EXPECT_EQ(PuzzlePicker::animalsNum(), 4);
}

TEST_F(PuzzlePickJobTest, AJobStillPickingStopsWhenItGoesAndNeverAnswers) {
    // A negative day keeps the level of four marchers and four clues and
    // never allows inverted clues: the generator hardly ever finds one, and
    // with this many attempts the pick runs until it is stopped.
    PuzzlePicker::setGeneratorAttempts(200);
    GameData::currentScore.setValue(14);
    PuzzlePicker::pickNextPuzzle();
    GameData::currentScore.setValue(-1);
    PuzzlePicker::setGeneratorAttempts(1000000000);
    bool answered = false;
    job->whenPicked([&answered] { answered = true; });
    EXPECT_TRUE(job->pending());
    job.reset();
    EXPECT_EQ(RunningJobs::count(), 0u);
    platform::Time::runDue();
    EXPECT_FALSE(answered);
}

} // namespace
