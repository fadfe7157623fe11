// Which effects and music the gameplay screen plays, heard through a
// recording sound output while the real game runs on the host.
#include "game/audio/QVMusic.h"
#include "game/audio/QVSfx.h"
#include "game/screens/GameplayFixture.h"

using game::GameData;
using game::GameplayScreen;
using game::QVMusic;
using game::QVSfx;
using screentest::GameplayFixture;

namespace {

class GameplaySoundTest : public GameplayFixture {};

using Names = std::vector<std::string>;

} // namespace

TEST_F(GameplaySoundTest, AHandledTapClicksAndATapDuringAFadeIsSilent) {
    start();
    EXPECT_EQ(timesPlayed(music(QVMusic::LOOP)), 1);
    clearSounds();
    tapArea(530, 250, 100, 100); // info, a direct switch
    tapArea(530, 250, 100, 100); // back to the title
    EXPECT_EQ(soundsPlayed(), (Names{sfx(QVSfx::MENU_CLICK), sfx(QVSfx::MENU_CLICK)}))
        << "the music plays on across the two";
    clearSounds();
    tap(0, 500); // no button there
    EXPECT_EQ(soundsPlayed(), Names{});
    pressPlay();
    ASSERT_TRUE(screen().isSwitchingPage());
    tapArea(530, 250, 100, 100);
    EXPECT_EQ(soundsPlayed(), Names{sfx(QVSfx::MENU_CLICK)});
}

TEST_F(GameplaySoundTest, TheWhistleButtonIsSilentWithoutAWhistle) {
    start();
    resumeRunAt(2, GameData::MODE_NORMAL);
    ASSERT_TRUE(waitForPage(GameplayScreen::PAGE_GAME, 3000));
    wait(2000);
    clearSounds();
    tapArea(170, 220, 130, 130);
    EXPECT_EQ(soundsPlayed(), Names{});
    EXPECT_FALSE(screen().showingPopup());

    GameData::currentWhistles.setValue(1);
    resumeRunAt(2, GameData::MODE_NORMAL);
    ASSERT_TRUE(waitForPage(GameplayScreen::PAGE_GAME, 3000));
    wait(2000);
    clearSounds();
    tapArea(170, 220, 130, 130);
    EXPECT_EQ(soundsPlayed(), Names{sfx(QVSfx::MENU_CLICK)});
    EXPECT_EQ(page().getCurrentFrame("allClues"), 3);
}

TEST_F(GameplaySoundTest, TheFeedScrollSoundsOnlyWhenSwiped) {
    start();
    playToGamePage();
    clearSounds();
    tapArea(315, -340, 300, 205);
    tapArea(-615, -340, 300, 205);
    wait(1000);
    EXPECT_EQ(soundsPlayed(), (Names{sfx(QVSfx::MENU_CLICK), sfx(QVSfx::MENU_CLICK)}));
    clearSounds();
    // Dragged past half a slot, the strip wraps to the next clue.
    host.press(300, -250);
    wait(16);
    for (int x = 250; x >= -150; x -= 50) {
        host.move(x, -250);
        wait(16);
    }
    host.release(-150, -250);
    wait(1000);
    EXPECT_EQ(soundsPlayed(), Names{sfx(QVSfx::SCROLL_SOCIAL)});
}

TEST_F(GameplaySoundTest, DragsMarchesAndTheirOutcomesSoundTheirEffects) {
    start();
    playToGamePage();
    viewAllClues();
    clearSounds();
    solve();
    // Each drag picks a marcher up, carries it in a loop and puts it down.
    const long drags = GameData::currentMoves.value();
    ASSERT_GT(drags, 0);
    const Names played = soundsPlayed();
    EXPECT_EQ(Names(played.begin(), played.begin() + 3),
              (Names{sfx(QVSfx::ANIMAL_BEING_PICKED_UP), sfx(QVSfx::ANIMAL_BEING_CARRIED),
                     sfx(QVSfx::ANIMAL_BEING_PUT_DOWN)}));
    EXPECT_EQ(played.size(), static_cast<std::size_t>(3 * drags));
    EXPECT_EQ(timesPlayed(sfx(QVSfx::ANIMAL_BEING_CARRIED)), drags);
    EXPECT_FALSE(framework::Audio::sfx()->isPlayingLongAudio());
    clearSounds();
    march();
    ASSERT_EQ(currentPage(), GameplayScreen::PAGE_SUCCESS);
    EXPECT_EQ(timesPlayed(sfx(QVSfx::CHEER)), 1);
    ASSERT_EQ(GameData::currentWhistles.value(), 1);
    EXPECT_EQ(timesPlayed(sfx(QVSfx::BONUS_EARNED)), 0) << "not before the whistle lands";
    ASSERT_TRUE(waitForPage(GameplayScreen::PAGE_GAME, 5000));
    EXPECT_EQ(timesPlayed(sfx(QVSfx::BONUS_EARNED)), 1);

    // A wrong march with the whistle: falls, the whistle, get-ups.
    viewAllClues();
    misplace();
    const auto marchers = static_cast<long>(drag().paths().size());
    clearSounds();
    march();
    ASSERT_TRUE(waitForPage(GameplayScreen::PAGE_FAILURE));
    ASSERT_TRUE(waitForPage(GameplayScreen::PAGE_GAME, 8000));
    EXPECT_EQ(timesPlayed(sfx(QVSfx::ANIMAL_FALL_OVER)), marchers);
    EXPECT_EQ(timesPlayed(sfx(QVSfx::WHISTLE)), 1);
    EXPECT_EQ(timesPlayed(sfx(QVSfx::ANIMAL_GET_BACK_UP)), marchers);
    EXPECT_EQ(timesPlayed(sfx(QVSfx::CHEER)), 0);

    // Without one the run ends, and the end page brings its own music.
    viewAllClues();
    clearSounds();
    march();
    ASSERT_TRUE(waitForPage(GameplayScreen::PAGE_END, 8000));
    EXPECT_EQ(timesPlayed(sfx(QVSfx::ANIMAL_FALL_OVER)), marchers);
    EXPECT_EQ(timesPlayed(sfx(QVSfx::WHISTLE)), 0);
    EXPECT_EQ(timesPlayed(music(QVMusic::MENU)), 1);
}
