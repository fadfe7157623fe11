// Plays the real game through every page and shoots each at the window sizes
// a desktop player meets, drawn by SDL's software renderer (the fallback
// without an accelerated one) and by its OpenGL renderer, on an Xvfb server of
// the test's own (Mesa's software OpenGL). The shots go to the folder named by
// PAGE_SHOTS_DIR, or page-shots/ in the build tree, for people to look at; the
// test holds every overlay's veil to dimming the whole stage, and the bare
// stage beyond the art at the tall size to staying bare.
#include "game/screens/GameplayFixture.h"
#include "platform/sdl/SdlLayerCapture.h"
#include "platform/sdl/SdlRenderer.h"
#include "support/OpenGlWindow.h"
#include "support/Pictures.h"
#include "support/XvfbServer.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using game::GameData;
using game::GameplayScreen;
using platform::image::RgbaImage;

struct WindowSize {
    int width, height;
};

const WindowSize kSizes[] = {{1280, 720}, {1920, 1080}, {1080, 1920}};

// One page at one window size, as each renderer draws it.
struct Shot {
    WindowSize size;
    RgbaImage software, openGl;
};

std::filesystem::path shotsFolder() {
    const char* given = std::getenv("PAGE_SHOTS_DIR");
    const std::filesystem::path folder = given && *given
                                             ? std::filesystem::path(given)
                                             : std::filesystem::path(MB_BINARY_DIR) / "page-shots";
    std::filesystem::create_directories(folder);
    return folder;
}

void save(const RgbaImage& image, const std::string& name) {
    testing_support::savePng(image, shotsFolder() / (name + ".png"));
}

// The mean brightness (channels summed) of row `y` between columns `left` and `right`.
double brightness(const RgbaImage& image, int y, int left, int right) {
    double sum = 0;
    for (int x = left; x < right; ++x) {
        const std::uint32_t p = image.pixel(x, y);
        sum += ((p >> 24) & 0xff) + ((p >> 16) & 0xff) + ((p >> 8) & 0xff);
    }
    return sum / (right - left);
}

// Expects every row of `veiled` darker than the same row of `plain` at both
// sides of the stage, where no panel of the overlay reaches, unless the row
// is dark already (the stage beyond the art).
void expectDimmedEverywhere(const RgbaImage& plain, const RgbaImage& veiled,
                            const std::string& what) {
    const int side = plain.width / 12;
    int undimmed = 0, first = -1;
    for (int y = 0; y < plain.height; ++y) {
        for (const int left : {0, plain.width - side}) {
            const double before = brightness(plain, y, left, left + side);
            if (before > 60 && brightness(veiled, y, left, left + side) > 0.85 * before) {
                first = first < 0 ? y : first;
                ++undimmed;
                break;
            }
        }
    }
    EXPECT_EQ(undimmed, 0) << what << ": " << undimmed
                           << " rows are not dimmed, the first at y = " << first << " of "
                           << plain.height;
}

// Expects the rows of `shot` above and below the art, which ends at y -520 and
// 520 of the design area, to show the bare stage, as its top-left pixel does.
void expectBareStageBeyondTheArt(const RgbaImage& shot, const std::string& what) {
    const double scale = shot.width / 1280.0;
    const double reach = 520 * scale + 1;
    const std::uint32_t bare = shot.pixel(0, 0);
    int tinted = 0, first = -1;
    for (int y = 0; y < shot.height; ++y) {
        if (std::abs(y + 0.5 - shot.height / 2.0) < reach) {
            continue;
        }
        for (int x = 0; x < shot.width; ++x) {
            if (shot.pixel(x, y) != bare) {
                first = first < 0 ? y : first;
                ++tinted;
                break;
            }
        }
    }
    EXPECT_EQ(tinted, 0) << what << ": " << tinted
                         << " rows beyond the art are not bare, the first at y = " << first;
}

class PageShots : public screentest::GameplayFixture {
protected:
    void SetUp() override {
        try {
            xvfb = std::make_unique<testing_support::XvfbServer>(1920, 1920);
        } catch (const std::runtime_error& error) {
            FAIL() << error.what();
        }
    }

    // Shoots the page as it is now at every size, and goes back to the first.
    std::vector<Shot> shoot(const std::string& name) {
        std::vector<Shot> shots;
        for (const WindowSize& size : kSizes) {
            host.resize(size.width, size.height);
            wait(32);
            Shot shot{size,
                      platform::sdl::SdlLayerCapture::capture(size.width, size.height,
                                                              host.gpuStage(), host.stage()),
                      {}};
            {
                testing_support::OpenGlWindow window(xvfb->display(), size.width, size.height);
                platform::sdl::SdlRenderer renderer(window.renderer());
                shot.openGl = platform::sdl::SdlLayerCapture::capture(renderer, host.gpuStage(),
                                                                      host.stage());
            }
            const std::string label =
                name + "-" + std::to_string(size.width) + "x" + std::to_string(size.height);
            save(shot.software, label + "-software");
            save(shot.openGl, label + "-opengl");
            if (size.height > size.width) {
                expectBareStageBeyondTheArt(shot.software, label + " in software");
                expectBareStageBeyondTheArt(shot.openGl, label + " in OpenGL");
            }
            shots.push_back(std::move(shot));
        }
        host.resize(kSizes[0].width, kSizes[0].height);
        wait(32);
        return shots;
    }

    // Shoots the page with the overlay that `open` shows, and holds its veil
    // to dimming the stage against `plain`, the page's shots without it.
    void shootOverlay(const std::string& name, const std::vector<Shot>& plain) {
        const auto veiled = shoot(name);
        for (std::size_t i = 0; i < veiled.size(); ++i) {
            const std::string at = name + " at " + std::to_string(veiled[i].size.width) + "x" +
                                   std::to_string(veiled[i].size.height);
            expectDimmedEverywhere(plain[i].software, veiled[i].software, at + " in software");
            expectDimmedEverywhere(plain[i].openGl, veiled[i].openGl, at + " in OpenGL");
        }
    }

    std::unique_ptr<testing_support::XvfbServer> xvfb;
};

} // namespace

TEST_F(PageShots, EveryPageAtEverySizeOnBothRenderers) {
    start();
    const auto title = shoot("title");
    onBack.dispatch();
    ASSERT_TRUE(page().getVisible("quitGameConfirm"));
    shootOverlay("title-leave", title);
    tapArea(-230, 30, 200, 105); // "no"

    tapArea(530, 250, 100, 100);
    ASSERT_EQ(currentPage(), GameplayScreen::PAGE_INFO);
    shoot("info");
    tapArea(530, 250, 100, 100);

    pressPlay();
    ASSERT_TRUE(waitForPage(GameplayScreen::PAGE_TUT));
    for (int step = 1; step <= 3; ++step) {
        wait(1500); // the step fades in
        shoot("tutorial-" + std::to_string(step));
        tap(0, 300);
    }
    ASSERT_TRUE(waitForPage(GameplayScreen::PAGE_GAME));
    wait(2000); // the band walks on
    const auto game = shoot("game");
    march(); // before every clue was seen: the reminder
    ASSERT_TRUE(page().getVisible("allClues"));
    shootOverlay("game-reminder", game);
    tap(0, 0);

    // A perfect march, shot `settleMs` into its success page.
    const auto shootPerfectMarch = [&](const std::string& name, int settleMs) {
        viewAllClues();
        solve();
        march();
        ASSERT_TRUE(waitForPage(GameplayScreen::PAGE_SUCCESS, 1000));
        wait(settleMs);
        shoot(name);
        ASSERT_TRUE(waitForPage(GameplayScreen::PAGE_GAME, 6000));
    };
    ASSERT_NO_FATAL_FAILURE(shootPerfectMarch("success", 1000));
    // Another with the whistle held: the won whistle replaces it.
    ASSERT_EQ(GameData::currentWhistles.value(), 1);
    ASSERT_NO_FATAL_FAILURE(shootPerfectMarch("success-whistle-replaced", 300));

    // The day's whistle saves a wrong march once; the next ends the run.
    marchWrong();
    ASSERT_TRUE(waitForPage(GameplayScreen::PAGE_FAILURE, 1000));
    wait(1000);
    shoot("failure");
    for (int t = 0; t < 80 && page().getCurrentFrame("reason") != 3; ++t) {
        wait(100); // until the whistle saves the day
    }
    ASSERT_EQ(page().getCurrentFrame("reason"), 3);
    shoot("failure-saved");
    ASSERT_TRUE(waitForPage(GameplayScreen::PAGE_GAME, 8000));
    marchWrong();
    ASSERT_TRUE(waitForPage(GameplayScreen::PAGE_END, 8000));
    wait(1000);
    shoot("end-normal");

    // An ended run unlocks hard mode; its clock runs out into the hard end page.
    stop();
    game::QVConfig::startTime.setValue(5000);
    start();
    ASSERT_TRUE(page().getVisible("hardBtn"));
    shoot("title-hard-unlocked");
    tapArea(5, 250, 315, 100);
    ASSERT_TRUE(waitForPage(GameplayScreen::PAGE_GAME, 4000));
    shoot("game-hard");
    ASSERT_TRUE(waitForPage(GameplayScreen::PAGE_END, 12000));
    wait(1000);
    shoot("end-hard");

    // A long hard run: four-digit days beside a four-digit best, a
    // three-digit clock; quitting it leaves both modes with a best.
    GameData::bestScore.setValue(1204);
    GameData::bestScoreHard.setValue(1365);
    GameData::currentTime.setValue(130 * 1000);
    resumeRunAt(1366, GameData::MODE_HARD);
    ASSERT_TRUE(waitForPage(GameplayScreen::PAGE_GAME, 4000));
    wait(2000); // the band walks on
    shoot("game-hard-long-run");
    tapArea(-630, 220, 130, 130);
    ASSERT_TRUE(page().getVisible("quitToTitleConfirm"));
    tapArea(30, 30, 200, 105); // "yes"
    ASSERT_TRUE(waitForPage(GameplayScreen::PAGE_TITLE, 4000));
    wait(1000);
    shoot("title-both-bests");
    tapArea(530, 250, 100, 100);
    ASSERT_EQ(currentPage(), GameplayScreen::PAGE_INFO);
    shoot("info-both-bests");
}
