#include "game/QVConfig.h"

#include "framework/apis/API.h"
#include "framework/apis/abstracts/AbstractAchievements.h"

#include <gtest/gtest.h>

using framework::apis::API;
using game::QVConfig;

namespace {

/// Records what is submitted, in order.
class RecordingAchievements : public framework::apis::AbstractAchievements {
public:
    SubmitSignal& submitAchievement(const std::string& name, double progress) override {
        submitted.push_back(name);
        EXPECT_EQ(progress, 1);
        return onSubmitAchievement;
    }
    std::vector<std::string> submitted;
};

class QVConfigTest : public ::testing::Test {
protected:
    QVConfigTest() {
        for (const char* mode : {"norm", "hard"}) {
            for (const char* day : {"7", "14", "21", "31", "45", "61"}) {
                achievements->addAchievement(std::string(mode) + day);
            }
        }
    }
    ~QVConfigTest() override { API::reset(); }

    std::shared_ptr<RecordingAchievements> achievements = std::make_shared<RecordingAchievements>();
};

} // namespace

TEST_F(QVConfigTest, ADayPastAThresholdSubmitsEveryOpenAchievementOfItsMode) {
    QVConfig::updateAchievements(62, true); // not signed in: nothing
    EXPECT_TRUE(achievements->submitted.empty());

    API::achievements = achievements;
    const struct {
        std::int32_t day;
        bool hard;
        std::vector<std::string> submitted;
    } cases[] = {
        {7, false, {}},
        {8, false, {"norm7"}},
        {15, false, {"norm7", "norm14"}},
        {62, true, {"hard7", "hard14", "hard21", "hard31", "hard45", "hard61"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.day);
        achievements->submitted.clear();
        QVConfig::updateAchievements(c.day, c.hard);
        EXPECT_EQ(achievements->submitted, c.submitted);
    }
}

TEST_F(QVConfigTest, AchievedAndUnknownNamesAreNotSubmitted) {
    API::achievements = achievements;
    achievements->getByName("norm7")->progress = 1;
    QVConfig::ACH_NORM_14 = "renamed";
    QVConfig::updateAchievements(22, false);
    QVConfig::ACH_NORM_14 = "norm14";
    EXPECT_EQ(achievements->submitted, (std::vector<std::string>{"norm21"}));
}
