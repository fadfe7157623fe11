// Every instance path and frame that the game's code addresses in its four
// animations, as art/CONTRACT.md lists them, checked on the built assets with
// the real player: a path the art lacks would otherwise fail silently.
#include "ShippedAnimation.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using arttest::ShippedAnimation;
using framework::kine::KinePlayer;

// Picks the checks made in expectPath. Any asks only that the path exists and Image that it is an
// image; the other three must be timelines. Button raises the least frame count to 2, and Digits
// demands the fixed layout of a four-place number.
enum class Kind { Timeline, Button, Digits, Image, Any };

// One row of the contract. It is checked once on each of its pages, so a row with three pages
// gives three rounds of checks. The empty default lets rows that need no setup leave it out.
struct Entry {
    std::string path;
    Kind kind;
    int frames;             // the frames the code uses (at least), 0 for none
    std::vector<int> pages; // root frames that hold the path
    // Gotos made first, to reach paths inside a frame of their parent.
    std::vector<std::pair<std::string, int>> setup = {};
};

// A path, checked on the root frame the player stands on.
void expectPath(KinePlayer& player, const Entry& e, const std::string& where) {
    // Runs before the lookup, because a child may exist only on certain frames of its parent. The
    // gotos are made in the order listed, so an outer path has to come before one inside it.
    for (const auto& [path, frame] : e.setup) {
        player.gotoAndStop(frame, path);
    }
    SCOPED_TRACE(where + " " + e.path);
    // A fatal failure leaves only this function; checkAnimation goes on with the next page or row,
    // so one run reports every missing path.
    ASSERT_TRUE(player.contains(e.path)) << "missing";
    if (e.kind == Kind::Image) {
        EXPECT_NE(player.getImageState(e.path), nullptr) << "not an image";
        return;
    }
    if (e.kind == Kind::Any) {
        return;
    }
    const auto* timeline = player.getTimelineState(e.path);
    ASSERT_NE(timeline, nullptr) << "not a timeline";
    // A button needs two frames even if its row asks for fewer, while a row that asks for more
    // keeps its own number: marchBtn needs 5.
    const int needed = e.kind == Kind::Button ? std::max(e.frames, 2) : e.frames;
    if (e.kind == Kind::Digits) {
        // Exactly four frames, not at least four, because the frame number stands for how many
        // digits are shown.
        EXPECT_EQ(timeline->totalFrames, 4);
        const char* places[] = {"units", "tens", "hundreds", "thousands"};
        for (int k = 1; k <= 4; ++k) {
            player.gotoAndStop(k, e.path);
            // Frame k must hold the k lowest places: frame 1 only the units, frame 3 the units,
            // tens and hundreds. Over the four frames that makes 1 + 2 + 3 + 4 = 10 digit checks.
            for (int i = 0; i < k; ++i) {
                const std::string child = e.path + "." + places[i];
                const auto* digit = player.getTimelineState(child);
                ASSERT_NE(digit, nullptr) << child << " on frame " << k;
                // Every digit needs one frame for each of ten values, no more and no fewer.
                EXPECT_EQ(digit->totalFrames, 10) << child;
            }
        }
        // Puts the display back on its first frame, so the loop above does not leave it on four
        // digits for the rows that follow.
        player.gotoAndStop(1, e.path);
        return;
    }
    // Extra frames are allowed here: the rows give the highest frame the code relies on, not the
    // length of the timeline.
    EXPECT_GE(timeline->totalFrames, needed);
}

// Loads one built animation and runs every row on every page it names. The number of root frames
// must match exactly, so a page added to or taken from the art fails here before any row is tried.
void checkAnimation(const std::string& name, int rootFrames, const std::vector<Entry>& entries) {
    ShippedAnimation animation(name);
    ASSERT_TRUE(animation.loaded()) << name;
    KinePlayer& player = animation.player();
    ASSERT_EQ(player.getTimelineState()->totalFrames, rootFrames) << name;
    for (const Entry& e : entries) {
        for (int page : e.pages) {
            // Each check starts with its own goto to the page, since the row before may have left
            // the root on another one.
            player.gotoAndStop(page);
            expectPath(player, e, name + " frame " + std::to_string(page));
        }
    }
}

// Both ends are included: range(1, 3) gives 1, 2, 3. A first above last gives an empty list, and a
// row with no pages would be checked nowhere.
std::vector<int> range(int first, int last) {
    std::vector<int> out;
    for (int i = first; i <= last; ++i) {
        out.push_back(i);
    }
    return out;
}

TEST(ArtContract, GameplayScreenHoldsEveryPathOfEveryPage) {
    // The page groups overlap: feed is playing plus frame 7, so a path kept on the last page goes
    // under feed and one that ends with play goes under playing.
    const std::vector<int> title{1, 2}, playing{3, 4, 5, 6}, feed{3, 4, 5, 6, 7};
    // A path may have more than one row. The icon in muteBtn is checked once as the page shows it
    // and once with the button on frame 2, so that it must exist in both states.
    std::vector<Entry> entries = {
        {"logo", Kind::Timeline, 1, title},
        {"logo.splitter", Kind::Image, 0, title},
        {"playBtn", Kind::Button, 2, title},
        {"hardBtn", Kind::Button, 2, title},
        {"hardLockedBtn", Kind::Button, 2, title},
        {"scoreBtn", Kind::Button, 2, {1, 2, 7}},
        {"achievBtn", Kind::Button, 2, {1, 2, 7}},
        {"muteBtn", Kind::Button, 2, {1, 2, 7}},
        {"muteBtn.icon", Kind::Timeline, 2, {1, 2, 7}},
        {"muteBtn.icon", Kind::Timeline, 2, {1, 2, 7}, {{"muteBtn", 2}}},
        {"infoBtn", Kind::Button, 2, title},
        {"normalBest", Kind::Any, 0, title},
        {"normalBest.best", Kind::Digits, 4, title},
        {"hardBest", Kind::Any, 0, title},
        {"hardBest.best", Kind::Digits, 4, title},
        {"quitGameConfirm", Kind::Timeline, 1, {1}},
        {"quitGameConfirm.noBtn", Kind::Button, 2, {1}},
        {"quitGameConfirm.yesBtn", Kind::Button, 2, {1}},
        {"popup", Kind::Timeline, 3, {1, 2, 7}},
        {"infoBox", Kind::Timeline, 2, {2}},
        {"posts", Kind::Timeline, 1, feed},
        {"dots", Kind::Timeline, 7, feed},
        {"arrowLeftBtn", Kind::Button, 2, {3, 4, 7}},
        {"arrowRightBtn", Kind::Button, 2, {3, 4, 7}},
        {"days", Kind::Digits, 4, feed},
        {"best", Kind::Digits, 4, feed},
        {"moves", Kind::Digits, 4, playing},
        {"bonus", Kind::Digits, 4, playing},
        {"bonusText", Kind::Any, 0, playing},
        {"time", Kind::Digits, 4, playing},
        {"date", Kind::Timeline, 365, feed},
        {"menuGameBtn", Kind::Button, 2, playing},
        {"whistleBtn", Kind::Button, 2, {4}},
        {"whistle1", Kind::Timeline, 3, playing},
        {"whistle1.inner", Kind::Timeline, 48, {5}, {{"whistle1", 3}}},
        {"marchBtn", Kind::Button, 5, playing},
        {"extraStep", Kind::Timeline, 2, {3, 4}},
        {"allClues", Kind::Timeline, 3, {4}},
        {"allClues.okBtn", Kind::Button, 2, {4}},
        {"switchToHard", Kind::Timeline, 1, {4}},
        {"switchToHard.tryHard", Kind::Button, 2, {4}},
        {"switchToHard.okForNow", Kind::Button, 2, {4}},
        {"quitToTitleConfirm", Kind::Timeline, 1, {4}},
        {"quitToTitleConfirm.noBtn", Kind::Button, 2, {4}},
        {"quitToTitleConfirm.yesBtn", Kind::Button, 2, {4}},
        {"bonusWhistle", Kind::Timeline, 1, {5}},
        {"bonusWhistle.inner", Kind::Timeline, 54, {5}},
        {"timeBonus", Kind::Timeline, 6, {5}},
        {"timeBonus.time", Kind::Digits, 4, {5}},
        {"reason", Kind::Timeline, 3, {6}},
        {"rating", Kind::Timeline, 4, {7}},
        {"easyHard", Kind::Timeline, 2, {7}},
        {"hardSwitchBtn", Kind::Button, 2, {7}},
        {"playSwitchBtn", Kind::Button, 2, {7}},
        {"playAgainBtn", Kind::Button, 2, {7}},
        {"menuBtn", Kind::Button, 2, {7}},
    };
    // The button has to be present on all three frames of the popup, not just on the one it opens
    // with.
    for (int f = 1; f <= 3; ++f) {
        entries.push_back({"popup.okBtn", Kind::Button, 2, {1, 2, 7}, {{"popup", f}}});
    }
    // infoBox and extraStep share this loop because both are checked on their frames 1 and 2.
    for (int f = 1; f <= 2; ++f) {
        for (const char* b : {"pelmSiteBtn", "musicCreditBtn", "tindaloBtn", "morrowickBtn",
                              "palbreyBtn", "oxlendBtn"}) {
            entries.push_back(
                {std::string("infoBox.") + b, Kind::Button, 2, {2}, {{"infoBox", f}}});
        }
        entries.push_back({"extraStep.added", Kind::Timeline, 2, {3, 4}, {{"extraStep", f}}});
    }
    for (int k = 1; k <= 3; ++k) {
        const std::string post = "posts.post" + std::to_string(k);
        // The empty child name stands for the post itself, so each of the three posts gives seven
        // rows here and two more below.
        for (const auto& [child, frames] :
             std::vector<std::pair<std::string, int>>{{"", 1},
                                                      {".site", 5},
                                                      {".poster", 10},
                                                      {".yesNo", 2},
                                                      {".location", 16},
                                                      {".subject", 30},
                                                      {".marks", 2}}) {
            entries.push_back({post + child, Kind::Timeline, frames, feed});
        }
        // The inner timeline must be there whichever of its two frames yesNo stands on, with ten
        // frames each time.
        for (int f = 1; f <= 2; ++f) {
            entries.push_back(
                {post + ".yesNo.inner", Kind::Timeline, 10, feed, {{post + ".yesNo", f}}});
        }
    }
    for (int f = 1; f <= 7; ++f) {
        // Frame f holds f + 1 dots: two on frame 1, eight on frame 7. A change to the number of
        // dots per frame has to be made here as well.
        for (int d = 1; d <= f + 1; ++d) {
            entries.push_back(
                {"dots.dot" + std::to_string(d), Kind::Timeline, 2, feed, {{"dots", f}}});
        }
    }
    // The root has eight frames, although the rows visit only frames 1 to 7.
    checkAnimation("gameplayScreen", 8, entries);
}

TEST(ArtContract, GameplayScreenAtlasHoldsTheFlag) {
    ShippedAnimation animation("gameplayScreen");
    const auto flag = animation.texture("flag");
    ASSERT_NE(flag, nullptr);
    // The flag mesh spans the whole texture over 700 x 100 units at quality 2.25.
    EXPECT_NEAR(flag->width(), 1575, 1);
    // 700 x 2.25 is 1575 and 100 x 2.25 is 225; the one pixel of tolerance leaves room for
    // rounding.
    EXPECT_NEAR(flag->height(), 225, 1);
}

TEST(ArtContract, PostSlotsStand688UnitsApart) {
    ShippedAnimation animation("gameplayScreen");
    KinePlayer& player = animation.player();
    player.gotoAndStop(4);
    // The page is rendered before any matrix is read; keep this order when adding checks.
    player.render();
    const auto* first = player.getStateMatrix("posts.post1");
    ASSERT_NE(first, nullptr);
    for (int k = 2; k <= 3; ++k) {
        const auto* slot = player.getStateMatrix("posts.post" + std::to_string(k));
        ASSERT_NE(slot, nullptr);
        // Each slot is measured from the first, not from its neighbour, so small errors cannot add
        // up: 688 for the second and 1376 for the third.
        EXPECT_NEAR(slot->tx - first->tx, 688.0 * (k - 1), 1e-6);
        EXPECT_NEAR(slot->ty, first->ty, 1e-6);
    }
}

TEST(ArtContract, BackgroundHasTheTallScreenExtras) {
    checkAnimation("background", 1, {{"crowd", Kind::Any, 0, {1}}, {"music", Kind::Any, 0, {1}}});
}

TEST(ArtContract, TutorialHasThreeStepsWithTheirButtons) {
    // Each button is asked for only on its own step, so the rows do not require it on the other
    // two.
    checkAnimation("tutorial", 3,
                   {{"tutNext1Btn", Kind::Button, 2, {1}},
                    {"tutNext2Btn", Kind::Button, 2, {2}},
                    {"tutPlayBtn", Kind::Button, 2, {3}}});
}

TEST(ArtContract, BandHoldsTheLeaderAndEveryMarcherPart) {
    std::vector<Entry> entries;
    for (int leader = 1; leader <= 3; ++leader) {
        entries.push_back({"leader", Kind::Timeline, 3, range(1, 6)});
        // The inner timeline is checked with the leader on each of its three frames, at every band
        // size.
        entries.push_back({"leader.inner", Kind::Timeline, 2, range(1, 6), {{"leader", leader}}});
    }
    for (int k = 1; k <= 8; ++k) {
        const std::string m = "marcher" + std::to_string(k);
        // Marcher k first appears on frame k - 2, as frame f holds f + 2 marchers. Marchers 1 to 3
        // are there from frame 1, marcher 4 from frame 2 and marcher 8 only on frame 6; max keeps
        // the first two from starting below frame 1.
        const std::vector<int> sizes = range(std::max(1, k - 2), 6);
        entries.push_back({m, Kind::Timeline, 3, sizes});
        // Every pose needs the full set of parts, because the parts are reached through the inner
        // timeline of the pose being shown.
        for (int pose = 1; pose <= 3; ++pose) {
            entries.push_back({m + ".inner", Kind::Timeline, 2, sizes, {{m, pose}}});
            for (const char* part : {"head", "tail", "arm1", "arm2"}) {
                entries.push_back({m + ".inner." + part, Kind::Timeline, 10, sizes, {{m, pose}}});
            }
            entries.push_back({m + ".inner.instrument", Kind::Timeline, 8, sizes, {{m, pose}}});
        }
    }
    checkAnimation("marchingBand", 6, entries);
}

TEST(ArtContract, BandSizesStandInEvenSlotsFromMarcher1OnTheRight) {
    ShippedAnimation animation("marchingBand");
    KinePlayer& player = animation.player();
    for (int frame = 1; frame <= 6; ++frame) {
        // Frame 1 is a band of 3 and frame 6 a band of 8.
        const int n = frame + 2;
        SCOPED_TRACE("band of " + std::to_string(n));
        player.gotoAndStop(frame);
        player.render();
        // The next marcher must be absent, so a frame cannot pass with more marchers than its size
        // allows.
        EXPECT_FALSE(player.contains("marcher" + std::to_string(n + 1)));
        std::vector<double> xs;
        for (int k = 1; k <= n; ++k) {
            const auto* m = player.getStateMatrix("marcher" + std::to_string(k));
            ASSERT_NE(m, nullptr);
            EXPECT_NEAR(m->ty, 0, 1e-6) << "feet on the band's origin";
            xs.push_back(m->tx);
        }
        // The distance between the first two sets the measure for the rest; there are always at
        // least three marchers, so both entries exist.
        const double step = xs[0] - xs[1];
        // This also fixes the direction: with marcher 1 on the left the step would be negative.
        EXPECT_GT(step, 80);
        for (int k = 1; k < n; ++k) {
            EXPECT_NEAR(xs[k - 1] - xs[k], step, 1e-6);
        }
        const auto* leader = player.getStateMatrix("leader");
        ASSERT_NE(leader, nullptr);
        // The leader stands ahead of marcher 1, further to the right.
        EXPECT_GT(leader->tx, xs[0]);
    }
}

} // namespace
