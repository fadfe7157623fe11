// How the pictures of the built animations sit on each other, measured from
// what the player draws: the bounds of each picture's visible pixels. Texts
// and icons stay inside their panels and faces, counters apart at any number
// of digits, banners over what they cover.
#include "DrawnPictures.h"
#include "ShippedScreen.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using arttest::DrawnBox;
using arttest::DrawnPictures;
using arttest::ShippedScreen;
using framework::kine::KinePlayer;

// The values are the page's root frame numbers and go to setPage as they are. Counting on from
// TITLE = 1 makes GAME 4 and END 7, so the order of the names matters.
enum Page { TITLE = 1, INFO, TUTORIAL, GAME, SUCCESS, FAILURE, END };
// Says which of the two players a row is measured on, and so whether its frame means a page or a
// tutorial step.
enum class Animation { Page, Tutorial };

// A path shown at a frame, hidden (frame 0) or shown as it stands (kShown).
constexpr int kShown = -1;
// Showing with kShown does no goto, so a number display keeps the frame that its number put it on.
struct Setting {
    std::string path;
    int frame;
};

// One panel or face to look for and the state to look for it in. The container is recognised by
// its place and size alone, so a panel moved or resized in the art needs its row changed too.
struct Row {
    std::string what;
    Animation animation;
    int frame; // the page, or the tutorial's step
    std::vector<Setting> settings;
    std::string anchor;         // the path the panel or face stands on, "" for the root
    double x, y, width, height; // the panel or face, centred at the anchor + (x, y)
    double margin;              // the least room between its edge and what stands on it
};

// Counted from the drawn outer edge of the border, so 10 units stay free between the border's
// inner side and a picture.
constexpr double kPanelRoom = 16;  // past a panel's 6-unit border
// In the same way, this leaves 6 units free inside a face's border.
constexpr double kButtonRoom = 10; // past a face's 4-unit border
// A box's border is drawn on its edge: its pictures reach half a border past
// the box, and their edge pixels may be filtered away.
constexpr double kMatch = 5;

// Builds the whole table of panels and faces. Sizes are those of the box itself, without the half
// border drawn outside it; kMatch takes up that difference.
std::vector<Row> rows() {
    const auto P = Animation::Page;
    std::vector<Row> out;
    // For panels, whose name, anchor and offset can all differ. An empty anchor puts x and y on
    // the root's own axes.
    auto panel = [&](std::string what, int page, std::vector<Setting> settings, std::string anchor,
                     double x, double y, double w, double h) {
        out.push_back({std::move(what), P, page, std::move(settings), std::move(anchor), x, y, w, h,
                       kPanelRoom});
    };
    // For buttons, which are centred on their own path, so the path serves as both name and anchor
    // and the offset is zero.
    auto face = [&](int page, std::vector<Setting> settings, std::string path, double w, double h,
                    Animation a = Animation::Page) {
        out.push_back({path, a, page, std::move(settings), path, 0, 0, w, h, kButtonRoom});
    };
    // All three timelines have three frames with different contents, and each frame has to fit by
    // itself.
    for (int f = 1; f <= 3; ++f) {
        const std::string n = " frame " + std::to_string(f);
        panel("popup" + n, TITLE, {{"popup", f}}, "popup", 0, 0, 720, 380);
        panel("allClues" + n, GAME, {{"allClues", f}}, "allClues", 0, 0, 760, 380);
        panel("reason" + n, FAILURE, {{"reason", f}}, "reason", 0, 0, 640, 212);
    }
    // y grows downwards, so -20 puts the panel's centre 20 units above the anchor.
    panel("quitGameConfirm", TITLE, {{"quitGameConfirm", 1}}, "quitGameConfirm", 0, -20, 640, 340);
    panel("quitToTitleConfirm", GAME, {{"quitToTitleConfirm", 1}}, "quitToTitleConfirm", 0, -20,
          640, 340);
    panel("switchToHard", GAME, {{"switchToHard", 1}}, "switchToHard", 0, 20, 720, 640);
    // The bonus whistle is hidden so that none of its pictures are measured as standing on the
    // banner.
    panel("success banner", SUCCESS, {{"bonusWhistle", 0}}, "", 0, -240, 640, 212);
    for (int f = 1; f <= 2; ++f) {
        const std::string n = " frame " + std::to_string(f);
        // Settings are applied in order: extraStep must reach its frame before the child inside it
        // is sent to its own.
        panel("extraStep added" + n, GAME, {{"extraStep", 20}, {"extraStep.added", f}}, "extraStep",
              0, 0, 760, 70);
        panel("infoBox" + n, INFO, {{"infoBox", f}}, "infoBox", 0, -50, 1240, 580);
        panel("easyHard" + n, END, {{"easyHard", f}}, "easyHard", 0, 0, 260, 46);
    }
    panel("end panel", END, {}, "", 0, 62, 1220, 300);
    panel("counters", GAME, {}, "", -162, 285, 660, 124);
    // Hard mode shows the time where the normal game has the bonus, its text and the whistle. The
    // panel is the same, so place and size repeat the row above.
    panel("counters, hard mode", GAME,
          {{"time", kShown}, {"bonus", 0}, {"bonusText", 0}, {"whistle1", 0}}, "", -162, 285, 660,
          124);
    for (int page : {TITLE, INFO}) {
        const std::string n = page == TITLE ? " on the title" : " on the info page";
        panel("normalBest" + n, page, {{"normalBest", 1}}, "normalBest", 0, 0, 250, 44);
        panel("hardBest" + n, page, {{"hardBest", 1}}, "hardBest", 0, 0, 250, 44);
    }
    const std::vector<Setting> none;
    face(TITLE, none, "playBtn", 300, 92);
    // The locked button is hidden, so that only the open one is drawn and measured.
    face(TITLE, {{"hardBtn", 1}, {"hardLockedBtn", 0}}, "hardBtn", 300, 92);
    face(TITLE, none, "hardLockedBtn", 300, 92);
    for (const char* icon : {"scoreBtn", "achievBtn", "muteBtn", "infoBtn"}) {
        face(TITLE, none, icon, 96, 96);
    }
    face(TITLE, {{"popup", 1}}, "popup.okBtn", 220, 84);
    face(TITLE, {{"quitGameConfirm", 1}}, "quitGameConfirm.noBtn", 190, 95);
    face(TITLE, {{"quitGameConfirm", 1}}, "quitGameConfirm.yesBtn", 190, 95);
    face(INFO, none, "infoBox.pelmSiteBtn", 250, 64);
    face(INFO, none, "infoBox.musicCreditBtn", 250, 64);
    for (const char* game : {"tindaloBtn", "morrowickBtn", "palbreyBtn", "oxlendBtn"}) {
        face(INFO, none, std::string("infoBox.") + game, 165, 100);
    }
    face(GAME, none, "menuGameBtn", 120, 120);
    face(GAME, {{"whistle1", 0}}, "whistleBtn", 120, 120);
    face(GAME, none, "marchBtn", 300, 120);
    // The march button is measured a second time on its fifth frame, whose contents must fit the
    // same face.
    face(GAME, {{"marchBtn", 5}}, "marchBtn", 300, 120);
    face(GAME, none, "arrowLeftBtn", 84, 84);
    face(GAME, none, "arrowRightBtn", 84, 84);
    face(GAME, {{"allClues", 1}}, "allClues.okBtn", 220, 84);
    face(GAME, {{"quitToTitleConfirm", 1}}, "quitToTitleConfirm.noBtn", 190, 95);
    face(GAME, {{"quitToTitleConfirm", 1}}, "quitToTitleConfirm.yesBtn", 190, 95);
    face(GAME, {{"switchToHard", 1}}, "switchToHard.tryHard", 600, 120);
    face(GAME, {{"switchToHard", 1}}, "switchToHard.okForNow", 600, 120);
    face(END, {{"hardSwitchBtn", 1}}, "hardSwitchBtn", 240, 92);
    // The two switch buttons are measured one at a time, each in a row of its own.
    face(END, {{"hardSwitchBtn", 0}, {"playSwitchBtn", 1}}, "playSwitchBtn", 240, 92);
    face(END, none, "playAgainBtn", 500, 92);
    face(END, none, "menuBtn", 96, 96);
    const auto T = Animation::Tutorial;
    face(1, none, "tutNext1Btn", 200, 84, T);
    face(2, none, "tutNext2Btn", 200, 84, T);
    face(3, none, "tutPlayBtn", 300, 84, T);
    // The height of the panel's centre for steps 1, 2 and 3; the loop counts from 1, hence the
    // step - 1 below.
    const double steps[] = {90, -250, -40};
    for (int step = 1; step <= 3; ++step) {
        out.push_back({"tutorial step " + std::to_string(step), T, step, none, "", 0,
                       steps[step - 1], 900, 230, kPanelRoom});
    }
    return out;
}

// Puts the player in the row's state, records what it draws, finds the panel among the boxes and
// then checks every picture standing on it. A fatal failure ends this row only, and the caller
// goes on with the next.
void expectFits(ShippedScreen& shipped, const Row& row) {
    // A pointer, because a tutorial row switches to the other player further down.
    KinePlayer* player = &shipped.page.player();
    shipped.setPage(row.animation == Animation::Page ? row.frame : TUTORIAL);
    // The widest numbers: four digits.
    for (const char* number : {"days", "best", "moves", "bonus", "time", "normalBest.best",
                               "hardBest.best", "timeBonus.time"}) {
        player->setNumber(8888, number);
    }
    if (row.animation == Animation::Tutorial) {
        player = &shipped.tutorial.player();
        player->gotoAndStop(row.frame);
    }
    // All rows share one screen, so the visibility changed here is put back after drawing. Frames
    // are not put back.
    std::vector<bool> wasShown;
    for (const Setting& s : row.settings) {
        wasShown.push_back(player->getVisible(s.path));
        player->setVisible(s.frame != 0, s.path);
        if (s.frame > 0) {
            player->gotoAndStop(s.frame, s.path);
        }
    }
    // Taken while the row's settings still hold; restoring visibility first would measure the
    // wrong state.
    const DrawnPictures drawn(*player);
    for (std::size_t k = 0; k < wasShown.size(); ++k) {
        player->setVisible(wasShown[k], row.settings[k].path);
    }
    // The expected centre is the anchor's position plus the row's offset. For an anchor at (100,
    // 50) and an offset of (0, -20) it is (100, 30).
    double cx = row.x, cy = row.y;
    if (!row.anchor.empty()) {
        const auto* matrix = player->getStateMatrix(row.anchor);
        ASSERT_NE(matrix, nullptr) << row.anchor << " is not drawn";
        cx += matrix->tx;
        cy += matrix->ty;
    }
    const auto& boxes = drawn.boxes();
    // All four edges must agree within kMatch. A face 300 wide centred at 0 may have its left edge
    // anywhere from -155 to -145.
    auto matches = [&](const DrawnBox& b) {
        return std::abs(b.left - (cx - row.width / 2)) <= kMatch &&
               std::abs(b.right - (cx + row.width / 2)) <= kMatch &&
               std::abs(b.top - (cy - row.height / 2)) <= kMatch &&
               std::abs(b.bottom - (cy + row.height / 2)) <= kMatch;
    };
    // Takes the first box that fits. The loop below looks only at boxes after it, which relies on
    // the list being in drawing order, with what stands on the panel following it.
    const auto container = std::find_if(boxes.begin(), boxes.end(), matches);
    ASSERT_NE(container, boxes.end())
        << "no panel or face of " << row.width << " x " << row.height << " at " << cx << ", " << cy;
    // A picture centred on the edge bridges it, as an arrow pointing away
    // from its panel does; the rest stands on it.
    const DrawnBox inner{container->left + row.margin, container->top + row.margin,
                         container->right - row.margin, container->bottom - row.margin};
    int standing = 0;
    for (auto b = container + 1; b != boxes.end(); ++b) {
        if (!inner.holdsCentreOf(*b)) {
            continue;
        }
        ++standing;
        // The smaller of the left and right gaps. On a panel from 0 to 720, a picture from 20 to
        // 690 leaves 20 and 30, so 20 counts; a picture reaching past an edge gives a negative
        // gap.
        const double across = std::min(b->left - container->left, container->right - b->right);
        const double down = std::min(b->top - container->top, container->bottom - b->bottom);
        EXPECT_GE(across, row.margin)
            << "a picture spans x " << b->left << " to " << b->right << " on one from "
            << container->left << " to " << container->right;
        // Only 4 units are asked for above and below, whatever margin the row sets for the sides.
        EXPECT_GE(down, 4) << "a picture spans y " << b->top << " to " << b->bottom
                           << " on one from " << container->top << " to " << container->bottom;
    }
    // Without this, a row whose panel was found but held nothing would pass with no picture
    // checked.
    EXPECT_GT(standing, 0) << "nothing stands on it";
}

TEST(ArtFit, EveryTextAndIconStaysInsideItsPanelOrFace) {
    ShippedScreen shipped;
    ASSERT_TRUE(shipped.loaded());
    // The trace carries the row's name into each failure, since the checks themselves print only
    // positions.
    for (const Row& row : rows()) {
        SCOPED_TRACE(row.what);
        expectFits(shipped, row);
    }
}

// One number of a page: a digit display, or a picture holding one with words
// or an icon beside it.
struct Counter {
    // With digits given, the test also checks the gap between the number and the words or icon
    // around it; without, only the gaps to other counters.
    std::string path;
    std::string digits = ""; // the display inside `path`, or "" for the path itself
};

// A page in one state, with the counters that show on it together. Every pair of them is compared.
struct CounterCase {
    std::string what;
    int page;
    std::vector<Setting> settings;
    std::vector<Counter> counters;
    double apart; // the least gap between two counters side by side
};

constexpr double kCountersApart = 24; // half a digit's height
// Smaller than the gap between counters, as an icon belongs to its number. The two best scores on
// the title and info pages use it as well.
constexpr double kBesideItsNumber = 8;

// Expects each picture of `a` beside one of `b`, at the same height, to keep
// `least` from it.
void expectApart(const std::vector<DrawnBox>& a, const std::vector<DrawnBox>& b, double least,
                 const std::string& what) {
    for (const DrawnBox& x : a) {
        for (const DrawnBox& y : b) {
            // Only boxes that overlap in height are compared; one ending at y 40 and one starting
            // at y 40 do not count as side by side.
            if (x.top < y.bottom && y.top < x.bottom) {
                // One of the two gaps is negative whenever the boxes stand apart, so the larger is
                // the real one: x 0 to 100 beside 130 to 200 gives 30 and -200, so 30. If they
                // overlap, both are negative and the check fails.
                EXPECT_GE(std::max(y.left - x.right, x.left - y.right), least)
                    << what << ": x " << x.left << " to " << x.right << " beside x " << y.left
                    << " to " << y.right;
            }
        }
    }
}

// The pictures of a counter beside its digits: neither the digits nor what
// stands behind them, as a badge's pill.
std::vector<DrawnBox> besideDigits(const std::vector<DrawnBox>& all,
                                   const std::vector<DrawnBox>& digits) {
    std::vector<DrawnBox> out;
    for (const DrawnBox& b : all) {
        // A digit's own box holds its centre, and so does a pill behind it, so this one test
        // leaves out both.
        const bool behindOrDigit = std::any_of(
            digits.begin(), digits.end(), [&](const DrawnBox& d) { return b.holdsCentreOf(d); });
        if (!behindOrDigit) {
            out.push_back(b);
        }
    }
    return out;
}

TEST(ArtFit, CountersOfUpToFourDigitsKeepApart) {
    ShippedScreen shipped;
    ASSERT_TRUE(shipped.loaded());
    KinePlayer& p = shipped.page.player();
    const std::vector<Setting> hard = {
        {"time", kShown}, {"bonus", 0}, {"bonusText", 0}, {"whistle1", 0}};
    const std::vector<Setting> bests = {{"normalBest", kShown}, {"hardBest", kShown}};
    const Counter chips[] = {{"normalBest", "normalBest.best"}, {"hardBest", "hardBest.best"}};
    // The time names itself as its digits, so in hard mode the gap between its number and the
    // pictures beside it is checked too. The other counters of the game and end pages are only
    // compared with each other.
    const std::vector<CounterCase> cases = {
        {"game page",
         GAME,
         {},
         {{"date"}, {"days"}, {"best"}, {"moves"}, {"bonus"}},
         kCountersApart},
        {"game page, hard mode",
         GAME,
         hard,
         {{"date"}, {"days"}, {"best"}, {"moves"}, {"time", "time"}},
         kCountersApart},
        {"end page", END, {}, {{"date"}, {"days"}, {"best"}, {"rating"}}, kCountersApart},
        {"title", TITLE, bests, {chips[0], chips[1]}, kBesideItsNumber},
        {"info page", INFO, bests, {chips[0], chips[1]}, kBesideItsNumber}};
    for (const CounterCase& c : cases) {
        // One value for each length from one digit to four, since a display may take more room as
        // it grows.
        for (const int value : {8, 88, 888, 8888}) {
            SCOPED_TRACE(c.what + " showing " + std::to_string(value));
            // The page is set anew for every value, before the settings that depart from it.
            shipped.setPage(c.page);
            for (const Setting& s : c.settings) {
                p.setVisible(s.frame != 0, s.path);
            }
            for (const char* number :
                 {"days", "best", "moves", "bonus", "time", "normalBest.best", "hardBest.best"}) {
                p.setNumber(value, number);
            }
            std::vector<std::vector<DrawnBox>> drawn;
            for (const Counter& counter : c.counters) {
                drawn.push_back(DrawnPictures::of(p, counter.path));
                // A counter that draws nothing would pass every comparison below, so it fails here
                // instead.
                ASSERT_FALSE(drawn.back().empty()) << counter.path << " draws nothing";
                if (counter.digits.empty()) {
                    continue;
                }
                std::vector<DrawnBox> digits;
                // All four places are gathered at every value, without asking that each draws
                // something: 8 has no tens to show.
                for (const char* place : {".units", ".tens", ".hundreds", ".thousands"}) {
                    const auto d = DrawnPictures::of(p, counter.digits + place);
                    digits.insert(digits.end(), d.begin(), d.end());
                }
                expectApart(besideDigits(drawn.back(), digits), digits, kBesideItsNumber,
                            "beside the number of " + counter.path);
            }
            for (std::size_t i = 0; i < drawn.size(); ++i) {
                // Starting at i + 1 compares each pair once: five counters make ten pairs. One
                // list was added per counter, so the same index gives the matching path.
                for (std::size_t j = i + 1; j < drawn.size(); ++j) {
                    expectApart(drawn[i], drawn[j], c.apart,
                                c.counters[i].path + " and " + c.counters[j].path);
                }
            }
        }
    }
}

TEST(ArtFit, TheReplacedWhistleGoesWithoutAWord) {
    ShippedScreen shipped;
    ASSERT_TRUE(shipped.loaded());
    KinePlayer& p = shipped.page.player();
    shipped.setPage(SUCCESS);
    p.setVisible(false, "bonusWhistle");
    // Frame 3 is the one that holds the inner timeline stepped through below.
    p.gotoAndStop(3, "whistle1");
    // It goes on its own spot: the face of the whistle button of the game page.
    const DrawnBox spot{175 - 20, 225 - 20, 295 + 20, 345 + 20};
    // The face is 120 units square and 20 more are allowed on each side, so pictures may reach
    // from x 155 to 315 and from y 205 to 365 on any of the 48 frames.
    for (int frame = 1; frame <= 48; ++frame) {
        p.gotoAndStop(frame, "whistle1.inner");
        const auto going = DrawnPictures::of(p, "whistle1");
        SCOPED_TRACE("frame " + std::to_string(frame));
        // Only the first frame has to draw something; later ones may be empty once the whistle has
        // gone.
        if (frame == 1) {
            EXPECT_FALSE(going.empty()) << "the whistle does not show going";
        }
        for (const DrawnBox& b : going) {
            EXPECT_TRUE(b.left >= spot.left && b.right <= spot.right && b.top >= spot.top &&
                        b.bottom <= spot.bottom)
                << "a picture at x " << b.left << " to " << b.right << ", y " << b.top << " to "
                << b.bottom;
        }
    }
}

TEST(ArtFit, BannersCoverThePostUnderThemAndKeepClearOfTheWonWhistle) {
    ShippedScreen shipped;
    ASSERT_TRUE(shipped.loaded());
    KinePlayer& p = shipped.page.player();
    // A reason of 0 means there is none to select, as on the success page.
    struct Case {
        int page, reason;
    };
    for (const Case& c : {Case{SUCCESS, 0}, Case{FAILURE, 1}, Case{FAILURE, 2}, Case{FAILURE, 3}}) {
        SCOPED_TRACE("page " + std::to_string(c.page) + ", reason " + std::to_string(c.reason));
        shipped.setPage(c.page);
        // Hidden while the banner is looked for; the success case shows it again further down.
        p.setVisible(false, "bonusWhistle");
        if (c.reason > 0) {
            p.gotoAndStop(c.reason, "reason");
        }
        // The banner's panel: 640 wide, centred over the strip at y -240.
        const DrawnPictures drawn(p);
        const auto& boxes = drawn.boxes();
        // 646 is the 640 of the panel plus half of its 6-unit border on each side. The height is
        // not compared, only the width and the centre.
        const auto banner = std::find_if(boxes.begin(), boxes.end(), [](const DrawnBox& b) {
            return std::abs(b.width() - 646) <= kMatch && std::abs(b.centreX()) <= kMatch &&
                   std::abs(b.centreY() + 240) <= kMatch;
        });
        ASSERT_NE(banner, boxes.end()) << "no banner";
        int covered = 0;
        for (const DrawnBox& b : DrawnPictures::of(p, "posts")) {
            // Pictures centred to the left or right of the banner are passed over, as only what
            // lies under it has to be covered.
            if (b.centreX() < banner->left || b.centreX() > banner->right) {
                continue;
            }
            ++covered;
            // Strictly inside on all four sides: a picture that just reaches the banner's edge
            // fails.
            EXPECT_TRUE(b.left > banner->left && b.right < banner->right && b.top > banner->top &&
                        b.bottom < banner->bottom)
                << "the post's picture at x " << b.left << " to " << b.right << ", y " << b.top
                << " to " << b.bottom << " shows past the banner's y " << banner->top << " to "
                << banner->bottom;
        }
        // If no picture were centred under the banner, the loop would have tested nothing.
        EXPECT_GT(covered, 0) << "no post under the banner";
        if (c.page == SUCCESS) {
            // The whistle won, at its largest, and its words keep below the banner.
            p.setVisible(true, "bonusWhistle");
            for (const int frame : {15, 40}) {
                p.gotoAndStop(frame, "bonusWhistle.inner");
                for (const DrawnBox& b : DrawnPictures::of(p, "bonusWhistle")) {
                    // y grows downwards, so this asks for at least 8 units between the banner's
                    // lower edge and the top of each picture.
                    EXPECT_GE(b.top - banner->bottom, 8)
                        << "frame " << frame << ": a picture at y " << b.top << " to " << b.bottom
                        << " reaches the banner";
                }
            }
        }
    }
}

} // namespace
