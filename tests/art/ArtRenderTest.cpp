// Draws every page of the game screen, and every band size, the way the game
// stacks its players (background, band, page, tutorial), with SDL's software
// renderer. The pictures go to art-renders/ in the build tree for people to
// look at; the test checks that each one shows something of its own.
#include "ArtRenders.h"
#include "ShippedScreen.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlSoftwareTarget.h"

#include <set>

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

} // namespace
