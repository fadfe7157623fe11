// What the random player found, each as the few steps that show it.

#include "game/screens/GameplayFixture.h"
#include "game/screens/RunInvariants.h"

using game::GameData;
using game::GameplayScreen;
using screentest::GameplayFixture;

namespace {

class MonkeyFindingsTest : public GameplayFixture {
protected:
    screentest::RunInvariants invariants;
};

} // namespace

TEST_F(MonkeyFindingsTest, AMarcherDraggedDuringTheFadeAfterAWrongMarchIsNotCounted) {
    start();
    GameData::gamesPlayed.setValue(1);
    resumeRunAt(1, GameData::MODE_NORMAL);
    ASSERT_TRUE(waitForPage(GameplayScreen::PAGE_GAME, 3000));
    wait(1600);   // the band has walked on
    marchWrong(); // without a whistle: the run ends as the page fades out
    ASSERT_EQ(currentPage(), GameplayScreen::PAGE_FAILURE);
    ASSERT_EQ(GameData::currentMode.value(), GameData::MODE_NONE);
    dragSlot(0, 1);
    EXPECT_EQ(GameData::currentMoves.value(), 0);
    EXPECT_EQ(GameData::currentOrder, nullptr);
    EXPECT_EQ(invariants.checkStoredRun(), "");
    ASSERT_TRUE(waitForPage(GameplayScreen::PAGE_END, 6000));
    stop();
    start();
    EXPECT_EQ(GameData::currentMode.value(), GameData::MODE_NONE);
    EXPECT_EQ(GameData::currentMoves.value(), 0);
}
