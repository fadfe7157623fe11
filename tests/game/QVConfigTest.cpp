/*
 * Checks which day achievements QVConfig submits for a given day and mode. The fixture fills a
 * recording service with twelve names and installs it in the static API::achievements; each test
 * then calls updateAchievements and compares the names recorded, in order. Tests write to that
 * static and to QVConfig's names, so the fixture resets both afterwards.
 */
#include "game/QVConfig.h"

#include "framework/apis/API.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

using framework::apis::API;
using game::QVConfig;

namespace {

/// Achievements that record what is submitted and answer nothing.
class RecordingAchievements : public framework::apis::AbstractAchievements {
public:
    std::vector<std::string> submitted;
    SubmitSignal& submitAchievement(const std::string& name, double progress) override {
        EXPECT_EQ(progress, 1);
        submitted.push_back(name);
        return onSubmitAchievement;
    }
};

class DayAchievements : public ::testing::Test {
protected:
    DayAchievements() {
        for (const char* mode : {"norm", "hard"}) {
            for (const int day : {7, 14, 21, 31, 45, 61}) {
                achievements->addAchievement(mode + std::to_string(day), "id");
            }
        }
        API::achievements = achievements;
    }
    ~DayAchievements() override {
        API::reset();
        QVConfig::reset();
    }

    std::shared_ptr<RecordingAchievements> achievements = std::make_shared<RecordingAchievements>();
};

using Names = std::vector<std::string>;

} // namespace

TEST_F(DayAchievements, EachThresholdBelowTheDayIsSubmittedInAscendingOrder) {
    struct Case {
        int day;
        bool isHard;
        Names expected;
    };
    const Case cases[] = {
        {1, false, {}},
        {7, false, {}}, // the day must be past the threshold
        {8, false, {"norm7"}},
        {22, false, {"norm7", "norm14", "norm21"}},
        {61, true, {"hard7", "hard14", "hard21", "hard31", "hard45"}},
        {62, true, {"hard7", "hard14", "hard21", "hard31", "hard45", "hard61"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        // One recorder serves the whole table, so names from the previous row must go first.
        achievements->submitted.clear();
        QVConfig::updateAchievements(c.day, c.isHard);
        EXPECT_EQ(achievements->submitted, c.expected);
    }
}

TEST_F(DayAchievements, AchievedAndUnknownNamesAreNotSubmitted) {
    achievements->getByName("norm7")->progress = 1;
    achievements->getByName("norm14")->progress = 0.5; // partly there is still open
    QVConfig::ACH_NORM_21 = "renamedAndUnregistered";
    // Day 40 is past 7, 14, 21 and 31. norm7 already stands at 1 and the renamed entry matches no
    // registered achievement, which leaves norm14 and norm31.
    QVConfig::updateAchievements(40, false);
    EXPECT_EQ(achievements->submitted, (Names{"norm14", "norm31"}));
}

TEST_F(DayAchievements, NothingHappensWithoutASignedInService) {
    // This drops only the static pointer. The fixture keeps its own, so the recorder can still be
    // read below.
    API::achievements.reset();
    QVConfig::updateAchievements(100, false);
    EXPECT_TRUE(achievements->submitted.empty());
}
