/*
 * Plays the game screen through a headless host, with taps and drags in coordinates whose origin
 * is the middle of the page, and checks page frames, sounds and GameData. A typical test starts
 * the app, puts a run on a chosen day, waits until the band has walked on, views the clues,
 * arranges the marchers and marches. A stop() followed by start() stands for a restart, so what is
 * checked after it has come back from the store. GameData and QVConfig are static and shared with
 * the screen, which is why tables of cases set the values they depend on anew for each row.
 */
#include "framework/save/SaveManager.h"
#include "game/audio/QVMusic.h"
#include "game/audio/QVSfx.h"
#include "game/logic/ArrayUtils.h"
#include "game/screens/GameplayFixture.h"
#include "platform/store/LocalStore.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <numeric>
#include <optional>
#include <utility>
#include <vector>

using game::GameData;
using game::GameplayScreen;
using screentest::GameplayFixture;

namespace {

class GameplayScreenTest : public GameplayFixture {
protected:
    /// Starts the game on a resumed first day of a hard run with `clockMs` on
    /// its clock, up to the game page (the band still walking on).
    void resumeHardDayOne(std::int32_t clockMs) {
        start();
        // One ended run is what unlocks hard mode. The clock is set before resumeRunAt so that the
        // resumed run carries it.
        GameData::gamesPlayed.setValue(1);
        GameData::currentTime.setValue(clockMs);
        resumeRunAt(1, GameData::MODE_HARD);
        // A fatal assertion in a helper only returns from the helper, so callers wrap this one in
        // ASSERT_NO_FATAL_FAILURE to stop the test as well.
        ASSERT_TRUE(waitForPage(GameplayScreen::PAGE_GAME, 3000));
    }
};

/// The marchers by slot after the one in slot `from` is put down at slot `to`.
std::vector<std::int32_t> afterDrag(std::vector<std::int32_t> order, int from, int to) {
    // The id is copied before the erase removes it. Since `to` indexes the list without the moved
    // marcher, he ends up in exactly that slot in both directions: {0, 1, 2, 3} dragged from 0 to
    // 2 becomes {1, 2, 3} and then {1, 2, 0, 3}.
    const std::int32_t id = order[static_cast<std::size_t>(from)];
    order.erase(order.begin() + from);
    order.insert(order.begin() + to, id);
    return order;
}

/// A drag that leaves the marchers as many moves from solved as before.
std::optional<std::pair<int, int>> sidewaysDrag(const std::vector<std::int32_t>& order) {
    // The solved order is 0, 1, 2 and so on. The search takes the first drag that leaves the
    // distance to it unchanged: with d moves left before, the drag costs one and d are still
    // needed, so solving afterwards takes d + 1 in all.
    std::vector<std::int32_t> solved(order.size());
    std::iota(solved.begin(), solved.end(), 0);
    const auto movesLeft = [&solved](const std::vector<std::int32_t>& o) {
        return game::logic::ArrayUtils::countMovesToSameOrder(o, solved);
    };
    const int slots = static_cast<int>(order.size());
    for (int from = 0; from < slots; ++from) {
        for (int to = 0; to < slots; ++to) {
            // Putting a marcher back in his own slot would also keep the distance, but it
            // rearranges nothing, so it is ruled out first.
            if (to != from && movesLeft(afterDrag(order, from, to)) == movesLeft(order)) {
                return std::pair{from, to};
            }
        }
    }
    // Reached when no such drag exists, for example from the solved order, where every real change
    // adds distance. Callers must check the result.
    return std::nullopt;
}

} // namespace

TEST_F(GameplayScreenTest, AFirstStartOpensTheTitleWithTheDayOneBandInPlace) {
    start();
    EXPECT_EQ(currentPage(), GameplayScreen::PAGE_TITLE);
    EXPECT_EQ(page().getCurrentFrame(), GameplayScreen::PAGE_TITLE);
    EXPECT_FALSE(page().getVisible("hardBtn"));
    EXPECT_TRUE(page().getVisible("hardLockedBtn"));
    EXPECT_FALSE(page().getVisible("normalBest"));
    // The band's frame is the number of animals less 2, so a band of three would stand on frame 1.
    EXPECT_EQ(band().player().getCurrentFrame(), game::PuzzlePicker::animalsNum() - 2);
    EXPECT_EQ(framework::Audio::music()->currentLongAudioID(), game::QVMusic::LOOP);
    EXPECT_EQ(GameData::currentMode.value(), GameData::MODE_NONE);
}

TEST_F(GameplayScreenTest, HardModeStaysLockedUntilARunHasEnded) {
    start();
    // The locked and the unlocked hard button share this area; which of them shows decides whether
    // a tap opens the popup or starts a run.
    tapArea(5, 250, 315, 100);
    EXPECT_TRUE(screen().showingPopup());
    EXPECT_TRUE(page().getVisible("popup"));
    EXPECT_EQ(page().getCurrentFrame("popup"), 1);
    EXPECT_EQ(GameData::currentMode.value(), GameData::MODE_NONE);
    // The whole page closes it; the play button under it did nothing meanwhile.
    pressPlay();
    EXPECT_FALSE(screen().showingPopup());
    EXPECT_FALSE(page().getVisible("popup"));
    // Still on the title: the press that closed the popup is used up by it and does not also reach
    // the play button below.
    EXPECT_EQ(currentPage(), GameplayScreen::PAGE_TITLE);
}

TEST_F(GameplayScreenTest, TheFirstRunTeachesInThreeStepsAndThenPlays) {
    start();
    pressPlay();
    EXPECT_TRUE(screen().isSwitchingPage());
    tapArea(530, 250, 100, 100); // the info button, during the fade: dropped
    ASSERT_TRUE(waitForPage(GameplayScreen::PAGE_TUT));
    EXPECT_EQ(GameData::currentMode.value(), GameData::MODE_NORMAL);
    ASSERT_NE(screen().tutorialPlayer(), nullptr);
    EXPECT_EQ(screen().tutorialStep(), 1);
    EXPECT_FALSE(drag().enabled());

    // Step 1 leaves the clue arrows free above y -90.
    tapArea(315, -310, 300, 205);
    EXPECT_EQ(feed().postID(), 1);
    EXPECT_EQ(screen().tutorialStep(), 1);
    tap(0, 300);
    EXPECT_EQ(screen().tutorialStep(), 2);
    EXPECT_EQ(screen().tutorialPlayer()->getCurrentFrame(), 2);
    tapArea(315, -310, 300, 205); // the arrows went with step 2
    // The same area as in step 1 now counts as a tap on the tutorial and moves it forward.
    EXPECT_EQ(screen().tutorialStep(), 3);
    tap(0, 0);
    EXPECT_EQ(currentPage(), GameplayScreen::PAGE_GAME);
    EXPECT_TRUE(drag().enabled());
    // The game page is there at once, but the tutorial player is only checked half a second later,
    // to give it time to go.
    wait(500);
    EXPECT_EQ(screen().tutorialPlayer(), nullptr);
}

TEST_F(GameplayScreenTest, TheClueFeedSwipesArrowsAndWraps) {
    start();
    playToGamePage();
    const auto clues = static_cast<std::int32_t>(game::PuzzlePicker::results()->ruleSet.size());
    // Frame n of the dots shows n + 1 of them, so five clues use frame 4.
    EXPECT_EQ(page().getCurrentFrame("dots"), clues - 1);
    EXPECT_EQ(feed().postID(), 0);

    // The left arrow wraps to the last clue and snaps the strip to -300.
    tapArea(-615, -340, 300, 205);
    EXPECT_EQ(feed().postID(), clues - 1);
    // Dots are numbered from 1 and clues from 0, so the last clue lights the dot numbered `clues`.
    // Frame 1 marks the current clue, frame 2 another one.
    EXPECT_EQ(page().getCurrentFrame("dots.dot" + std::to_string(clues)), 1);
    EXPECT_EQ(page().getCurrentFrame("dots.dot1"), 2);
    wait(1000);
    EXPECT_NEAR(feed().offset(), 0, 1);

    // A slow flick to the left, let go while moving, shows the next clue
    // and puts the strip at +300, from where it settles.
    host.press(100, -250);
    // Each wait(16) is one frame. The moves are spread over frames so that the feed sees a speed
    // and not a single jump.
    wait(16);
    for (int x = 80; x > 40; x -= 20) {
        host.move(x, -250);
        wait(16);
    }
    host.move(40, -250);
    // Released in the same frame as the last move, so the strip still has speed. A frame between
    // the two, as in the next gesture, makes it a strip held still.
    host.release(40, -250);
    wait(16);
    // The flick started on the last clue, so going forward wraps round to clue 0.
    EXPECT_EQ(feed().postID(), 0);
    // The strip was put at +300 and has had one frame to settle, so it must still be well away
    // from 0.
    EXPECT_GT(feed().offset(), 150);
    wait(1000);
    EXPECT_NEAR(feed().offset(), 0, 1);

    // Held still before the release, it springs back to the same clue.
    host.press(100, -250);
    wait(16);
    host.move(80, -250);
    wait(16);
    host.release(80, -250);
    wait(1000);
    EXPECT_EQ(feed().postID(), 0);
    EXPECT_NEAR(feed().offset(), 0, 1);

    // Dragged past half a slot, the strip has already moved on.
    host.press(300, -250);
    wait(16);
    // Nine moves of 50 each carry the pointer from 300 to -150, and the clue changes before the
    // release.
    for (int x = 250; x >= -150; x -= 50) {
        host.move(x, -250);
        wait(16);
    }
    // The remainder keeps the expectation right for a puzzle with a single clue, where the next
    // clue is clue 0 again.
    EXPECT_EQ(feed().postID(), 1 % clues);
    host.release(-150, -250);
    wait(1000);
    EXPECT_NEAR(feed().offset(), 0, 1);
}

TEST_F(GameplayScreenTest, MarchingAsksForEveryClueAndAMoveFirst) {
    start();
    playToGamePage();
    // Nothing has been viewed or moved yet, and the reminder asks for the clues first: frame 1.
    // Once they are all seen, the same press asks for a move: frame 2.
    march();
    EXPECT_TRUE(page().getVisible("allClues"));
    EXPECT_EQ(page().getCurrentFrame("allClues"), 1);
    EXPECT_FALSE(drag().enabled());
    tap(0, 0);
    EXPECT_FALSE(page().getVisible("allClues"));
    EXPECT_TRUE(drag().enabled());

    viewAllClues();
    march();
    EXPECT_EQ(page().getCurrentFrame("allClues"), 2);
    tap(0, 0);
    // The whistle button without a whistle does nothing.
    tapArea(170, 220, 130, 130);
    EXPECT_FALSE(screen().showingPopup());
    EXPECT_EQ(currentPage(), GameplayScreen::PAGE_GAME);
}

TEST_F(GameplayScreenTest, TheRightOrderInTheFewestMovesWinsTheDayAndAWhistle) {
    start();
    playToGamePage();
    viewAllClues();
    // Kept for a comparison by pointer after the day has changed: a different object means that
    // another puzzle was picked.
    const auto firstPuzzle = game::PuzzlePicker::results();
    solve();
    ASSERT_TRUE(isSolved());
    // A whistle is earned only when the moves counted equal the fewest possible, so the test first
    // makes sure that solve() wasted none.
    EXPECT_EQ(GameData::currentMoves.value(), drag().minMoves());
    EXPECT_EQ(shownNumber("moves"), GameData::currentMoves.value());
    march();
    EXPECT_EQ(currentPage(), GameplayScreen::PAGE_SUCCESS);
    // The march itself moves the run on: the day goes from 1 to 2, the moves go back to 0 and the
    // solved puzzle is dropped. The next one is there once the game page has returned.
    EXPECT_EQ(GameData::currentScore.value(), 2);
    EXPECT_EQ(GameData::currentWhistles.value(), 1);
    EXPECT_EQ(GameData::currentMoves.value(), 0);
    EXPECT_EQ(GameData::currentPuzzle, nullptr);
    EXPECT_FALSE(drag().enabled());
    // The won whistle flies in and lands in the whistle display.
    EXPECT_TRUE(page().getVisible("bonusWhistle"));
    EXPECT_EQ(page().getCurrentFrame("whistle1"), 1);
    // Polls for at most 60 times 50 ms, which is 3 s, and stops as soon as the display reaches
    // frame 2, the held whistle.
    for (int i = 0; i < 60 && page().getCurrentFrame("whistle1") != 2; ++i) {
        wait(50);
    }
    EXPECT_EQ(page().getCurrentFrame("whistle1"), 2);
    EXPECT_EQ(currentPage(), GameplayScreen::PAGE_SUCCESS);

    // The band walks off (2 s), the next one on (1.5 s), and the game page returns.
    ASSERT_TRUE(waitForPage(GameplayScreen::PAGE_GAME, 5000));
    EXPECT_NE(game::PuzzlePicker::results(), firstPuzzle);
    EXPECT_NE(GameData::currentPuzzle, nullptr);
    EXPECT_EQ(page().getCurrentFrame("whistle1"), 2) << "a whistle held";
    EXPECT_EQ(shownNumber("days"), 2);
    EXPECT_EQ(shownNumber("moves"), 0);
    EXPECT_EQ(page().getCurrentFrame("date"), 2);
    EXPECT_TRUE(drag().enabled());
}

TEST_F(GameplayScreenTest, OnlyADaySolvedInTheFewestMovesLeavesAWhistle) {
    struct Case {
        const char* what;
        std::int32_t held;
        // Moves beyond the fewest before solving: one that leaves the band as
        // far from solved, or two that undo each other.
        std::int32_t extra;
        std::int32_t whistles;
    };
    // The result depends on the day's moves alone. A held whistle neither adds up with a new one
    // (1 held, fewest moves: still 1) nor survives a day solved with extra moves (1 held, two
    // more: 0).
    const Case cases[] = {
        {"the fewest moves", 0, 0, 1},
        {"the fewest moves with a whistle held", 1, 0, 1},
        {"one move more", 0, 1, 0},
        {"two moves more", 0, 2, 0},
        {"two moves more with a whistle held", 1, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start();
        GameData::currentWhistles.setValue(c.held);
        resumeRunAt(2, GameData::MODE_NORMAL);
        ASSERT_TRUE(waitForPage(GameplayScreen::PAGE_GAME, 3000));
        wait(2000); // the band has walked on
        viewAllClues();
        if (c.extra == 1) {
            // The marchers' present order decides which drag is neutral, so it has to be looked up
            // at run time.
            const auto sideways = sidewaysDrag(*drag().order());
            ASSERT_TRUE(sideways);
            dragSlot(sideways->first, sideways->second);
        } else if (c.extra == 2) {
            // The second drag undoes the first: the arrangement is as before, yet two moves have
            // been counted.
            dragSlot(0, 1);
            dragSlot(1, 0);
        }
        solve();
        // Guards the set-up: if the detour had brought the band closer to solved, the row would
        // test another case than its name says.
        ASSERT_EQ(GameData::currentMoves.value(), drag().minMoves() + c.extra);
        // Cleared just before the march so that only sounds from here on are counted.
        clearSounds();
        march();
        ASSERT_EQ(currentPage(), GameplayScreen::PAGE_SUCCESS);
        EXPECT_EQ(GameData::currentWhistles.value(), c.whistles);
        EXPECT_EQ(page().getVisible("bonusWhistle"), c.whistles == 1);
        ASSERT_TRUE(waitForPage(GameplayScreen::PAGE_GAME, 6000));
        EXPECT_EQ(timesPlayed(sfx(game::QVSfx::BONUS_EARNED)), c.whistles);
        EXPECT_EQ(page().getCurrentFrame("whistle1"), c.whistles == 1 ? 2 : 1);
        stop();
        // A second start in the same case, so that the count is also checked as loaded and not
        // only as held in memory.
        start();
        EXPECT_EQ(GameData::currentWhistles.value(), c.whistles) << "as saved";
        stop();
    }
}

TEST_F(GameplayScreenTest, AWonDayIsSavedAtTheMarchSoAQuitDuringTheWalkOffKeepsIt) {
    start();
    resumeRunAt(2, GameData::MODE_NORMAL);
    ASSERT_TRUE(waitForPage(GameplayScreen::PAGE_GAME, 3000));
    wait(2000);
    viewAllClues();
    solve();
    march();
    ASSERT_EQ(currentPage(), GameplayScreen::PAGE_SUCCESS);
    // Half a second is well inside the 2 s walk-off, so the app stops before the next day's page
    // has been set up.
    wait(500); // the band walks off
    stop();
    start();
    EXPECT_EQ(GameData::currentMode.value(), GameData::MODE_NORMAL);
    EXPECT_EQ(GameData::currentScore.value(), 3);
    EXPECT_EQ(GameData::currentWhistles.value(), 1);
    EXPECT_EQ(GameData::currentMoves.value(), 0);
    ASSERT_TRUE(waitForPage(GameplayScreen::PAGE_GAME, 3000));
    EXPECT_EQ(shownNumber("days"), 3);
    // The won day left no puzzle behind, so the restarted app has to pick one for day 3 itself.
    EXPECT_NE(GameData::currentPuzzle, nullptr) << "the next day's puzzle";
}

TEST_F(GameplayScreenTest, AHardDayGainsThirtySecondsLessOneAMoveUpToTen) {
    struct Case {
        int detours; // pairs of moves that undo each other before solving
    };
    // Each detour adds two moves to the fewest. Five of them give more than 10 moves, where the
    // deduction stops growing: the gain is then 20 s, however many more are made.
    const Case cases[] = {{1}, {4}, {5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.detours) + " detours");
        ASSERT_NO_FATAL_FAILURE(resumeHardDayOne(60000));
        wait(2000);
        viewAllClues();
        for (int i = 0; i < c.detours; ++i) {
            dragSlot(0, 1);
            dragSlot(1, 0);
        }
        solve();
        const std::int32_t moves = GameData::currentMoves.value();
        ASSERT_EQ(moves, drag().minMoves() + 2 * c.detours);
        // With 4 moves the day gains 30 - 4 = 26 s, with 13 it gains 30 - 10 = 20 s.
        const std::int32_t counted = std::min(moves, 10);
        const auto before = GameData::currentTime.value();
        march();
        ASSERT_EQ(currentPage(), GameplayScreen::PAGE_SUCCESS);
        // The clock runs on for the moments the march button is held, after `before` was read,
        // hence the tolerance of 100 ms.
        EXPECT_NEAR(GameData::currentTime.value(), before + 30000 - counted * 1000, 100)
            << moves << " moves";
        EXPECT_EQ(shownNumber("timeBonus.time"), 30 - counted);
        stop();
    }
}

TEST_F(GameplayScreenTest, AWrongOrderWithoutAWhistleEndsTheRun) {
    start();
    playToGamePage();
    viewAllClues();
    misplace();
    ASSERT_FALSE(isSolved());
    march();
    ASSERT_TRUE(waitForPage(GameplayScreen::PAGE_FAILURE));
    // Reason 1 stands for a wrong order; a clock that has run out shows reason 2.
    EXPECT_EQ(page().getCurrentFrame("reason"), 1);
    // Saved as ended at once, before the end page shows.
    EXPECT_EQ(GameData::currentMode.value(), GameData::MODE_NONE);
    EXPECT_EQ(GameData::gamesPlayed.value(), 1);
    // The best counts the day reached, not the days solved: a run lost on day 1 gives a best of 1.
    EXPECT_EQ(GameData::bestScore.value(), 1);
    EXPECT_EQ(band().player().getCurrentFrame("leader"), 2);

    ASSERT_TRUE(waitForPage(GameplayScreen::PAGE_END, 6000));
    for (const std::string& path : drag().paths()) {
        EXPECT_EQ(band().player().getCurrentFrame(path), 2) << path << " has fallen over";
    }
    EXPECT_EQ(page().getCurrentFrame("rating"), 1); // a first best
    EXPECT_EQ(page().getCurrentFrame("easyHard"), 1);
    EXPECT_TRUE(page().getVisible("hardSwitchBtn"));
    EXPECT_FALSE(page().getVisible("playSwitchBtn"));
    EXPECT_TRUE(page().getVisible("posts.post1.marks"));
    // The feed opens one clue before the first broken one.
    const auto clues = static_cast<std::int32_t>(game::PuzzlePicker::results()->ruleSet.size());
    ASSERT_GE(feed().firstWrongID(), 0);
    // Adding `clues` before the remainder keeps the index from going negative: with five clues and
    // the first broken one at 0, the feed opens at (0 - 1 + 5) % 5 = 4.
    EXPECT_EQ(feed().postID(), (feed().firstWrongID() - 1 + clues) % clues);
    // Post 2 shows the clue after the one in post 1, so the first broken clue stands here with the
    // mark for it.
    EXPECT_EQ(page().getCurrentFrame("posts.post2.marks"), 2);
    EXPECT_EQ(framework::Audio::music()->currentLongAudioID(), game::QVMusic::MENU);

    // "Play again" starts a new normal run on day 1.
    tapArea(-110, 250, 520, 100);
    ASSERT_TRUE(waitForPage(GameplayScreen::PAGE_GAME, 4000));
    EXPECT_EQ(GameData::currentMode.value(), GameData::MODE_NORMAL);
    EXPECT_EQ(GameData::currentScore.value(), 1);
}

TEST_F(GameplayScreenTest, AWhistleSavesAWrongMarchAndTheDayIsRetried) {
    start();
    playToGamePage();
    viewAllClues();
    // A first day solved in the fewest moves earns the whistle that the rest of the test spends.
    solve();
    march();
    ASSERT_TRUE(waitForPage(GameplayScreen::PAGE_GAME, 5000));
    ASSERT_EQ(GameData::currentWhistles.value(), 1);

    // With a whistle the whistle button only opens the reminder at frame 3.
    tapArea(170, 220, 130, 130);
    EXPECT_EQ(page().getCurrentFrame("allClues"), 3);
    tap(0, 0);

    viewAllClues();
    misplace();
    // Copied by value, because the live order could change during the retry.
    const auto arrangement = *drag().order();
    const auto moves = GameData::currentMoves.value();
    march();
    ASSERT_TRUE(waitForPage(GameplayScreen::PAGE_FAILURE));
    // The whistle is spent on the wrong march, and the run goes on in normal mode instead of being
    // saved as ended.
    EXPECT_EQ(GameData::currentWhistles.value(), 0);
    EXPECT_EQ(GameData::currentMode.value(), GameData::MODE_NORMAL);
    ASSERT_TRUE(waitForPage(GameplayScreen::PAGE_GAME, 8000));
    EXPECT_EQ(GameData::currentScore.value(), 2);
    // The retry starts from the arrangement that failed and keeps its move count; the player does
    // not get a fresh day.
    EXPECT_EQ(*drag().order(), arrangement);
    EXPECT_EQ(GameData::currentMoves.value(), moves);
    EXPECT_EQ(page().getCurrentFrame("whistle1"), 1);
    for (const std::string& path : drag().paths()) {
        EXPECT_EQ(band().player().getCurrentFrame(path), 1) << path << " is back up";
    }
    // Every clue must be seen again before the next march.
    march();
    EXPECT_EQ(page().getCurrentFrame("allClues"), 1);
}

TEST_F(GameplayScreenTest, TheHardModeClockRunsOutIntoTheEndPage) {
    start();
    GameData::gamesPlayed.setValue(1); // hard mode unlocked by an ended run
    // Saved and restarted, so that the title page is built with hard mode already unlocked.
    GameData::save();
    stop();
    // Set while the app is stopped, so that the next start and its hard run see the shorter clock.
    game::QVConfig::startTime.setValue(15000); // a shorter clock keeps the test quick
    start();
    ASSERT_TRUE(page().getVisible("hardBtn"));
    tapArea(5, 250, 315, 100);
    ASSERT_TRUE(waitForPage(GameplayScreen::PAGE_GAME, 4000));
    EXPECT_EQ(GameData::currentMode.value(), GameData::MODE_HARD);
    EXPECT_TRUE(screen().isCountingDown());
    EXPECT_TRUE(page().getVisible("time"));
    EXPECT_FALSE(page().getVisible("bonus"));
    const auto before = GameData::currentTime.value();
    EXPECT_LE(before, 15000);
    wait(5000);
    EXPECT_NEAR(GameData::currentTime.value(), before - 5000, 100);
    // The display rounds up to whole seconds: 9001 ms shows 10, 1 ms still shows 1, and 0 shows
    // only when the time is really up.
    EXPECT_EQ(shownNumber("time"), (GameData::currentTime.value() + 999) / 1000);

    // The quit confirmation stops the clock; "no" resumes it.
    tapArea(-630, 220, 130, 130);
    EXPECT_FALSE(screen().isCountingDown());
    // Read while the confirmation shows, and used twice: to prove that the clock stands still, and
    // as the time left to wait for after "no".
    const auto paused = GameData::currentTime.value();
    wait(2000);
    EXPECT_EQ(GameData::currentTime.value(), paused);
    tapArea(-230, 30, 200, 105);
    EXPECT_TRUE(screen().isCountingDown());

    wait(paused + 500);
    EXPECT_EQ(GameData::currentTime.value(), 0);
    // The failure page may already have given way to the end page by the time it is looked for, so
    // either one is accepted.
    ASSERT_TRUE(waitForPage(GameplayScreen::PAGE_FAILURE, 1000) ||
                currentPage() == GameplayScreen::PAGE_END);
    EXPECT_EQ(page().getCurrentFrame("reason"), 2);
    ASSERT_TRUE(waitForPage(GameplayScreen::PAGE_END, 6000));
    EXPECT_EQ(page().getCurrentFrame("easyHard"), 2);
    EXPECT_TRUE(page().getVisible("playSwitchBtn"));
    EXPECT_EQ(GameData::bestScoreHard.value(), 1);
}

TEST_F(GameplayScreenTest, TheHardClockIsSavedEverySixtyFrames) {
    ASSERT_NO_FATAL_FAILURE(resumeHardDayOne(60000));
    wait(2000); // the band has walked on
    ASSERT_TRUE(screen().isCountingDown());
    // Nothing but the clock saves while the player only watches it, so each
    // change of the store file on disk is one of its saves.
    const auto storeFile =
        platform::LocalStore::getLocal(framework::SaveManager::saveMethod->location)->path();
    // Reads the whole file as bytes; the empty iterator marks the end of the stream. The clock
    // goes down in every frame, so two saves at different times differ in content.
    const auto stored = [&storeFile] {
        std::ifstream in(storeFile, std::ios::binary);
        return std::vector<char>{std::istreambuf_iterator<char>(in), {}};
    };
    std::vector<char> last = stored();
    std::vector<int> savedAt;
    std::int32_t savedTime = 0;
    // With a save every 60 frames, 200 frames hold at least three of them, wherever in the cycle
    // the watching begins. That gives at least two gaps to measure.
    for (int frame = 1; frame <= 200; ++frame) {
        const auto before = GameData::currentTime.value();
        wait(16);
        // The loop counter stands for frames only as long as each wait(16) moves the clock by
        // exactly one step, so a mismatch ends the test.
        ASSERT_EQ(GameData::currentTime.value(), before - 16) << "one step a frame";
        if (std::vector<char> now = stored(); now != last) {
            savedAt.push_back(frame);
            savedTime = GameData::currentTime.value();
            last = std::move(now);
        }
    }
    ASSERT_GE(savedAt.size(), 3u) << "the clock is saved";
    for (std::size_t i = 1; i < savedAt.size(); ++i) {
        // Sixty frames of 16 ms are 960 ms, so a restart loses about a second of the clock at
        // most.
        EXPECT_EQ(savedAt[i] - savedAt[i - 1], 60) << "between saves " << i << " and " << i + 1;
    }
    // A restart takes the clock from the last save, not from the day's start.
    stop();
    start();
    // The clock may already have run a little after the restart, so it can be below the saved
    // value but not above it. A clock taken from the day's start would be seconds higher.
    EXPECT_LE(GameData::currentTime.value(), savedTime);
    EXPECT_GT(GameData::currentTime.value(), savedTime - 2000);
}

TEST_F(GameplayScreenTest, TheBackKeyAsksBeforeLeavingOnlyOnTheTitleAndGamePages) {
    int quits = 0;
    // Replaces the hook that would leave the app, so that a "yes" on the title only raises the
    // count.
    game::QVConfig::quitApp = [&] {
        ++quits;
    };
    start();
    onBack.dispatch();
    EXPECT_TRUE(page().getVisible("quitGameConfirm"));
    onBack.dispatch(); // never closes an overlay
    EXPECT_TRUE(page().getVisible("quitGameConfirm"));
    tapArea(-230, 30, 200, 105);
    EXPECT_FALSE(page().getVisible("quitGameConfirm"));
    EXPECT_EQ(quits, 0);

    tapArea(530, 250, 100, 100); // the info page
    ASSERT_EQ(currentPage(), GameplayScreen::PAGE_INFO);
    onBack.dispatch();
    // On the info page the back key neither opens a confirmation nor leaves the page; the info
    // button, tapped again, leads back to the title.
    EXPECT_FALSE(screen().showingPopup());
    tapArea(530, 250, 100, 100);

    playToGamePage();
    onBack.dispatch();
    EXPECT_TRUE(page().getVisible("quitToTitleConfirm"));
    EXPECT_FALSE(drag().enabled());
    // "Yes" ends the run and the band of the next title walks on.
    tapArea(30, 30, 200, 105);
    ASSERT_TRUE(waitForPage(GameplayScreen::PAGE_TITLE, 4000));
    // Quitting to the title counts as an ended run, and that is what unlocks the hard button.
    EXPECT_EQ(GameData::gamesPlayed.value(), 1);
    EXPECT_EQ(GameData::currentMode.value(), GameData::MODE_NONE);
    EXPECT_TRUE(page().getVisible("hardBtn"));

    onBack.dispatch();
    tapArea(30, 30, 200, 105);
    EXPECT_EQ(quits, 1);
}

TEST_F(GameplayScreenTest, MuteIsSavedAndSurvivesARestart) {
    start();
    tapArea(420, 250, 100, 100);
    EXPECT_EQ(framework::Audio::music()->volume(), 0);
    EXPECT_EQ(framework::Audio::sfx()->volume(), 0);
    EXPECT_EQ(page().getCurrentFrame("muteBtn.icon"), 2);
    stop();
    start();
    // The flag and the volumes are separate: the saved 1 has to be turned into volume 0 again
    // during the start.
    EXPECT_EQ(GameData::mute.value(), 1);
    EXPECT_EQ(framework::Audio::music()->volume(), 0);
    EXPECT_EQ(page().getCurrentFrame("muteBtn.icon"), 2);
    tapArea(420, 250, 100, 100);
    EXPECT_EQ(framework::Audio::music()->volume(), 1);
    EXPECT_EQ(page().getCurrentFrame("muteBtn.icon"), 1);
}

TEST_F(GameplayScreenTest, ARestartResumesTheRunWithItsArrangementAndMoves) {
    start();
    playToGamePage();
    // One drag without a march, so the run is left in the middle of a day with one move counted.
    dragSlot(0, 1);
    ASSERT_EQ(GameData::currentMoves.value(), 1);
    const auto arrangement = *drag().order();
    const auto puzzle = game::PuzzlePicker::results();
    stop();

    start();
    EXPECT_EQ(currentPage(), GameplayScreen::PAGE_GAME);
    ASSERT_TRUE(waitForPage(GameplayScreen::PAGE_GAME, 3000));
    EXPECT_EQ(GameData::currentMoves.value(), 1);
    // The contents are compared, because both the arrangement and the puzzle have been through the
    // store.
    EXPECT_EQ(*drag().order(), arrangement);
    EXPECT_EQ(game::PuzzlePicker::results()->ruleSet.size(), puzzle->ruleSet.size());
    wait(2000); // the band has walked on
    EXPECT_TRUE(drag().enabled());
}

TEST_F(GameplayScreenTest, AResumedHardRunThatRunsOutWhileWalkingOnStaysEnded) {
    start();
    GameData::gamesPlayed.setValue(1);
    GameData::currentMode.setValue(GameData::MODE_HARD);
    // Half a second is shorter than the 1.5 s walk-on, so the time is up before the band stands in
    // its place.
    GameData::currentTime.setValue(500);
    game::PuzzlePicker::pickNextPuzzle();
    GameData::save();
    stop();

    start();
    std::vector<std::int32_t> pages;
    for (int i = 0; i < 160 && currentPage() != GameplayScreen::PAGE_END; ++i) {
        // Only changes of page are recorded, sampled every 50 ms for at most 8 s.
        if (pages.empty() || pages.back() != currentPage()) {
            pages.push_back(currentPage());
        }
        wait(50);
    }
    // The loop ends before it records the end page, so that page is added here. After a timeout
    // this repeats the last page, and the comparison fails.
    pages.push_back(currentPage());
    // A second game page in the list would mean that the end of the walk-on had brought the ended
    // run back.
    EXPECT_EQ(pages,
              (std::vector<std::int32_t>{GameplayScreen::PAGE_GAME, GameplayScreen::PAGE_FAILURE,
                                         GameplayScreen::PAGE_END}));
    EXPECT_EQ(GameData::currentMode.value(), GameData::MODE_NONE);
}

TEST_F(GameplayScreenTest, EachClueKindPicksItsPostFrames) {
    using game::logic::Element;
    using game::logic::Rule;
    start();
    playToGamePage();
    struct Case {
        Rule rule;
        std::int32_t poster, yesNo, location, subject;
        bool subjectShown;
    };
    // Marchers: a tail (29) on two of them, one lion (7).
    const std::vector<Element> marchers = {Element({6, 17, 24, 29, 32, 35}),
                                           Element({7, 16, 25, 30, 33, 36}),
                                           Element({12, 20, 27, 29, 31, 34})};
    // The poster follows the first animal: 6 gives frame 1, 7 gives 2, 12 gives 7. The first two
    // rows differ only in the second element: the lion stands on one marcher and gives location 1,
    // the tail is on two and gives location 2. The third row is negated but keeps yesNo at 1,
    // since another location, 5, expresses it. The far-left and far-right rows have -1 for the
    // second element and so no subject; their subject frame of 0 is never compared.
    const Case cases[] = {
        {Rule(Rule::A_SOMEWHERE_TO_THE_RIGHT_OF_B, false, 0, 0, 6, 7), 1, 1, 1, 2, true},
        {Rule(Rule::A_SOMEWHERE_TO_THE_RIGHT_OF_B, false, 0, 3, 6, 29), 1, 1, 2, 24, true},
        {Rule(Rule::A_SOMEWHERE_TO_THE_RIGHT_OF_B, true, 0, 0, 7, 6), 2, 1, 5, 1, true},
        {Rule(Rule::A_DIRECTLY_TO_THE_LEFT_OF_B, true, 0, 0, 6, 7), 1, 2, 10, 2, true},
        {Rule(Rule::A_DIRECTLY_TO_THE_RIGHT_OF_B, false, 0, 1, 6, 16), 1, 1, 9, 12, true},
        {Rule(Rule::A_NEXT_TO_B, false, 0, 0, 12, 7), 7, 1, 11, 2, true},
        {Rule(Rule::A_NEXT_TO_B, true, 0, 3, 6, 29), 1, 2, 14, 24, true},
        {Rule(Rule::A_ON_FAR_LEFT, false, 0, -1, 12, -1), 7, 1, 15, 0, false},
        {Rule(Rule::A_ON_FAR_RIGHT, true, 0, -1, 7, -1), 2, 2, 16, 0, false},
    };
    std::vector<Rule> rules;
    for (const Case& c : cases) {
        rules.push_back(c.rule);
    }
    // The rules are handed straight to the feed, so the posts show this table and not the puzzle
    // of the running day.
    feed().setPosts(std::make_shared<game::logic::GeneratorResults>(rules, marchers));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].rule.prettyPrint());
        // Brings clue i to post 1, where all its frames are read.
        feed().setPostsPos(static_cast<std::int32_t>(i));
        EXPECT_EQ(page().getCurrentFrame("posts.post1.poster"), cases[i].poster);
        EXPECT_EQ(page().getCurrentFrame("posts.post1.yesNo"), cases[i].yesNo);
        EXPECT_EQ(page().getCurrentFrame("posts.post1.location"), cases[i].location);
        EXPECT_EQ(page().getVisible("posts.post1.subject"), cases[i].subjectShown);
        if (cases[i].subjectShown) {
            EXPECT_EQ(page().getCurrentFrame("posts.post1.subject"), cases[i].subject);
        }
        EXPECT_FALSE(page().getVisible("posts.post1.marks"));
    }
    // The feed wraps: the last clue is followed by the first.
    EXPECT_EQ(page().getCurrentFrame("posts.post2.poster"), cases[0].poster);
}

TEST_F(GameplayScreenTest, AHardDayGainsTimeAndQuittingScoresTheHardRun) {
    start();
    playToGamePage();
    // Losing a normal run is the shortest way to the end page, which offers hard mode.
    marchWrong();
    ASSERT_TRUE(waitForPage(GameplayScreen::PAGE_END, 6000));

    tapArea(-400, 250, 250, 100); // "try hard"
    ASSERT_TRUE(waitForPage(GameplayScreen::PAGE_GAME, 4000));
    ASSERT_EQ(GameData::currentMode.value(), GameData::MODE_HARD);
    viewAllClues();
    solve();
    const auto moves = GameData::currentMoves.value();
    const auto before = GameData::currentTime.value();
    march();
    ASSERT_EQ(currentPage(), GameplayScreen::PAGE_SUCCESS);
    // The clock ran on while the button was held.
    EXPECT_NEAR(GameData::currentTime.value(), before + 30000 - std::min(moves, 10) * 1000, 100);
    EXPECT_EQ(GameData::currentWhistles.value(), 0); // hard mode earns none
    EXPECT_TRUE(page().getVisible("timeBonus"));
    EXPECT_FALSE(page().getVisible("bonusWhistle"));
    ASSERT_TRUE(waitForPage(GameplayScreen::PAGE_GAME, 5000));

    tapArea(-630, 220, 130, 130); // the menu button
    tapArea(30, 30, 200, 105);
    // The hard run reached day 2 and was then quit. It raises only the hard best; the normal best
    // stays at 1 from the lost run.
    EXPECT_EQ(GameData::bestScoreHard.value(), 2);
    EXPECT_EQ(GameData::bestScore.value(), 1);
    EXPECT_EQ(GameData::gamesPlayed.value(), 2);
    ASSERT_TRUE(waitForPage(GameplayScreen::PAGE_TITLE, 4000));
    EXPECT_TRUE(page().getVisible("hardBest"));
    EXPECT_EQ(shownNumber("hardBest.best"), 2);
}

TEST_F(GameplayScreenTest, TheInfoPageOpensItsLinksAndTallScreensShowTheCrowd) {
    std::vector<std::string> stores;
    std::vector<std::string> sites;
    // The hooks collect the links in the order of the taps instead of opening anything, so the
    // lists also prove that no tap opened two.
    game::QVConfig::gotoStore = [&](const std::string& link) {
        stores.push_back(link);
    };
    game::QVConfig::gotoWebsite = [&](const std::string& link) {
        sites.push_back(link);
    };
    start();
    EXPECT_FALSE(screen().backgroundPlayer()->getVisible("crowd"));
    tapArea(530, 250, 100, 100);
    ASSERT_EQ(currentPage(), GameplayScreen::PAGE_INFO); // a direct switch
    EXPECT_EQ(page().getCurrentFrame("infoBox"), game::QVConfig::API_FRAME);
    tapArea(-75, -275, 175, 110);
    tapArea(-75, 110, 175, 110);
    tapArea(-580, 135, 260, 70);
    EXPECT_EQ(stores, (std::vector<std::string>{game::QVConfig::TINDALO_LINK,
                                                game::QVConfig::OXLEND_LINK}));
    EXPECT_EQ(sites, (std::vector<std::string>{game::QVConfig::MUSIC_CREDIT_LINK}));
    tapArea(530, 250, 100, 100);
    EXPECT_EQ(currentPage(), GameplayScreen::PAGE_TITLE);

    // A 4:3 window is taller for its width than the one the test started with. Two frames are left
    // for the new layout before the background is read.
    host.resize(1024, 768);
    wait(32);
    EXPECT_TRUE(screen().backgroundPlayer()->getVisible("crowd"));
    EXPECT_TRUE(screen().backgroundPlayer()->getVisible("music"));
}

TEST_F(GameplayScreenTest, ThePostsKeepTheLooksOfTheirOwnPuzzleWhileTheNextIsDrawn) {
    start();
    playToGamePage();
    const auto clues = static_cast<std::int32_t>(game::PuzzlePicker::results()->ruleSet.size());
    // Moves the feed to the clue and reads the post's looks, so every call leaves the feed on the
    // clue it was asked for.
    const auto looksOf = [&](std::int32_t clue) {
        feed().setPostsPos(clue);
        return std::pair(page().getCurrentFrame("posts.post1.site"),
                         page().getCurrentFrame("posts.post1.yesNo.inner"));
    };
    std::vector<std::pair<std::int32_t, std::int32_t>> shown;
    for (std::int32_t clue = 0; clue < clues; ++clue) {
        shown.push_back(looksOf(clue));
    }
    // A smaller puzzle comes next (the title's after a long run): its looks
    // are drawn while these posts can still be swiped.
    for (int next = 0; next < 5; ++next) {
        // The draw is for a puzzle with one clue while the posts still have `clues` of them. Had
        // the posts read the newly drawn looks, the recorded pairs would no longer be sure to
        // match.
        feed().drawLooks(1);
        for (std::int32_t clue = 0; clue < clues; ++clue) {
            EXPECT_EQ(looksOf(clue), shown[static_cast<std::size_t>(clue)]) << "clue " << clue;
        }
    }
}

TEST_F(GameplayScreenTest, AMarcherHeldWhileTheHardClockRunsOutIsPutBackUncounted) {
    // Long enough for the walk-on of 1.5 s and the wait after it, with less than a second left in
    // which to pick up a marcher and be holding him when the time is up.
    ASSERT_NO_FATAL_FAILURE(resumeHardDayOne(2500));
    wait(1600); // the band has walked on
    const auto before = *drag().order();
    // Taken before the drag, while the marcher is still in slot 0, so that he can be found again
    // among the fallen ones.
    const std::string held = drag().paths()[0];
    const platform::Point at = holdSlot(0, 1);
    // The order changes while the marcher is still held, so putting him back really has something
    // to undo.
    ASSERT_NE(*drag().order(), before);
    ASSERT_TRUE(framework::Audio::sfx()->isPlayingLongAudio()) << "the carried loop";

    ASSERT_TRUE(waitForPage(GameplayScreen::PAGE_FAILURE, 3000));
    EXPECT_EQ(GameData::currentMode.value(), GameData::MODE_NONE);
    EXPECT_EQ(*drag().order(), before);
    EXPECT_EQ(drag().draggedPath(), "");
    EXPECT_FALSE(framework::Audio::sfx()->isPlayingLongAudio());
    // The player lets go only after the run has ended. This late release must neither move a
    // marcher nor count a move.
    host.release(at.x, at.y);
    ASSERT_TRUE(waitForPage(GameplayScreen::PAGE_END, 6000));
    EXPECT_EQ(band().player().getCurrentFrame(held), 2) << "the held marcher fell with the rest";
    // Nothing of the ended run is counted or kept: the next run starts afresh.
    EXPECT_EQ(GameData::currentMoves.value(), 0);
    EXPECT_EQ(GameData::currentOrder, nullptr);
    stop();
    start();
    EXPECT_EQ(GameData::currentMode.value(), GameData::MODE_NONE);
    EXPECT_EQ(GameData::currentMoves.value(), 0);
}

TEST_F(GameplayScreenTest, TheOldBandCannotBeDraggedIntoTheHardRunItMakesWayFor) {
    start();
    resumeRunAt(4, GameData::MODE_NORMAL);
    ASSERT_TRUE(waitForPage(GameplayScreen::PAGE_GAME, 3000));
    wait(1600);
    // Winning day 4 brings day 5 and with it the offer, while the old band still stands on the
    // page.
    ASSERT_TRUE(winTheDay());
    ASSERT_TRUE(page().getVisible("switchToHard")) << "day 5 of a fresh normal run";
    tapArea(-310, 0, 620, 130); // "Try hard"
    ASSERT_EQ(currentPage(), GameplayScreen::PAGE_BLANK);
    // If this drag were taken, it would leave a counted move and an order belonging to the old
    // band in the data of the new run.
    dragSlot(0, 1); // during the fade, on the band still standing there
    ASSERT_TRUE(waitForPage(GameplayScreen::PAGE_GAME, 4000));
    EXPECT_EQ(GameData::currentMode.value(), GameData::MODE_HARD);
    EXPECT_EQ(GameData::currentMoves.value(), 0);
    ASSERT_NE(GameData::currentOrder, nullptr);
    // The order needs one entry for each marcher of the puzzle. One left over from another band
    // would not be sure to fit.
    EXPECT_EQ(GameData::currentOrder->size(), GameData::currentPuzzle->elementSet.size());
    stop();
    // Checked again after a restart, because a drag during the fade could also have reached the
    // store.
    start();
    ASSERT_NE(GameData::currentOrder, nullptr);
    EXPECT_EQ(GameData::currentOrder->size(), GameData::currentPuzzle->elementSet.size());
    EXPECT_EQ(GameData::currentMoves.value(), 0);
}

TEST_F(GameplayScreenTest, AnOverlayOpenedDuringTheWalkOnOfAResumedDayStaysUntilAnswered) {
    struct Area {
        double x, y, w, h;
    };
    struct Case {
        const char* what;
        std::int32_t mode, whistles;
        Area opener; // tapped while the band walks on
        const char* overlay;
        std::int32_t frame; // 0: the overlay has none
        std::vector<std::string> overlayAreas;
        Area answer;
    };
    const Area marchBtn{310, 220, 310, 130};
    // The middle of this area is the middle of the page: the reminder can be closed by a tap
    // anywhere, while the quit confirmation needs its "no" button.
    const Area anywhere{-640, -640, 1280, 1280};
    const Case cases[] = {
        {"the march reminder",
         GameData::MODE_NORMAL,
         0,
         marchBtn,
         "allClues",
         1,
         {"allClues.okBtn"},
         anywhere},
        {"the whistle reminder",
         GameData::MODE_NORMAL,
         1,
         {170, 220, 130, 130},
         "allClues",
         3,
         {"allClues.okBtn"},
         anywhere},
        {"the march reminder of a hard day",
         GameData::MODE_HARD,
         0,
         marchBtn,
         "allClues",
         1,
         {"allClues.okBtn"},
         anywhere},
        {"the quit confirmation of a hard day",
         GameData::MODE_HARD,
         0,
         {-630, 220, 130, 130},
         "quitToTitleConfirm",
         0,
         {"quitToTitleConfirm.noBtn", "quitToTitleConfirm.yesBtn"},
         {-230, 30, 200, 105}},
    };
    // Collects the areas that would react to a tap, in the order in which the page lists them, so
    // the expected lists have to follow that order too.
    const auto enabledAreas = [this] {
        std::vector<std::string> paths;
        for (const auto& area : screen().pageClick()->areas()) {
            if (area->enabled) {
                paths.push_back(area->path);
            }
        }
        return paths;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start();
        GameData::gamesPlayed.setValue(1);
        GameData::currentWhistles.setValue(c.whistles);
        GameData::currentTime.setValue(60000);
        resumeRunAt(2, c.mode);
        ASSERT_EQ(currentPage(), GameplayScreen::PAGE_GAME);
        // Tapped without a wait after the resume, so the overlay opens while the band is still
        // walking on.
        tapArea(c.opener.x, c.opener.y, c.opener.w, c.opener.h);
        ASSERT_TRUE(page().getVisible(c.overlay));
        ASSERT_FALSE(screen().isCountingDown());
        // Read after the overlay has opened. The comparison after the wait matters for the hard
        // rows, where a clock started again by the page set-up would show.
        const auto paused = GameData::currentTime.value();

        wait(2000); // the band has walked on and the game page is set up again
        EXPECT_TRUE(page().getVisible(c.overlay));
        if (c.frame != 0) {
            EXPECT_EQ(page().getCurrentFrame(c.overlay), c.frame);
        }
        EXPECT_TRUE(screen().showingPopup());
        EXPECT_FALSE(drag().enabled());
        // Setting up the game page must not switch its own buttons on again: only the areas of the
        // overlay may be left enabled.
        EXPECT_EQ(enabledAreas(), c.overlayAreas) << "the page under it takes nothing";
        EXPECT_FALSE(screen().isCountingDown());
        EXPECT_EQ(GameData::currentTime.value(), paused);
        onBack.dispatch(); // does nothing while an overlay shows
        EXPECT_TRUE(page().getVisible(c.overlay));

        tapArea(c.answer.x, c.answer.y, c.answer.w, c.answer.h);
        EXPECT_FALSE(page().getVisible(c.overlay));
        EXPECT_FALSE(screen().showingPopup());
        EXPECT_TRUE(drag().enabled());
        // Closing the overlay starts the clock again, but only in the rows that have one.
        EXPECT_EQ(screen().isCountingDown(), c.mode == GameData::MODE_HARD);
        // The feed and the back key answer again.
        tapArea(315, -340, 300, 205);
        // The feed goes from 0 to 1, so it also had not moved while the overlay covered it.
        EXPECT_EQ(feed().postID(), 1);
        onBack.dispatch();
        EXPECT_TRUE(page().getVisible("quitToTitleConfirm"));
        stop();
    }
}

TEST_F(GameplayScreenTest, AnOverlayGoesWithItsPage) {
    start();
    playToGamePage();
    tapArea(-630, 220, 130, 130); // the menu button
    ASSERT_TRUE(page().getVisible("quitToTitleConfirm"));
    tapArea(30, 30, 200, 105); // "yes": the blank page, then the title
    ASSERT_TRUE(waitForPage(GameplayScreen::PAGE_TITLE, 4000));
    EXPECT_FALSE(page().getVisible("quitToTitleConfirm"));
    EXPECT_FALSE(screen().showingPopup());
    // The second visit uses the same page, so a confirmation merely covered by the page change
    // would show up again here.
    playToGamePage();
    EXPECT_FALSE(page().getVisible("quitToTitleConfirm"));
    EXPECT_FALSE(screen().showingPopup());
    EXPECT_TRUE(drag().enabled());
}

TEST_F(GameplayScreenTest, HardModeIsOfferedOnlyWhenANormalRunReachesDayFive) {
    struct Case {
        const char* what;
        std::int32_t day, mode, best;
        bool solveFirst, offered;
    };
    // The offer needs a normal run, a day that has just become 5, and a best below 5. A best of 4
    // still gets it, a best of 5 does not. Day 6 gets none even with a best of 0, so the test is
    // for exactly 5. The first two rows both expect the offer, which also shows that a restart
    // allows it again.
    const Case cases[] = {
        {"day 5 reached", 4, GameData::MODE_NORMAL, 0, true, true},
        {"day 5 reached with a best below it", 4, GameData::MODE_NORMAL, 4, true, true},
        {"day 5 reached with a best of 5", 4, GameData::MODE_NORMAL, 5, true, false},
        {"day 5 of a hard run", 4, GameData::MODE_HARD, 0, true, false},
        {"day 4 reached", 3, GameData::MODE_NORMAL, 0, true, false},
        {"day 6 reached", 5, GameData::MODE_NORMAL, 0, true, false},
        // The screen opens on day 5, and its page is set up again after the walk-on.
        {"day 5 resumed", 5, GameData::MODE_NORMAL, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start();
        GameData::gamesPlayed.setValue(1);
        GameData::bestScore.setValue(c.best);
        // Ten minutes keep the hard row from running out of time while its day is played.
        GameData::currentTime.setValue(600000);
        resumeRunAt(c.day, c.mode);
        ASSERT_TRUE(waitForPage(GameplayScreen::PAGE_GAME, 3000));
        wait(2000); // the band has walked on
        if (c.solveFirst) {
            EXPECT_FALSE(page().getVisible("switchToHard"));
            ASSERT_TRUE(winTheDay());
            // Waits well past the page change, so that an offer arriving late would also be caught
            // in the rows that expect none.
            wait(2500); // the offer follows no timer
        }
        EXPECT_EQ(page().getVisible("switchToHard"), c.offered);
        EXPECT_EQ(screen().showingPopup(), c.offered);
        if (c.offered) {
            // Once an app run, whatever the answer: not again when the day
            // is retried with the whistle its predecessor earned.
            tapArea(-310, 165, 620, 130); // "OK for now"
            ASSERT_TRUE(retryWithTheWhistle());
            // The retry stays on day 5, so the day alone would allow the offer again; only its
            // having been made holds it back.
            EXPECT_EQ(GameData::currentScore.value(), 5);
            EXPECT_FALSE(page().getVisible("switchToHard"));
        }
        stop();
        // Drops this row's puzzle once the app has stopped, so that the next row does not begin
        // with it.
        GameData::clearPuzzle();
    }
}

TEST_F(GameplayScreenTest, ADragEndsWhenItsReleaseIsLost) {
    struct Case {
        const char* what;
        // Takes the host and the point where the marcher is held, and ends the press in some way
        // other than a release there.
        std::function<void(platform::HeadlessHost&, platform::Point)> loseRelease;
    };
    const Case cases[] = {
        {"the pointer comes back with the button up",
         [](platform::HeadlessHost& h, platform::Point at) {
             // A hover is a move with no button down, which tells the screen that the release
             // happened elsewhere.
             h.hover(at.x + 200, at.y);
         }},
        {"the window loses the focus",
         [](platform::HeadlessHost& h, platform::Point) {
             h.loseFocus();
         }},
        {"the app is deactivated",
         [](platform::HeadlessHost& h, platform::Point) {
             h.deactivate();
             // One turn between the two calls lets the app go through the deactivation before it
             // becomes active again.
             h.turn();
             h.activate();
         }},
    };
    start();
    playToGamePage();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The app keeps running from row to row and the moves add up, so every row compares with
        // the count it began with.
        const auto moves = GameData::currentMoves.value();
        const platform::Point at = holdSlot(0, 1);
        // Read while the marcher is held, when the order already has him in his new slot; a lost
        // release must keep exactly this order.
        const auto arranged = *drag().order();
        c.loseRelease(host, at);
        wait(100);
        EXPECT_EQ(drag().draggedPath(), "");
        EXPECT_FALSE(framework::Audio::sfx()->isPlayingLongAudio()) << "the carried loop";
        // Let go where it was: the move counts, and the marcher no longer follows the pointer.
        EXPECT_EQ(GameData::currentMoves.value(), moves + 1);
        // Moves the pointer far to the side: a marcher still attached to it would change the
        // order.
        host.hover(at.x - 300, at.y);
        wait(100);
        EXPECT_EQ(*drag().order(), arranged);
    }
    // A button held when the focus goes is not pressed by it.
    host.press(465, 285); // the march button
    wait(32);
    host.loseFocus();
    wait(100);
    EXPECT_FALSE(screen().showingPopup());
}

TEST_F(GameplayScreenTest, TheNewPieceBannerShowsOnceForADayThatAddsAMarcherOrAClue) {
    struct Case {
        const char* what;
        std::int32_t day;
        bool shown;
        std::int32_t added; // "extraStep.added": 1 a marcher, 2 a clue
    };
    // `day` is the day that gets won, so the banner belongs to the one after it: winning day 3
    // leads to day 4 and its added clue.
    const Case cases[] = {
        {"day 4 adds a clue", 3, true, 2},
        {"day 7 adds a marcher", 6, true, 1},
        {"day 3 adds nothing", 2, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start();
        resumeRunAt(c.day, GameData::MODE_NORMAL);
        ASSERT_TRUE(waitForPage(GameplayScreen::PAGE_GAME, 3000));
        wait(2000);
        EXPECT_FALSE(page().getVisible("extraStep")) << "not for the day the screen opened on";
        ASSERT_TRUE(winTheDay());
        EXPECT_EQ(page().getVisible("extraStep"), c.shown);
        if (c.shown) {
            EXPECT_EQ(page().getCurrentFrame("extraStep.added"), c.added);
            // Not again when the day is retried with the whistle.
            ASSERT_TRUE(retryWithTheWhistle());
            EXPECT_FALSE(page().getVisible("extraStep"));
        }
        stop();
    }
}

TEST_F(GameplayScreenTest, TheEndPageRatesTheDayReachedAgainstTheBestBeforeTheRun) {
    struct Case {
        std::int32_t day, best, rating;
    };
    // Only a day above the best rates 1. From there down the share of the best decides: 0.9 still
    // rates 2 while 0.85 rates 3, and 0.7 still rates 3 while 0.65 rates 4. A best of 0 counts as
    // beaten.
    const Case cases[] = {
        {3, 0, 1},   // a first run: a new best
        {11, 10, 1}, // beaten
        {10, 10, 2}, // equalled
        {9, 10, 2},  // 0.9
        {8, 10, 3},  // 0.8
        {7, 10, 3},  // 0.7
        {6, 10, 4},  // 0.6
        {17, 20, 3}, // 0.85
        {13, 20, 4}, // 0.65
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.day) + " of " + std::to_string(c.best));
        start();
        GameData::bestScore.setValue(c.best);
        GameData::gamesPlayed.setValue(1);
        resumeRunAt(c.day, GameData::MODE_NORMAL);
        ASSERT_TRUE(waitForPage(GameplayScreen::PAGE_GAME, 3000));
        wait(2000);
        marchWrong();
        ASSERT_TRUE(waitForPage(GameplayScreen::PAGE_END, 8000));
        EXPECT_EQ(page().getCurrentFrame("rating"), c.rating);
        EXPECT_EQ(shownNumber("days"), c.day);
        // The page keeps the old best for comparison while the stored one has already moved: after
        // 11 against 10 it shows 10, and GameData holds 11.
        EXPECT_EQ(shownNumber("best"), c.best) << "the best before the run";
        EXPECT_EQ(GameData::bestScore.value(), std::max(c.day, c.best));
        stop();
    }
}
