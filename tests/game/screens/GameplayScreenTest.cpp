#include "game/screens/GameplayFixture.h"

using game::GameData;
using game::GameplayScreen;
using screentest::GameplayFixture;

namespace {

class GameplayScreenTest : public GameplayFixture {};

} // namespace

TEST_F(GameplayScreenTest, AFirstStartOpensTheTitleWithTheDayOneBandInPlace) {
    start();
    EXPECT_EQ(currentPage(), GameplayScreen::PAGE_TITLE);
    EXPECT_EQ(page().getCurrentFrame(), GameplayScreen::PAGE_TITLE);
    EXPECT_FALSE(page().getVisible("hardBtn"));
    EXPECT_TRUE(page().getVisible("hardLockedBtn"));
    EXPECT_FALSE(page().getVisible("normalBest"));
    EXPECT_EQ(band().player().getCurrentFrame(), game::PuzzlePicker::animalsNum() - 2);
    EXPECT_EQ(framework::Audio::music()->currentLongAudioID(), game::QVMusic::LOOP);
    EXPECT_EQ(GameData::currentMode.value(), GameData::MODE_NONE);
}
