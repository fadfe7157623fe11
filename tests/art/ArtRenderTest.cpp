// Draws every page of the game screen, and every band size, the way the game
// stacks its players (background, band, page, tutorial), with SDL's software
// renderer. The pictures go to art-renders/ in the build tree for people to
// look at; the test checks that each one shows something of its own.
#include "ShippedAnimation.h"
#include "platform/gpu/Mesh.h"
#include "platform/gpu/Stage.h"
#include "platform/image/PngCodec.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlSoftwareTarget.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include <gtest/gtest.h>

namespace {

using arttest::ShippedAnimation;
using framework::kine::KinePlayer;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
// The pictures are drawn on a larger surface that holds every bleeding edge
// of the art, then cut to the screen: SDL's software renderer misdraws (and
// can crash on) scaled triangles that cross the surface's edge.
constexpr int kSurfaceWidth = 1440;
constexpr int kSurfaceHeight = 1200;

// The flag as the title logo shows it, flat: the "flag" texture over the
// strip that the waving mesh spans.
std::shared_ptr<platform::gpu::Mesh> flatFlag(const ShippedAnimation& page) {
    const double w = 700 * 2.25, h = 100 * 2.25;
    const double left = -w / 2, right = w / 2 - w / 50;
    return std::make_shared<platform::gpu::Mesh>(
        page.texture("flag"),
        std::vector<platform::gpu::Vertex>{
            {{left, 0}, {0, 0}}, {{right, 0}, {1, 0}}, {{left, h}, {0, 1}}, {{right, h}, {1, 1}}},
        std::vector<std::uint32_t>{0, 1, 2, 1, 3, 2});
}

class ArtRender : public ::testing::Test {
protected:
    ShippedAnimation background{"background"};
    ShippedAnimation band{"marchingBand"};
    ShippedAnimation page{"gameplayScreen"};
    ShippedAnimation tutorial{"tutorial"};

    void SetUp() override {
        ASSERT_TRUE(background.loaded() && band.loaded() && page.loaded() && tutorial.loaded());
        // A wide screen, as the game shows it: no crowd and no notes.
        background.player().setVisible(false, "crowd");
        background.player().setVisible(false, "music");
        std::filesystem::create_directories(folder());
    }

    static std::filesystem::path folder() {
        return std::filesystem::path(MB_BINARY_DIR) / "art-renders";
    }

    // A band of `size` marchers, each a different animal and instrument.
    void setBand(int size, int pose = 1) {
        KinePlayer& p = band.player();
        p.gotoAndStop(size - 2);
        p.gotoAndStop(pose == 2 ? 2 : 1, "leader");
        p.gotoAndStop(pose == 2 ? 12 : 1, "leader.inner");
        for (int k = 1; k <= size; ++k) {
            const std::string m = "marcher" + std::to_string(k);
            p.gotoAndStop(pose, m);
            const int animal = (k * 3 + size) % 10 + 1;
            for (const char* part : {".inner.head", ".inner.tail", ".inner.arm1", ".inner.arm2"}) {
                p.gotoAndStop(animal, m + part);
            }
            p.gotoAndStop((k + size) % 8 + 1, m + ".inner.instrument");
            p.gotoAndStop(pose == 2 ? 14 : 1, m + ".inner");
        }
    }

    void setPosts(bool marks) {
        KinePlayer& p = page.player();
        for (int k = 1; k <= 3; ++k) {
            const std::string post = "posts.post" + std::to_string(k);
            p.gotoAndStop(k + 1, post + ".site");
            p.gotoAndStop(k * 3, post + ".poster");
            p.gotoAndStop(k == 2 ? 2 : 1, post + ".yesNo");
            p.gotoAndStop(k * 2, post + ".yesNo.inner", true);
            p.gotoAndStop(k == 1 ? 1 : 11, post + ".location");
            p.gotoAndStop(k * 7, post + ".subject");
            p.setVisible(marks, post + ".marks");
            p.gotoAndStop(k == 1 ? 1 : 2, post + ".marks");
        }
        p.gotoAndStop(3, "dots");
        for (int d = 1; d <= 4; ++d) {
            p.gotoAndStop(d == 1 ? 1 : 2, "dots.dot" + std::to_string(d));
        }
    }

    void setCounters() {
        KinePlayer& p = page.player();
        p.setNumber(12, "days");
        p.setNumber(27, "best");
        p.setNumber(3, "moves");
        p.setNumber(2, "bonus");
        p.setNumber(48, "time");
        p.setVisible(false, "time");
        p.gotoAndStop(42, "date");
    }

    // Sets the page up as the game does for it.
    void setPage(int frame) {
        KinePlayer& p = page.player();
        p.gotoAndStop(frame);
        for (const char* hidden :
             {"quitGameConfirm", "popup", "allClues", "switchToHard", "quitToTitleConfirm",
              "hardBtn", "hardBest", "extraStep", "playSwitchBtn", "timeBonus"}) {
            p.setVisible(false, hidden);
        }
        p.setNumber(14, "normalBest.best");
        p.setSwapMesh(flatFlag(page), "logo.splitter");
        if (frame >= 3 && frame <= 7) {
            setPosts(frame == 7);
            setCounters();
            p.gotoAndStop(2, "whistle1");
        }
        if (frame == 5) {
            p.gotoAndStop(5, "marchBtn");
            p.gotoAndPlay(1, "bonusWhistle.inner");
            p.gotoAndStop(20, "bonusWhistle.inner");
        }
        if (frame == 6) {
            p.gotoAndStop(5, "marchBtn");
            p.gotoAndStop(1, "reason");
        }
        if (frame == 7) {
            p.setNumber(15, "days");
            p.setNumber(18, "best");
            p.gotoAndStop(2, "rating");
            p.gotoAndStop(1, "easyHard");
        }
    }

    platform::image::RgbaImage draw(bool withPage, bool withTutorial, bool tall = false) {
        platform::sdl::SdlSoftwareTarget target(kSurfaceWidth, kSurfaceHeight);
        platform::sdl::SdlRenderer renderer(target.renderer());
        platform::gpu::Stage stage(kSurfaceWidth, kSurfaceHeight);
        platform::gpu::Sprite screen;
        screen.x = kSurfaceWidth / 2.0;
        screen.y = kSurfaceHeight / 2.0;
        stage.addChild(screen);
        std::vector<ShippedAnimation*> players{&background, &band};
        if (withPage) {
            players.push_back(&page);
        }
        if (withTutorial) {
            players.push_back(&tutorial);
        }
        for (ShippedAnimation* a : players) {
            a->player().render();
            screen.addChild(a->player().graphic());
        }
        band.player().graphic().x = 490;
        band.player().graphic().y = 194;
        renderer.render(stage);
        const auto surface = renderer.readPixels();
        screen.removeChildren();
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

    static void save(const platform::image::RgbaImage& image, const std::string& name) {
        const auto png = platform::image::PngCodec::encode(image);
        std::ofstream(folder() / (name + ".png"), std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()),
                   static_cast<std::streamsize>(png.size()));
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
    save(street, "street-and-band");
    EXPECT_GT(colours(street), 200u);
    for (int frame = 1; frame <= 8; ++frame) {
        setPage(frame);
        const bool tutor = frame == 3;
        if (frame == 6) {
            setBand(5, 2);
        }
        const auto shot = draw(true, tutor);
        save(shot, "page-" + std::to_string(frame));
        if (frame == 4) {
            // Hard mode: the clock instead of the whistle bonus.
            KinePlayer& p = page.player();
            p.setVisible(true, "time");
            p.setVisible(false, "bonus");
            p.setVisible(false, "bonusText");
            p.setVisible(false, "whistle1");
            const auto hard = draw(true, false);
            save(hard, "page-4-hard");
            EXPECT_GT(changed(hard, shot), 0.001);
            p.setVisible(false, "time");
            p.setVisible(true, "bonus");
            p.setVisible(true, "bonusText");
            p.setVisible(true, "whistle1");
            background.player().setVisible(true, "crowd");
            background.player().setVisible(true, "music");
            save(draw(true, false, true), "page-4-tall");
            background.player().setVisible(false, "crowd");
            background.player().setVisible(false, "music");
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
        save(shot, "band-" + std::to_string(size));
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
        save(shot, "tutorial-" + std::to_string(step));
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
        save(shot, "clue-place-" + std::to_string(frame));
        if (previous.width > 0) {
            EXPECT_GT(changed(shot, previous), 0.0005)
                << "place " << frame << " looks like the one before";
        }
        previous = shot;
    }
}

} // namespace
