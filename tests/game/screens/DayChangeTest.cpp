#include "framework/kine/player/KinePlayer.h"
#include "game/game/PuzzlePicker.h"
#include "game/logic/ByteWriter.h"
#include "game/screens/GameplayFixture.h"
#include "platform/jobs/RunningJobs.h"

#include <vector>

using game::GameData;
using game::GameplayScreen;
using game::PuzzlePicker;
using screentest::GameplayFixture;

namespace {

/// The day's pick runs off the frame: at a resume and while the band walks off.
class DayChangeTest : public GameplayFixture {
protected:
    /// A run closed on normal day 14 after its day 13 was solved.
    void resumeBetweenDays() {
        start();
        GameData::gamesPlayed.setValue(1);
        GameData::currentMode.setValue(GameData::MODE_NORMAL);
        GameData::currentScore.setValue(14);
        GameData::currentPuzzle = nullptr;
        GameData::currentOrder = nullptr;
        GameData::save();
        stop();
        start();
    }

    double bandX() { return band().player().graphic().x; }

    static std::vector<std::uint8_t> puzzleBytes() {
        game::logic::ByteWriter writer;
        PuzzlePicker::results()->writeToBytes(writer);
        return writer.take();
    }
};

} // namespace

TEST_F(DayChangeTest, ARunLeftBetweenTwoDaysResumesWithANewPuzzleSavedAtOnce) {
    resumeBetweenDays();
    EXPECT_TRUE(screen().graphic.visible);
    EXPECT_EQ(currentPage(), GameplayScreen::PAGE_GAME);
    ASSERT_TRUE(PuzzlePicker::results());
    EXPECT_EQ(PuzzlePicker::animalsNum(), 4);
    EXPECT_EQ(PuzzlePicker::results()->ruleSet.size(), 4u);
    EXPECT_EQ(GameData::currentPuzzle, PuzzlePicker::results());
    ASSERT_TRUE(waitForPage(GameplayScreen::PAGE_GAME, 3000));
    wait(2000); // the band has walked on
    EXPECT_TRUE(drag().enabled());

    const auto picked = puzzleBytes();
    stop();
    start();
    EXPECT_EQ(puzzleBytes(), picked) << "the pick was saved, and the restart continues it";
}

TEST_F(DayChangeTest, ALatePickKeepsTheBandOffStageUntilItArrives) {
    resumeBetweenDays();
    ASSERT_TRUE(waitForPage(GameplayScreen::PAGE_GAME, 3000));
    wait(2000);
    // A negative day keeps the level of four marchers and four clues and
    // never allows inverted clues: the generator spends every attempt
    // before it is asked again, far longer than the frames below take.
    GameData::currentScore.setValue(-2);
    viewAllClues();
    solve();
    host.setWaitsForJobs(false);
    const auto solved = PuzzlePicker::results();
    march();
    ASSERT_EQ(currentPage(), GameplayScreen::PAGE_SUCCESS);
    host.clock().advance(2100); // the whole walk-off in one frame
    host.turn();
    ASSERT_EQ(bandX(), 1600) << "the band has walked off";
    for (int frame = 0; frame < 30; ++frame) {
        wait(16);
        ASSERT_EQ(PuzzlePicker::results(), solved) << "the pick came too soon to test";
        EXPECT_EQ(currentPage(), GameplayScreen::PAGE_SUCCESS);
        EXPECT_EQ(bandX(), 1600) << "waiting off-stage";
    }
    platform::jobs::RunningJobs::waitUntilNone();
    wait(16);
    EXPECT_NE(PuzzlePicker::results(), solved);
    EXPECT_EQ(GameData::currentPuzzle, PuzzlePicker::results());
    EXPECT_LT(bandX(), -600) << "the new band walks on from off-stage";
    ASSERT_TRUE(waitForPage(GameplayScreen::PAGE_GAME, 3000));
    EXPECT_EQ(PuzzlePicker::results()->ruleSet.size(), 4u);
}
