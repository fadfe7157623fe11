// Draws every page of the game screen, and every band size, the way the game
// stacks its players (background, band, page, tutorial), with SDL's software
// renderer. The pictures go to art-renders/ in the build tree for people to
// look at; the test checks that each one shows something of its own.
#include "ArtRenders.h"
#include "ShippedScreen.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlSoftwareTarget.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

using arttest::saveArtRender;
using arttest::ShippedAnimation;
using arttest::ShippedScreen;
using framework::kine::KinePlayer;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
// The pictures are drawn on a larger surface that holds every bleeding edge
// of the art, then cut to the screen: SDL's software renderer misdraws (and
// can crash on) scaled triangles that cross the surface's edge.
constexpr int kSurfaceWidth = 1440;
constexpr int kSurfaceHeight = 1200;

class ArtRender : public ::testing::Test {
protected:
    ShippedScreen shipped;
    ShippedAnimation& background = shipped.background;
    ShippedAnimation& band = shipped.band;
    ShippedAnimation& page = shipped.page;
    ShippedAnimation& tutorial = shipped.tutorial;

    void SetUp() override { ASSERT_TRUE(shipped.loaded()); }

    void setBand(int size, int pose = 1) { shipped.setBand(size, pose); }
    void setPage(int frame) { shipped.setPage(frame); }

    platform::image::RgbaImage draw(bool withPage, bool withTutorial, bool tall = false) {
        platform::sdl::SdlSoftwareTarget target(kSurfaceWidth, kSurfaceHeight);
        platform::sdl::SdlRenderer renderer(target.renderer());
        const auto surface =
            shipped.draw(renderer, kSurfaceWidth, kSurfaceHeight, 1, withPage, withTutorial);
        platform::image::RgbaImage frame(kWidth, tall ? 960 : kHeight);
        const int left = (kSurfaceWidth - frame.width) / 2;
        const int top = (kSurfaceHeight - frame.height) / 2;
        for (int y = 0; y < frame.height; ++y) {
            for (int x = 0; x < frame.width; ++x) {
                frame.setPixel(x, y, surface.pixel(left + x, top + y));
            }
        }
        return frame;
    }

    // The share of pixels that differ between two pictures of one size.
    static double changed(const platform::image::RgbaImage& a,
                          const platform::image::RgbaImage& b) {
        std::size_t count = 0;
        for (int y = 0; y < a.height; ++y) {
            for (int x = 0; x < a.width; ++x) {
                count += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
            }
        }
        return static_cast<double>(count) / (static_cast<double>(a.width) * a.height);
    }

    static std::size_t colours(const platform::image::RgbaImage& image) {
        std::set<std::uint32_t> seen;
        for (int y = 0; y < image.height; y += 3) {
            for (int x = 0; x < image.width; x += 3) {
                seen.insert(image.pixel(x, y));
            }
        }
        return seen.size();
    }
};

TEST_F(ArtRender, EveryPageDrawsOverTheStreetAndBand) {
    setBand(5);
    const auto street = draw(false, false);
    saveArtRender(street, "street-and-band");
    EXPECT_GT(colours(street), 200u);
    for (int frame = 1; frame <= 8; ++frame) {
        setPage(frame);
        const bool tutor = frame == 3;
        if (frame == 6) {
            setBand(5, 2);
        }
        const auto shot = draw(true, tutor);
        saveArtRender(shot, "page-" + std::to_string(frame));
        if (frame == 4) {
            // Hard mode: the clock instead of the whistle bonus.
            KinePlayer& p = page.player();
            p.setVisible(true, "time");
            p.setVisible(false, "bonus");
            p.setVisible(false, "bonusText");
            p.setVisible(false, "whistle1");
            const auto hard = draw(true, false);
            saveArtRender(hard, "page-4-hard");
            EXPECT_GT(changed(hard, shot), 0.001);
            // A long hard run: four-digit days, a three-digit clock.
            p.setNumber(1366, "days");
            p.setNumber(1365, "best");
            p.setNumber(130, "time");
            p.gotoAndStop(365, "date");
            saveArtRender(draw(true, false), "page-4-hard-long-run");
            shipped.setPage(frame);
            p.setVisible(false, "time");
            p.setVisible(true, "bonus");
            p.setVisible(true, "bonusText");
            p.setVisible(true, "whistle1");
            shipped.showTallScenery(true);
            saveArtRender(draw(true, false, true), "page-4-tall");
            shipped.showTallScenery(false);
        }
        if (frame == 8) {
            // Only the seams of the software rasteriser may differ.
            EXPECT_LT(changed(shot, street), 0.005) << "the blank page draws nothing";
        } else {
            EXPECT_GT(changed(shot, street), 0.05) << "page " << frame << " shows little";
        }
        if (frame == 6) {
            setBand(5);
        }
    }
}

TEST_F(ArtRender, EveryBandSizeDraws) {
    page.player().gotoAndStop(8);
    std::size_t previous = 0;
    for (int size = 3; size <= 8; ++size) {
        setBand(size);
        const auto shot = draw(false, false);
        saveArtRender(shot, "band-" + std::to_string(size));
        const std::size_t now = colours(shot);
        EXPECT_GT(now, 200u);
        EXPECT_NE(now, previous);
        previous = now;
    }
}

TEST_F(ArtRender, TutorialStepsDraw) {
    setBand(4);
    setPage(3);
    for (int step = 1; step <= 3; ++step) {
        tutorial.player().gotoAndStop(step);
        const auto shot = draw(true, true);
        saveArtRender(shot, "tutorial-" + std::to_string(step));
        EXPECT_GT(colours(shot), 200u);
    }
}

TEST_F(ArtRender, EveryCluePlaceDraws) {
    setBand(5);
    setPage(4);
    KinePlayer& p = page.player();
    // Each place on the post in full view, the words naming a side first.
    platform::image::RgbaImage previous;
    for (const int frame : {1, 5, 9, 10, 15, 16, 2, 6, 11, 12, 13, 14}) {
        p.gotoAndStop(frame, "posts.post1.location");
        p.setVisible(frame < 15, "posts.post1.subject"); // far clues have no subject
        const auto shot = draw(true, false);
        saveArtRender(shot, "clue-place-" + std::to_string(frame));
        if (previous.width > 0) {
            EXPECT_GT(changed(shot, previous), 0.0005)
                << "place " << frame << " looks like the one before";
        }
        previous = shot;
    }
}

// Checks of how the art reads on the 1280 x 720 screen, in design units with
// the origin at the screen's centre.
class ArtLayout : public ArtRender {
protected:
    struct Box {
        int left = 1 << 20, top = 1 << 20, right = -(1 << 20), bottom = -(1 << 20);
        bool empty() const { return left > right; }
        void add(int x, int y) {
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
        double centreX() const { return (left + right) / 2.0; }
    };

    static std::uint32_t at(const platform::image::RgbaImage& image, int x, int y) {
        return image.pixel(x + kWidth / 2, y + kHeight / 2);
    }

    // The design points of `area` where two pictures differ.
    static std::vector<std::pair<int, int>> differing(const platform::image::RgbaImage& a,
                                                      const platform::image::RgbaImage& b,
                                                      const Box& area) {
        std::vector<std::pair<int, int>> points;
        for (int y = area.top; y <= area.bottom; ++y) {
            for (int x = area.left; x <= area.right; ++x) {
                if (testing_support::colourDifference(at(a, x, y), at(b, x, y)) > 24) {
                    points.emplace_back(x, y);
                }
            }
        }
        return points;
    }

    // Hue in degrees, and whether the pixel is a clear, bright colour.
    static double hue(std::uint32_t p, bool& vivid) {
        const double r = (p >> 24 & 0xff) / 255.0, g = (p >> 16 & 0xff) / 255.0,
                     b = (p >> 8 & 0xff) / 255.0;
        const double high = std::max({r, g, b}), low = std::min({r, g, b});
        vivid = high > 0.6 && high - low > 0.45 * high;
        if (high == low) {
            return 0;
        }
        const double spread = high - low;
        double h = 4 + (r - g) / spread;
        if (high == r) {
            h = (g - b) / spread;
        } else if (high == g) {
            h = 2 + (b - r) / spread;
        }
        h *= 60;
        return h < 0 ? h + 360 : h;
    }

    // Page 4 with the first post's subject at `frame`, and without it.
    std::pair<platform::image::RgbaImage, platform::image::RgbaImage> subject(int frame) {
        KinePlayer& p = page.player();
        p.gotoAndStop(frame, "posts.post1.subject");
        p.setVisible(true, "posts.post1.subject");
        auto with = draw(true, false);
        p.setVisible(false, "posts.post1.subject");
        auto without = draw(true, false);
        p.setVisible(true, "posts.post1.subject");
        return {std::move(with), std::move(without)};
    }
};

TEST_F(ArtLayout, ButtonWordsKeepClearOfTheirEdges) {
    struct Case {
        int page;
        const char* shown; // a button shown for the case, or null
        int x, y, width;   // the button's face
    };
    // The switch button of each mode on the end page, the other games' buttons
    // on the info page.
    for (const Case& c :
         {Case{7, "hardSwitchBtn", -275, 300, 240}, Case{7, "playSwitchBtn", -275, 300, 240},
          Case{2, nullptr, 12, -220, 165}, Case{2, nullptr, 12, -95, 165},
          Case{2, nullptr, 12, 35, 165}, Case{2, nullptr, 12, 165, 165}}) {
        setBand(5);
        setPage(c.page);
        if (c.shown != nullptr) {
            page.player().setVisible(std::string(c.shown) == "hardSwitchBtn", "hardSwitchBtn");
            page.player().setVisible(std::string(c.shown) == "playSwitchBtn", "playSwitchBtn");
        }
        const auto shot = draw(true, false);
        const int left = c.x - c.width / 2, right = c.x + c.width / 2;
        const std::uint32_t face = at(shot, c.x, c.y - 38);
        Box words;
        for (int y = c.y - 20; y <= c.y + 20; ++y) {
            for (int x = left + 7; x <= right - 7; ++x) {
                if (testing_support::colourDifference(at(shot, x, y), face) > 40) {
                    words.add(x, y);
                }
            }
        }
        SCOPED_TRACE(std::string("page ") + std::to_string(c.page) + " button at x " +
                     std::to_string(c.x) + ", y " + std::to_string(c.y));
        ASSERT_FALSE(words.empty());
        EXPECT_GE(words.left - left, 10) << "the words reach the left edge";
        EXPECT_GE(right - words.right, 10) << "the words reach the right edge";
    }
}

TEST_F(ArtLayout, TitleBannerEndsAreRound) {
    setBand(5);
    setPage(1);
    const auto shot = draw(true, false);
    // The banner spans x -341 to 345 and y -292 to -192; its gold border is
    // rounded, so its very corners show the sky.
    for (const auto& [x, y] : {std::pair{-340, -291}, std::pair{344, -291}, std::pair{-340, -193},
                               std::pair{344, -193}}) {
        const std::uint32_t p = at(shot, x, y);
        const int r = int(p >> 24 & 0xff), g = int(p >> 16 & 0xff), b = int(p >> 8 & 0xff);
        EXPECT_FALSE(r < 90 && g < 120 && b > 140)
            << "the banner's stripes show at its corner " << x << ", " << y;
    }
}

TEST_F(ArtLayout, BestDayBadgesClearTheInfoBox) {
    setBand(5);
    setPage(2);
    KinePlayer& p = page.player();
    p.setNumber(9, "hardBest.best");
    p.setVisible(true, "hardBtn");
    p.setVisible(false, "hardLockedBtn");
    p.setVisible(true, "normalBest");
    p.setVisible(true, "hardBest");
    const auto with = draw(true, false);
    p.setVisible(false, "normalBest");
    p.setVisible(false, "hardBest");
    const auto without = draw(true, false);
    const auto badges = differing(with, without, {-640, -360, 639, 359});
    ASSERT_GT(badges.size(), 1000u);
    // The box spans x -620 to 620 and y -340 to 240, its border 6 wide; the
    // faces of its buttons, their lips below.
    const std::vector<Box> keepOff = {{-370, -346, 370, -334}, {-370, 234, 370, 246},
                                      {-626, -346, -614, 246}, {614, -346, 626, 246},
                                      {-71, -270, 95, -163},   {-71, -145, 95, -38},
                                      {-71, -15, 95, 92},      {-71, 115, 95, 222},
                                      {-575, -162, -325, -91}, {-575, 138, -325, 209}};
    for (const Box& area : keepOff) {
        std::size_t inside = 0;
        for (const auto& [x, y] : badges) {
            inside += x >= area.left && x <= area.right && y >= area.top && y <= area.bottom;
        }
        EXPECT_EQ(inside, 0u) << "a badge lies on the box at " << area.left << ", " << area.top
                              << " to " << area.right << ", " << area.bottom;
    }
}

TEST_F(ArtLayout, BestDayBadgesSayWhichModeTheyAreOf) {
    KinePlayer& p = page.player();
    struct Case {
        int page;
        int normalX, hardX, y; // the badges' centres
    };
    for (const Case& c : {Case{1, -152, 162, 226}, Case{2, -480, -215, -205}}) {
        setBand(5);
        setPage(c.page);
        p.setNumber(14, "hardBest.best");
        p.setVisible(true, "normalBest");
        p.setVisible(true, "hardBest");
        const auto shot = draw(true, false);
        // Inside the pills, short of their rounded ends, with the same number.
        std::size_t differs = 0;
        for (int y = c.y - 15; y <= c.y + 15; ++y) {
            for (int x = -100; x <= 100; ++x) {
                differs += testing_support::colourDifference(at(shot, c.normalX + x, y),
                                                             at(shot, c.hardX + x, y)) > 24;
            }
        }
        EXPECT_GT(differs, 500u) << "page " << c.page << ": the two badges look alike";
    }
}

TEST_F(ArtLayout, PanelsOverTheStreetHideIt) {
    struct Case {
        int page;
        Box inside; // the panel, short of its rounded ends
    };
    // The counters of the playing pages and the best-day badge of the title.
    for (const Case& c : {Case{4, {-470, 232, 146, 338}}, Case{1, {-255, 212, -49, 240}}}) {
        setBand(5);
        setPage(c.page);
        const auto shot = draw(true, false);
        background.player().setVisible(false);
        const auto bare = draw(true, false);
        background.player().setVisible(true);
        EXPECT_EQ(differing(shot, bare, c.inside).size(), 0u)
            << "the street shows through the panel of page " << c.page;
    }
}

TEST_F(ArtLayout, InstrumentIconsSitCentredAboveTheirWords) {
    setBand(5);
    setPage(4);
    const Box area{130, -320, 294, -150};
    // Subject 19's swatch is a compact shape above two lines of words, as
    // every instrument's icon stands above its two lines.
    const auto [swatch, plain] = subject(19);
    Box swatchBox;
    std::vector<int> rows(std::size_t(area.bottom - area.top + 1));
    for (const auto& [x, y] : differing(swatch, plain, area)) {
        swatchBox.add(x, y);
        ++rows[std::size_t(y - area.top)];
    }
    // The words start at the first row drawn after a gap below the swatch.
    auto drawn = [&](int y) {
        return rows[std::size_t(y - area.top)] != 0;
    };
    int wordsTop = -246;
    while (wordsTop < area.bottom && drawn(wordsTop)) {
        ++wordsTop;
    }
    while (wordsTop < area.bottom && !drawn(wordsTop)) {
        ++wordsTop;
    }
    ASSERT_LT(wordsTop, area.bottom);
    for (int frame = 11; frame <= 18; ++frame) {
        const auto [with, without] = subject(frame);
        saveArtRender(with, "subject-" + std::to_string(frame));
        Box icon;
        bool reaches = false;
        for (const auto& [x, y] : differing(with, without, area)) {
            if (y < wordsTop - 3) {
                icon.add(x, y);
            } else if (y < wordsTop) {
                reaches = true;
            }
        }
        SCOPED_TRACE("subject " + std::to_string(frame) + ", words from y " +
                     std::to_string(wordsTop));
        EXPECT_FALSE(reaches) << "the icon runs into its words";
        EXPECT_NEAR(icon.centreX(), swatchBox.centreX(), 6) << "the icon stands off the centre";
        EXPECT_GE(std::max(icon.right - icon.left, icon.bottom - icon.top), 55)
            << "the icon is small: " << icon.right - icon.left << " x " << icon.bottom - icon.top;
    }
}

TEST_F(ArtLayout, ThePompomShowsBesideTheHand) {
    setBand(3);
    KinePlayer& b = band.player();
    b.gotoAndStop(7, "marcher1.inner.instrument");
    const Box area{-640, -360, 639, 359};
    b.setVisible(false, "marcher1.inner.arm2");
    const auto bare = draw(false, false);
    b.setVisible(false, "marcher1.inner.instrument");
    const auto empty = draw(false, false);
    b.setVisible(true, "marcher1.inner.instrument");
    b.setVisible(true, "marcher1.inner.arm2");
    const auto held = draw(false, false);
    const auto pompom = differing(bare, empty, area);
    std::size_t covered = 0;
    for (const auto& [x, y] : pompom) {
        covered += testing_support::colourDifference(at(held, x, y), at(bare, x, y)) > 24;
    }
    ASSERT_GT(pompom.size(), 500u);
    EXPECT_LT(double(covered) / double(pompom.size()), 0.25)
        << covered << " of the pompom's " << pompom.size() << " pixels lie under the hand";
}

TEST_F(ArtLayout, TheLionIsAsYellowAsTheYellowSwatch) {
    setBand(5);
    setPage(4);
    const Box area{130, -320, 294, -200};
    auto hues = [&](int frame) {
        const auto [with, without] = subject(frame);
        std::vector<double> out;
        for (const auto& [x, y] : differing(with, without, area)) {
            bool vivid = false;
            const double h = hue(at(with, x, y), vivid);
            if (vivid) {
                out.push_back(h);
            }
        }
        return out;
    };
    const auto swatch = hues(19);
    ASSERT_FALSE(swatch.empty());
    const double yellow = std::accumulate(swatch.begin(), swatch.end(), 0.0) / swatch.size();
    const auto lion = hues(2);
    ASSERT_FALSE(lion.empty());
    const auto near = std::count_if(lion.begin(), lion.end(),
                                    [&](double h) { return std::abs(h - yellow) <= 6; });
    EXPECT_GE(double(near) / double(lion.size()), 0.6)
        << "of the lion's colours only " << near << " of " << lion.size() << " are the swatch's "
        << "yellow (hue " << yellow << ")";
}

} // namespace
