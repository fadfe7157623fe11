/*
 * Drives GoogleAchievements against a fake games extension and a clock moved by hand, so delays
 * and guard times are crossed in exact steps. The fixture registers three names, each with the id
 * "ID_" plus the name, and collects the answers of the load and submit signals in two vectors. A
 * test chooses what the fake replies, makes a call, moves the clock and compares the collected
 * answers, the unlocks the fake was asked for and the records. A test that expects an unlock to be
 * sent must first move the clock past the start guard.
 */
#include "framework/apis/google/GoogleAchievements.h"

#include "platform/trace/Trace.h"
#include "support/FakeNativeExtensions.h"
#include "support/ManualTime.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using framework::apis::AchievementData;
using framework::apis::GoogleAchievements;
using platform::native::AchievementUpdateResult;
using platform::native::GamesAchievement;
using platform::native::GamesStatus;

namespace {

// Members are built in the order they are declared, so the clock and the fake extension exist
// before the object under test and are destroyed after it.
class GoogleAchievementsTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Trace::setSink([](std::string_view) {});
        for (const char* name : {"norm7", "norm14", "hard7"}) {
            achievements.addAchievement(name, std::string("ID_") + name);
        }
        // Both listeners stay on for the whole test, so several answers to one signal append in
        // the order they arrive.
        achievements.onLoadAchievements.add(platform::ListenerKey(this),
                                            [this](bool ok) { loaded.push_back(ok); });
        achievements.onSubmitAchievement.add(
            platform::ListenerKey(this),
            [this](const std::optional<std::string>& name) { submitted.push_back(name); });
    }
    void TearDown() override { platform::Trace::reset(); }

    // Dereferences the lookup unchecked, so pass only names that SetUp registered. The reference
    // lets a test change the record as well as read it.
    AchievementData& record(const char* name) { return *achievements.getByName(name); }
    /// Moves past the unlock guard that counts from the app's start.
    void pastStartGuard() { time.advanceTo(GoogleAchievements::UNLOCK_GUARD_MS + 1); }

    testing_support::ManualTime time;
    testing_support::FakeNativeExtensions native;
    GoogleAchievements achievements;
    std::vector<bool> loaded;
    std::vector<std::optional<std::string>> submitted;
};

TEST_F(GoogleAchievementsTest, ALoadSetsEachRegisteredRecordByItsReportedState) {
    // Half progress is neither locked nor unlocked, so it shows whether the unknown state 7 below
    // overwrote it with 0 or 1.
    record("hard7").progress = 0.5;
    // The last entry belongs to no registered name. It must be passed over without spoiling the
    // load, which still answers true.
    native.games->loadResult->achievements = {
        {"ID_norm7", GamesAchievement::STATE_UNLOCKED, GamesAchievement::TYPE_STANDARD, 0, 0},
        {"ID_norm14", GamesAchievement::STATE_HIDDEN, GamesAchievement::TYPE_STANDARD, 0, 0},
        {"ID_hard7", 7, GamesAchievement::TYPE_STANDARD, 0, 0},
        {"ID_unknown", GamesAchievement::STATE_UNLOCKED, GamesAchievement::TYPE_STANDARD, 0, 0},
    };
    achievements.loadAchievements();
    // 9 ms falls just short of the delay. The 2 ms after the check take the clock to 11, which
    // covers both the request and the fake's answer.
    time.advance(9);
    EXPECT_TRUE(native.games->loads.empty()) << "asked 10 ms after the call";
    time.advance(2);
    EXPECT_EQ(loaded, std::vector<bool>{true});
    EXPECT_EQ(record("norm7").progress, 1);
    EXPECT_FALSE(record("norm7").isHidden);
    EXPECT_TRUE(record("norm14").isHidden);
    EXPECT_EQ(record("hard7").progress, 0.5) << "an unknown state changes nothing";
}

TEST_F(GoogleAchievementsTest, IncrementalAchievementsTakeTheirShareOfSteps) {
    // Progress is current steps divided by total steps: 3 of 10 gives 0.3. The unlocked entry has
    // the same 3 of 10 and yet reads 1, so the state goes before the steps. A total of 0 leaves
    // the progress at 0.
    native.games->loadResult->achievements = {
        {"ID_norm7", GamesAchievement::STATE_REVEALED, GamesAchievement::TYPE_INCREMENTAL, 3, 10},
        {"ID_norm14", GamesAchievement::STATE_UNLOCKED, GamesAchievement::TYPE_INCREMENTAL, 3, 10},
        {"ID_hard7", GamesAchievement::STATE_REVEALED, GamesAchievement::TYPE_INCREMENTAL, 3, 0},
    };
    achievements.loadAchievements();
    time.advance(11);
    EXPECT_DOUBLE_EQ(record("norm7").progress, 0.3);
    EXPECT_EQ(record("norm14").progress, 1);
    EXPECT_EQ(record("hard7").progress, 0) << "no steps: no share, and no division by zero";
}

TEST_F(GoogleAchievementsTest, AFailedLoadAnswersFalseAndAnUnknownStatusNotAtAll) {
    const struct {
        int status;
        std::vector<bool> answers;
    } cases[] = {{GamesStatus::FAILURE, {false}}, {3, {}}, {-2, {}}};
    // One object serves all three cases, so a listener left over from one would answer again in
    // the next. The count of 0 holds for the unknown statuses too: they give no answer, but still
    // end the wait.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        loaded.clear();
        native.games->loadResult->status = c.status;
        achievements.loadAchievements();
        time.advance(11);
        EXPECT_EQ(loaded, c.answers);
        EXPECT_EQ(native.games->achievementsLoaded.numListeners(), 0u);
    }
}

TEST_F(GoogleAchievementsTest, EveryLoadInFlightIsAnswered) {
    // Both loads are under way before the clock moves. The second must neither replace the first
    // nor share a single answer with it.
    achievements.loadAchievements();
    achievements.loadAchievements();
    time.advance(11);
    EXPECT_EQ(loaded, (std::vector<bool>{true, true}));
    EXPECT_EQ(native.games->achievementsLoaded.numListeners(), 0u);
}

TEST_F(GoogleAchievementsTest, NothingIsSentDuringTheFirstTenSecondsOrForPartialProgress) {
    // The guard includes its last millisecond: a submit at 0 and one at exactly UNLOCK_GUARD_MS
    // both send nothing.
    achievements.submitAchievement("norm7", 1);
    time.advanceTo(GoogleAchievements::UNLOCK_GUARD_MS);
    achievements.submitAchievement("norm7", 1);
    // The guard is over from here on, so the next two calls are stopped for other reasons: a
    // progress below 1, and a name without a record.
    time.advance(1);
    achievements.submitAchievement("norm7", 0.5);
    achievements.submitAchievement("nobody", 1);
    time.advance(20);
    EXPECT_TRUE(native.games->unlocks.empty());
    EXPECT_TRUE(submitted.empty()) << "a submission that sends nothing is never answered";
}

TEST_F(GoogleAchievementsTest, AConfirmedUnlockReadsOneAndAnswersItsName) {
    pastStartGuard();
    auto& signal = achievements.submitAchievement("norm7", 1);
    EXPECT_EQ(&signal, &achievements.onSubmitAchievement);
    // The stamp is set inside the call, before the request goes out about 10 ms later. A second
    // submit in that gap therefore already finds it.
    EXPECT_EQ(record("norm7").updateTimestamp, time.now());
    time.advance(9);
    EXPECT_TRUE(native.games->unlocks.empty());
    time.advance(2);
    EXPECT_EQ(native.games->unlocks, std::vector<std::string>{"ID_norm7"});
    // The extension reports the id, while listeners get the registered name, so the answer has
    // been mapped back.
    EXPECT_EQ(submitted, std::vector<std::optional<std::string>>{"norm7"});
    EXPECT_EQ(record("norm7").progress, 1);
    EXPECT_EQ(record("norm7").updateTimestamp, 0);

    // The stamp is 0 again and the clock stands at 10,012 ms, so the guard no longer holds this
    // call back. What stops it is the recorded progress of 1.
    achievements.submitAchievement("norm7", 1);
    time.advance(GoogleAchievements::UNLOCK_GUARD_MS + 20);
    EXPECT_EQ(native.games->unlocks.size(), 1u) << "an unlocked achievement is not sent again";
}

TEST_F(GoogleAchievementsTest, AnUnansweredUnlockIsSentAgainOnlyAfterItsGuardTime) {
    pastStartGuard();
    // Without a status the fake notes the unlock but never answers it, so the record keeps its
    // stamp.
    native.games->unlockStatus.reset();
    achievements.submitAchievement("norm7", 1);
    time.advance(5000);
    // The first submit stamped the record at 10,001 ms. This one, 5,000 ms later, is dropped and
    // not put off, as the count is still 1 when the stamp is 10,000 ms old. One millisecond more
    // and the third submit is sent.
    achievements.submitAchievement("norm7", 1);
    time.advance(5000);
    EXPECT_EQ(native.games->unlocks.size(), 1u);
    time.advance(1);
    achievements.submitAchievement("norm7", 1);
    time.advance(11);
    EXPECT_EQ(native.games->unlocks.size(), 2u);
}

TEST_F(GoogleAchievementsTest, AFailedUnlockClearsItsStampSoTheNextSubmitSendsAgain) {
    pastStartGuard();
    native.games->unlockStatus = GamesStatus::FAILURE;
    achievements.submitAchievement("norm7", 1);
    time.advance(11);
    // A failure is answered with no name at all, so a listener cannot tell from it which
    // achievement failed.
    EXPECT_EQ(submitted, std::vector<std::optional<std::string>>{std::nullopt});
    EXPECT_EQ(record("norm7").updateTimestamp, 0);
    EXPECT_EQ(record("norm7").progress, 0);
    achievements.submitAchievement("norm7", 1);
    time.advance(11);
    EXPECT_EQ(native.games->unlocks.size(), 2u);
}

TEST_F(GoogleAchievementsTest, EveryUnlockInFlightIsRecorded) {
    pastStartGuard();
    // The fake stays silent so that the test can send the answers itself, in an order of its
    // choice.
    native.games->unlockStatus.reset();
    achievements.submitAchievement("norm7", 1);
    achievements.submitAchievement("norm14", 1);
    time.advance(11);
    ASSERT_EQ(native.games->unlocks.size(), 2u);
    // Answers in another order, and one for an id nobody sent.
    native.games->achievementUpdated.dispatch(AchievementUpdateResult{0, "ID_unknown"});
    // Each answer is matched to its record by id, so norm14 is confirmed first although it was
    // submitted second. The stray id before it must not be taken for either of the two waiting
    // unlocks.
    native.games->achievementUpdated.dispatch(AchievementUpdateResult{0, "ID_norm14"});
    native.games->achievementUpdated.dispatch(AchievementUpdateResult{0, "ID_norm7"});
    EXPECT_EQ(record("norm7").progress, 1);
    EXPECT_EQ(record("norm14").progress, 1);
    EXPECT_EQ(submitted, (std::vector<std::optional<std::string>>{"norm14", "norm7"}));
    EXPECT_EQ(native.games->achievementUpdated.numListeners(), 0u);
}

TEST_F(GoogleAchievementsTest, TheServicesOwnBannerMeansNoneOfOurs) {
    EXPECT_TRUE(achievements.useAPIPopup);
    EXPECT_TRUE(achievements.useAPICollection);
}

TEST_F(GoogleAchievementsTest, TheAchievementsWindowOpensAndClosesOnDismissal) {
    int opened = 0, closed = 0;
    achievements.onOpenAchievements.add(platform::ListenerKey(this), [&] { ++opened; });
    achievements.onCloseAchievements.add(platform::ListenerKey(this), [&] { ++closed; });
    // Opening is reported within the call; the clock is not moved in this test.
    achievements.showAchievements();
    EXPECT_EQ(native.games->achievementWindows, 1);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(closed, 0);
    // The second dismissal has no newly opened window behind it and must not be reported, so
    // closed stays at 1.
    native.games->achievementsWindowDismissed.dispatch();
    native.games->achievementsWindowDismissed.dispatch();
    EXPECT_EQ(closed, 1);
}

} // namespace
