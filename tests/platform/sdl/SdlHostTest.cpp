#include "platform/sdl/SdlHost.h"

#include "platform/classic/Bitmap.h"
#include "platform/events/KeyCode.h"

#include <vector>

#include <gtest/gtest.h>

using namespace platform;

namespace {

SDL_Event windowEvent(Uint8 kind) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = kind;
    return event;
}

} // namespace

// Runs on SDL's dummy video driver (set for every test), so CI covers the window path.
TEST(SdlHost, OpensAWindowAndDrawsBothLayersOfAFrame) {
    sdl::SdlHost host;
    std::vector<int> resizes;
    int frames = 0;
    host.stage().events.resize.add(ListenerKey(&resizes),
                                   [&](Event&) { resizes.push_back(host.stage().stageWidth()); });
    host.stage().events.enterFrame.add(ListenerKey(&frames), [&](Event&) { ++frames; });

    gpu::Image red(classic::Bitmap::solidColour(0xff0000));
    red.scaleX = red.scaleY = 100;
    host.gpuStage().addChild(red);
    classic::Bitmap blue(classic::Bitmap::solidColour(0x0000ff));
    blue.x = 50;
    blue.scaleX = blue.scaleY = 100;
    host.stage().addChild(blue);

    EXPECT_TRUE(host.turn());
    EXPECT_EQ(resizes, std::vector<int>{1280}) << "one resize at start, in drawable pixels";
    EXPECT_EQ(frames, 1);
    const image::RgbaImage pixels = host.renderer().readPixels();
    ASSERT_EQ(pixels.width, 1280);
    EXPECT_EQ(pixels.pixel(10, 10), 0xff0000ffu);
    EXPECT_EQ(pixels.pixel(60, 10), 0x0000ffffu) << "the classic layer is on top";
    EXPECT_EQ(pixels.pixel(200, 10), 0x000000ffu);
}

TEST(SdlHost, MapsSdlEventsToStageEvents) {
    sdl::SdlHost host;
    std::vector<std::string> calls;
    auto& events = host.stage().events;
    events.mouseDown.add(ListenerKey(&calls, 1), [&](PointerEvent& e) {
        calls.push_back("down " + std::to_string(int(e.stageX)) + "," +
                        std::to_string(int(e.stageY)));
    });
    events.keyDown.add(ListenerKey(&calls, 2),
                       [&](KeyEvent& e) { calls.push_back("key " + std::to_string(e.keyCode)); });
    events.deactivate.add(ListenerKey(&calls, 3), [&](Event&) { calls.push_back("deactivate"); });
    events.enterFrame.add(ListenerKey(&calls, 4), [&](Event&) { calls.push_back("frame"); });
    host.turn();
    calls.clear();

    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = 30;
    press.button.y = 40;
    SDL_PushEvent(&press);
    SDL_Event touch{};
    touch.type = SDL_FINGERDOWN;
    touch.tfinger.fingerId = 7;
    touch.tfinger.x = 0.5f;
    touch.tfinger.y = 0.5f;
    SDL_PushEvent(&touch);
    touch.tfinger.fingerId = 8; // a second finger is not the pointer
    SDL_PushEvent(&touch);
    for (SDL_Keycode key : {SDLK_ESCAPE, SDLK_AC_BACK}) {
        SDL_Event keyEvent{};
        keyEvent.type = SDL_KEYDOWN;
        keyEvent.key.keysym.sym = key;
        SDL_PushEvent(&keyEvent);
    }
    events.keyDown.add(ListenerKey(&calls, 5), [](KeyEvent& e) { e.preventDefault(); });
    EXPECT_TRUE(host.turn());
    EXPECT_EQ(calls, (std::vector<std::string>{"down 30,40", "down 640,360", "key 27",
                                               "key 16777238", "frame"}));

    calls.clear();
    SDL_Event minimised = windowEvent(SDL_WINDOWEVENT_MINIMIZED);
    SDL_PushEvent(&minimised);
    host.turn();
    host.turn();
    EXPECT_EQ(calls, std::vector<std::string>{"deactivate"}) << "no frames while minimised";
}
