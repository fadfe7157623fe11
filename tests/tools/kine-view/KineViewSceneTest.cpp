/*
 * Plays one click script on a headless host and on an SDL window, and checks that both scenes
 * report the same clicks. The script reaches its host only through two callables, so one template
 * serves both. The headless run comes first and supplies the expected clicks. Lamp frames are
 * compared only there, where `frames` advances by the time asked for.
 */
#include "KineViewScene.h"

#include "platform/headless/HeadlessHost.h"
#include "platform/sdl/SdlHost.h"

#include <gtest/gtest.h>

using platform::Point;

namespace {

// Points in the scene's own coordinates; `toStage` converts them before a click or a pixel lookup.
constexpr Point STOP{-150, 130}, PLAY{150, 130}, LAMP{0, -120};

/// Clicks stop, waits, clicks play on any host: `click` queues a press and
/// release at a stage point, `frames` runs turns of the loop for some time.
template <typename Click, typename Frames>
std::vector<int> stopAndPlay(KineViewScene& scene, Click click, Frames frames) {
    std::vector<int> lampFrames;
    frames(300);
    click(scene.toStage(STOP));
    // Gives the stop time to take effect before the first reading. The second reading comes 1000
    // ms later, and the two must be equal if the lamp stands still.
    frames(300);
    lampFrames.push_back(scene.player().getCurrentFrame(KineViewScene::LAMP));
    frames(1000);
    lampFrames.push_back(scene.player().getCurrentFrame(KineViewScene::LAMP));
    click(scene.toStage(PLAY));
    frames(600);
    lampFrames.push_back(scene.player().getCurrentFrame(KineViewScene::LAMP));
    return lampFrames;
}

} // namespace

TEST(KineView, SameClicksReachTheSameCallbacksOnBothHosts) {
    platform::HeadlessHost headless;
    KineViewScene offscreen(headless.stage(), headless.gpuStage());
    const auto headlessFrames = stopAndPlay(
        offscreen,
        [&](Point p) {
            // Move, press and release each get a turn of their own, so the host handles them one
            // after another.
            headless.movePixels(p.x, p.y);
            headless.turn();
            headless.pressPixels(p.x, p.y);
            headless.turn();
            headless.releasePixels(p.x, p.y);
            headless.turn();
        },
        [&](int ms) { headless.advance(ms); });
    EXPECT_EQ(offscreen.clicks(),
              (std::vector<std::string>{KineViewScene::STOP_BUTTON, KineViewScene::PLAY_BUTTON}));
    EXPECT_EQ(headlessFrames[0], headlessFrames[1]) << "stopped";
    EXPECT_FALSE(headless.draws().empty());

    // The desktop host on SDL's dummy video driver: a real window, real SDL events.
    platform::sdl::SdlHost desktop;
    KineViewScene window(desktop.stage(), desktop.gpuStage());
    const auto push = [](Uint32 type, Point p) {
        // The motion and button parts share storage in SDL's union, so only the part that matches
        // the type is filled in.
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = int(p.x);
            event.motion.y = int(p.y);
        } else {
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = int(p.x);
            event.button.y = int(p.y);
        }
        SDL_PushEvent(&event);
    };
    // The lamp readings are dropped here: `frames` ignores its milliseconds and makes a single
    // turn, so no set time passes between them.
    stopAndPlay(
        window,
        [&](Point p) {
            for (Uint32 type : {SDL_MOUSEMOTION, SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
                push(type, p);
                desktop.turn();
            }
        },
        [&](int ms) { SDL_Delay(0), desktop.turn(), (void)ms; });
    EXPECT_EQ(window.clicks(), offscreen.clicks());
    const auto pixels = desktop.renderer().readPixels();
    const Point lamp = window.toStage(LAMP);
    // Compared with opaque black, the colour in the upper three bytes and alpha in the lowest.
    EXPECT_NE(pixels.pixel(int(lamp.x), int(lamp.y)), 0x000000ffu) << "the lamp is drawn";
}
