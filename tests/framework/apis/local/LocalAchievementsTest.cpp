/*
 * Tests achievements kept in a local store: LocalAchievements writes progress to the store
 * "achievementsData" under the achievement's id, not its name, and reads it back on a load. The
 * fixture puts the store in a temporary folder and can drop the open stores, which separates what
 * reached the file from what is only in memory. Records change inside the call, whereas the load
 * and submit signals answer 10 ms later on the manual clock. The last test covers the sign-in of
 * LocalAPI, which fails within the call.
 */
#include "framework/apis/local/LocalAchievements.h"

#include "framework/apis/abstracts/achievements/AchievementPopupClassic.h"
#include "framework/apis/local/LocalAPI.h"
#include "platform/store/LocalStore.h"
#include "platform/trace/Trace.h"
#include "support/ManualTime.h"
#include "support/TempFolder.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using framework::apis::LocalAchievements;
using platform::LocalStore;

namespace {

class LocalAchievementsTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Trace::setSink([](std::string_view) {});
        LocalStore::setFolder(folder.path());
    }
    void TearDown() override {
        // Runs before the temporary folder is destroyed with the fixture, so the stores are let go
        // while their folder still exists.
        LocalStore::reset();
        platform::Trace::reset();
    }

    /// A fresh object with the game's kind of registry, listened to.
    std::unique_ptr<LocalAchievements> make() {
        auto achievements = std::make_unique<LocalAchievements>();
        achievements->addAchievement("norm7", "ID_NORM_7");
        achievements->addAchievement("norm14", "ID_NORM_14");
        // The signals belong to the new object but the vectors to the fixture, so two objects made
        // in one test answer into the same vectors.
        achievements->onLoadAchievements.add(platform::ListenerKey(this),
                                             [this](bool ok) { loaded.push_back(ok); });
        achievements->onSubmitAchievement.add(
            platform::ListenerKey(this),
            [this](const std::optional<std::string>& name) { submitted.push_back(name); });
        return achievements;
    }
    /// Forgets the open stores, so the next one is read back from its file.
    void reopenStores() {
        LocalStore::reset();
        LocalStore::setFolder(folder.path());
    }

    testing_support::TempFolder folder{"achievements"};
    testing_support::ManualTime time;
    std::vector<bool> loaded;
    std::vector<std::optional<std::string>> submitted;
};

TEST_F(LocalAchievementsTest, ALoadOfAnEmptyStoreAnswersTrueTenMillisecondsLater) {
    auto achievements = make();
    achievements->loadAchievements();
    time.advance(9);
    EXPECT_TRUE(loaded.empty());
    time.advance(1);
    // An empty store is a success, not a failure: the records simply stay at 0.
    EXPECT_EQ(loaded, std::vector<bool>{true});
    EXPECT_EQ(achievements->getByName("norm7")->progress, 0);
    EXPECT_FALSE(achievements->useAPIPopup);
    EXPECT_FALSE(achievements->useAPICollection);
}

TEST_F(LocalAchievementsTest, AnUnlockIsKeptInTheStoreUnderItsId) {
    auto achievements = make();
    achievements->submitAchievement("norm7", 1);
    EXPECT_TRUE(submitted.empty()) << "answered later";
    time.advance(10);
    EXPECT_EQ(submitted, std::vector<std::optional<std::string>>{"norm7"});

    // From here on, only a value that reached the file can pass the checks.
    reopenStores();
    const auto store = LocalStore::getLocal("achievementsData");
    ASSERT_NE(store->get("ID_NORM_7"), nullptr);
    EXPECT_EQ(store->get("ID_NORM_7")->number(), 1.0);

    auto again = make();
    // The load fills the records before it returns; just its signal waits for the clock. No clock
    // step is needed before the progress is read.
    again->loadAchievements();
    EXPECT_EQ(again->getByName("norm7")->progress, 1);
    EXPECT_EQ(again->getByName("norm14")->progress, 0);
}

TEST_F(LocalAchievementsTest, AnUnregisteredNameDoesNothingAndIsNeverAnswered) {
    auto achievements = make();
    // The signal is returned even when no record has this name, so a caller can add a listener
    // without checking first.
    auto& signal = achievements->submitAchievement("nobody", 1);
    EXPECT_EQ(&signal, &achievements->onSubmitAchievement);
    time.advance(20);
    EXPECT_TRUE(submitted.empty());
    EXPECT_EQ(LocalStore::getLocal("achievementsData")->get("nobody"), nullptr);
}

TEST_F(LocalAchievementsTest, StoredValuesAreTakenOnlyAsProgressBetweenZeroAndOne) {
    {
        // The flush puts the values into the file, and the block gives up this handle before the
        // stores are reopened.
        const auto store = LocalStore::getLocal("achievementsData");
        store->set("ID_NORM_7", std::string("lots"));
        store->set("ID_NORM_14", 7.5);
        ASSERT_TRUE(store->flush());
    }
    reopenStores();
    auto achievements = make();
    achievements->loadAchievements();
    // A string is no number and is ignored, which leaves 0. The 7.5 is a number and is cut down to
    // the upper bound of 1.
    EXPECT_EQ(achievements->getByName("norm7")->progress, 0);
    EXPECT_EQ(achievements->getByName("norm14")->progress, 1);
}

TEST_F(LocalAchievementsTest, ARecordWithoutAnIdIsNotStored) {
    auto achievements = make();
    // Registered without an id, the record has no key to be stored under. The unlock still counts
    // in memory and is still answered by its name.
    achievements->addAchievement("secret");
    achievements->submitAchievement("secret", 1);
    EXPECT_EQ(achievements->getByName("secret")->progress, 1);
    EXPECT_EQ(LocalStore::getLocal("achievementsData")->get(""), nullptr);
    time.advance(10);
    EXPECT_EQ(submitted, std::vector<std::optional<std::string>>{"secret"});
}

TEST_F(LocalAchievementsTest, AnUnlockShowsTheBannerWhenOneIsSet) {
    auto clip = std::make_shared<platform::classic::MovieClip>();
    clip->addFrame(nullptr, "norm7");
    auto achievements = make();
    achievements->popup = std::make_shared<framework::apis::AchievementPopupClassic>(
        clip, framework::apis::AchievementPopupClassic::TOP_LEFT);
    achievements->submitAchievement("norm7", 0.5);
    EXPECT_FALSE(achievements->popup->isDisplaying()) << "only a completed achievement";
    // The banner is up as soon as the submit returns, before the clock moves and the signal
    // answers.
    achievements->submitAchievement("norm7", 1);
    EXPECT_TRUE(achievements->popup->isDisplaying());
}

TEST(LocalAPITest, ASignInFailsInsideTheCall) {
    framework::apis::LocalAPI api;
    std::vector<bool> answers;
    // With no fixture object at hand, the address of the local vector serves as the listener's
    // key.
    api.onLogin.add(platform::ListenerKey(&answers), [&](bool ok) { answers.push_back(ok); });
    api.login();
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_FALSE(api.isLoggedIn);
}

} // namespace
