/*
 * Plays the game with presses and releases queued on the host before it turns, and checks that the
 * title, tutorial, clue feed and marchers answer as they do to slow input. Each test starts the
 * app, most go on to the game page, then they queue input, let the host turn with a wait and read
 * the resulting page, feed or band state. Expected values are worked out from state read before
 * the input.
 */
#include "game/screens/GameplayFixture.h"
#include "platform/events/KeyCode.h"

#include <utility>
#include <vector>

using game::GameData;
using game::GameplayScreen;
using screentest::GameplayFixture;

namespace {

/// Input that reaches the app as a touchpad or a scripted click makes it:
/// a press and its release, and any moves between, in one pumped batch.
class QuickInputTest : public GameplayFixture {
protected:
    // Needs a picked puzzle, so the tests call it on the game page. The signed result keeps the
    // differences taken modulo it signed.
    std::int32_t clueCount() {
        return static_cast<std::int32_t>(game::PuzzlePicker::results()->ruleSet.size());
    }
    // Returns a copy, so an order read before a drag can be compared with the one after it.
    std::vector<std::int32_t> order() { return *drag().order(); }
    /// Counts the clicks of the page's area of `path` in `clicks`; the area
    /// answers them as before.
    void countClicks(const std::string& path, int& clicks) {
        for (const auto& area : screen().pageClick()->areas()) {
            if (area->path == path) {
                // The capture takes the old handler before the new one replaces it, so the wrapper
                // calls the original and not itself. The counter is held by reference and must
                // outlive the clicks.
                area->onClick = [answer = area->onClick, &clicks](const std::string& p) {
                    ++clicks;
                    answer(p);
                };
            }
        }
    }
    /// The marchers' heights, by slot.
    std::vector<double> heights() {
        std::vector<double> ys;
        for (const std::string& path : drag().paths()) {
            ys.push_back(band().player().getOverridePosition(path)->y);
        }
        return ys;
    }
};

} // namespace

TEST_F(QuickInputTest, QuickTapsPlayAndTeachFromTheFirstPress) {
    start();
    quickTap(-152, 300); // the title's PLAY, the first press since the start
    ASSERT_TRUE(waitForPage(GameplayScreen::PAGE_TUT));
    EXPECT_EQ(GameData::currentMode.value(), GameData::MODE_NORMAL);
    for (int step = 1; step <= 3; ++step) {
        EXPECT_EQ(screen().tutorialStep(), step);
        quickTap(0, 300);
    }
    EXPECT_EQ(currentPage(), GameplayScreen::PAGE_GAME);
}

TEST_F(QuickInputTest, EachQuickTapOnAClueArrowStepsOnce) {
    start();
    playToGamePage();
    quickTap(465, -240);
    EXPECT_EQ(feed().postID(), 1);
    // A double tap within one frame steps twice.
    for (int k = 0; k < 2; ++k) {
        host.press(465, -240);
        host.release(465, -240);
    }
    // The feed stood at 1, so two more steps give 3, which wraps to 0 when the puzzle has three
    // clues.
    wait(64);
    EXPECT_EQ(feed().postID(), 3 % clueCount());
}

TEST_F(QuickInputTest, EveryTapOfABurstOnTheClueArrowsStepsWhileAKeyBehindItPassesAtOnce) {
    constexpr platform::Point right{465, -207}, left{-465, -207};
    struct Case {
        const char* what;
        /// The taps pumped each turn, in order.
        std::vector<std::vector<platform::Point>> pumped;
        /// Whether the window loses the focus behind the first pump's taps.
        bool focusLost = false;
    };
    const std::vector<platform::Point> tenRight(10, right);
    const Case cases[] = {
        {"ten taps in one pump", {tenRight}},
        {"two taps every turn", {{right, right}, {right, right}, {right, left}, {right, right}}},
        {"both arrows in one pump", {{right, left, right, right, left, right, right, right}}},
        {"taps, then the focus lost", {{right, right, left}}, true},
    };
    start();
    playToGamePage();
    const std::int32_t clues = clueCount();
    int rightClicks = 0, leftClicks = 0;
    countClicks("arrowRightBtn", rightClicks);
    countClicks("arrowLeftBtn", leftClicks);
    int turns = 0;
    host.stage().events.enterFrame.add(platform::ListenerKey(&turns),
                                       [&](platform::Event&) { ++turns; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rightClicks = leftClicks = 0;
        int rights = 0, lefts = 0;
        const std::int32_t postBefore = feed().postID();
        turns = 0;
        // Stays at -1 if the key never arrives, so the check against 0 fails for a lost key as
        // well as a late one.
        int keyTurn = -1;
        host.stage().events.keyDown.add(platform::ListenerKey(&keyTurn),
                                        [&](platform::KeyEvent&) { keyTurn = turns; });
        for (const auto& taps : c.pumped) {
            for (const platform::Point at : taps) {
                host.press(at.x, at.y);
                host.release(at.x, at.y);
                // The sign of x tells the arrows apart: 465 is the right one, -465 the left.
                ++(at.x > 0 ? rights : lefts);
            }
            // Compares addresses, so the key and the focus loss follow the first pump only, even
            // when a later pump holds equal taps.
            if (&taps == &c.pumped.front()) {
                host.keyDown(platform::KeyCode::SHIFT);
                if (c.focusLost) {
                    host.loseFocus();
                }
            }
            wait(16);
        }
        EXPECT_EQ(keyTurn, 0) << "the key waited behind the taps";
        // Leaves time for taps still queued to be played out before the clicks are counted.
        wait(1000);
        EXPECT_FALSE(host.hasPendingInput());
        EXPECT_EQ(rightClicks, rights);
        EXPECT_EQ(leftClicks, lefts);
        // Six rights and two lefts move the feed on by 4; from post 1 with three clues that is 5,
        // so post 2. The second remainder keeps a negative sum within range.
        EXPECT_EQ(feed().postID(), ((postBefore + rights - lefts) % clues + clues) % clues);
        // The listener refers to this pass's keyTurn, so it has to go before that variable does.
        host.stage().events.keyDown.remove(platform::ListenerKey(&keyTurn));
    }
}

TEST_F(QuickInputTest, AQuickSwipeFlicksTheFeedAsASlowOneDoes) {
    start();
    playToGamePage();
    host.press(100, -250);
    host.move(80, -250);
    host.release(80, -250);
    wait(32);
    EXPECT_EQ(feed().postID(), 1);
    // Shortly after the flick the post has already changed while the offset is still sliding; only
    // the longer wait below brings it to rest near 0.
    EXPECT_GT(feed().offset(), 100) << "put beyond the next clue, from where it settles";
    wait(1000);
    EXPECT_NEAR(feed().offset(), 0, 1);
}

TEST_F(QuickInputTest, AQuickTapOnAMarcherPutsItBackWithNoMove) {
    start();
    playToGamePage();
    const auto before = order();
    const auto standing = heights();
    const platform::Point at = slotPoint(1);
    quickTap(at.x, at.y);
    wait(500);
    EXPECT_EQ(order(), before);
    EXPECT_EQ(heights(), standing);
    EXPECT_EQ(GameData::currentMoves.value(), 0);
}

TEST_F(QuickInputTest, AQuickDragOfAMarcherCountsOneMoveAsASlowOneDoes) {
    start();
    playToGamePage();
    auto expected = order();
    // Dragging the marcher of slot 0 onto slot 1 should exchange just these two.
    std::swap(expected[0], expected[1]);
    const auto standing = heights();
    const platform::Point from = slotPoint(0);
    const double to = slotPoint(1).x;
    host.press(from.x, from.y);
    for (int k = 1; k <= 4; ++k) {
        // Quarter steps: k = 2 is halfway, and k = 4 lands exactly on slot 1, where the release
        // follows.
        host.move(from.x + (to - from.x) * k / 4, from.y);
    }
    host.release(to, from.y);
    wait(500);
    EXPECT_EQ(order(), expected);
    EXPECT_EQ(heights(), standing);
    EXPECT_EQ(GameData::currentMoves.value(), 1);
    EXPECT_EQ(shownNumber("moves"), 1);
}
