/*
 * Exercises the base service classes directly, without a platform service behind them. It checks
 * how registered achievements are stored and looked up, that unimplemented operations throw an
 * error naming themselves, and under which conditions a completed achievement raises the banner.
 * The tests share no state.
 */
#include "framework/apis/abstracts/AbstractAchievements.h"

#include "framework/apis/abstracts/AbstractCloudSaves.h"
#include "framework/apis/abstracts/AbstractHighscores.h"
#include "framework/apis/abstracts/achievements/AchievementPopupClassic.h"

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

using namespace framework::apis;

namespace {

// The list keeps both records while the name and ID lookups are overwritten, so updates found
// through a lookup reach the newest one. The lookups hold addresses, so a record has to stay where
// it is once added.
TEST(AbstractAchievementsTest, RegisteringAgainKeepsBothRecordsAndRepointsTheLookups) {
    AbstractAchievements achievements;
    AchievementData& first = achievements.addAchievement("norm7", "ID_7");
    AchievementData& second = achievements.addAchievement("norm7", "ID_7");
    EXPECT_EQ(achievements.achievementsList.size(), 2u);
    EXPECT_EQ(achievements.getByName("norm7"), &second);
    EXPECT_EQ(achievements.achievementsIDsLookup.at("ID_7"), &second);
    EXPECT_NE(&first, &second);
    EXPECT_EQ(achievements.getByName("norm8"), nullptr);
    EXPECT_FALSE(second.isHidden);
    EXPECT_EQ(second.progress, 0);
    EXPECT_EQ(second.updateTimestamp, 0);
}

TEST(AbstractAchievementsTest, TheAbstractOperationsSayWhichTheyAre) {
    AbstractAchievements achievements;
    AbstractHighscores highscores;
    AbstractCloudSaves saves;
    // Turns the outcome into text, so an operation that fails to throw shows up as a mismatch with
    // "no error". Only `std::logic_error` is caught; another kind of exception would leave the
    // helper and fail the test.
    const auto message = [](auto&& call) {
        try {
            call();
        } catch (const std::logic_error& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message([&] { achievements.loadAchievements(); }),
              "[AbstractAchievements.loadAchievements] Abstract implementation");
    EXPECT_EQ(message([&] { achievements.submitAchievement(); }),
              "[AbstractAchievements.submitAchievement] Abstract implementation");
    EXPECT_EQ(message([&] { highscores.submitHighscore(); }),
              "[AbstractHighscores.submitHighscore] Abstract implementation");
    EXPECT_EQ(message([&] { saves.load(); }), "[AbstractCloudSaves.load] Abstract implementation");
    EXPECT_EQ(message([&] { saves.save(platform::amf3::Value()); }),
              "[AbstractCloudSaves.save] Abstract implementation");
}

TEST(AbstractAchievementsTest, TheBannerShowsOnlyACompletedRecordOfAServiceWithoutItsOwn) {
    struct Case {
        bool serviceHasBanner;
        double progress;
        bool withRecord;
        bool shown;
    };
    // The first row meets the conditions together and each other row breaks exactly one: progress
    // short of 1, a service with its own banner, or no record.
    const Case cases[] = {
        {false, 1, true, true},
        {false, 0.9, true, false},
        {true, 1, true, false},
        {false, 1, false, false},
    };
    for (const Case& c : cases) {
        auto clip = std::make_shared<platform::classic::MovieClip>();
        // The popup skips names that have no frame, so without this label even the first row would
        // show nothing.
        clip->addFrame(nullptr, "norm7");
        AbstractAchievements achievements;
        achievements.useAPIPopup = c.serviceHasBanner;
        achievements.popup =
            std::make_shared<AchievementPopupClassic>(clip, AchievementPopupClassic::TOP_LEFT);
        AchievementData& record = achievements.addAchievement("norm7", "ID_7");
        record.progress = c.progress;
        achievements.showAchievement(c.withRecord ? &record : nullptr);
        EXPECT_EQ(achievements.popup->isDisplaying(), c.shown)
            << c.serviceHasBanner << " " << c.progress << " " << c.withRecord;
    }
    AbstractAchievements withoutPopup;
    withoutPopup.showAchievement(&withoutPopup.addAchievement("norm7"));
}

} // namespace
