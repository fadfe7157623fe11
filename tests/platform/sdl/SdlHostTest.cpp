/*
 * Covers the path from SDL to the stage: the host opens a window, turns queued SDL events into
 * stage events, runs a frame and draws the GPU and classic layers. The host tests push events or
 * change a virtual joystick, call turn() and compare what the listeners recorded. The translator
 * tests need no window: they hand single events to SdlEventTranslator and look at the HostEvent
 * that comes back.
 */
#include "platform/sdl/SdlHost.h"

#include "platform/classic/Bitmap.h"
#include "platform/events/KeyCode.h"
#include "platform/gameinput/GameInput.h"

#include <vector>

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Starts from a zeroed event, so the fields a test does not set have a known value.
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
    // The width is read inside the listener, so it is the one the stage has at the moment of the
    // event.
    host.stage().events.resize.add(ListenerKey(&resizes),
                                   [&](Event&) { resizes.push_back(host.stage().stageWidth()); });
    host.stage().events.enterFrame.add(ListenerKey(&frames), [&](Event&) { ++frames; });

    // A solid colour bitmap is one pixel, so the scale is its size: red covers x 0 to 100 and blue
    // x 50 to 150. The pixels read below are thus red alone at 10, both at 60 and the background
    // at 200.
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
    // Pixels read back hold red in the top byte and alpha in the lowest, while the colours given
    // to the bitmaps have no alpha.
    EXPECT_EQ(pixels.pixel(10, 10), 0xff0000ffu);
    EXPECT_EQ(pixels.pixel(60, 10), 0x0000ffffu) << "the classic layer is on top";
    EXPECT_EQ(pixels.pixel(200, 10), 0x000000ffu);
}

TEST(SdlHost, MapsSdlEventsToStageEvents) {
    sdl::SdlHost host;
    std::vector<std::string> calls;
    auto& events = host.stage().events;
    // The number in the key tells apart listeners that share the owner `calls`. It matters for
    // keyDown, which gets two of them, as a signal refuses a key it already holds.
    events.mouseDown.add(ListenerKey(&calls, 1), [&](PointerEvent& e) {
        calls.push_back("down " + std::to_string(int(e.stageX)) + "," +
                        std::to_string(int(e.stageY)));
    });
    events.keyDown.add(ListenerKey(&calls, 2),
                       [&](KeyEvent& e) { calls.push_back("key " + std::to_string(e.keyCode)); });
    events.deactivate.add(ListenerKey(&calls, 3), [&](Event&) { calls.push_back("deactivate"); });
    events.enterFrame.add(ListenerKey(&calls, 4), [&](Event&) { calls.push_back("frame"); });
    // The first turn brings the start-up events and a frame, which are thrown away so that the
    // trace holds only what the pushed events cause.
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
    // SDL gives finger positions as fractions of the window: 0.5 of 1280 x 720 is the 640,360
    // expected below.
    touch.tfinger.x = 0.5f;
    touch.tfinger.y = 0.5f;
    SDL_PushEvent(&touch);
    // SDL_PushEvent copies the event into the queue, so the same struct can be changed and pushed
    // again.
    touch.tfinger.fingerId = 8; // a second finger is not the pointer
    SDL_PushEvent(&touch);
    for (SDL_Keycode key : {SDLK_ESCAPE, SDLK_AC_BACK}) {
        SDL_Event keyEvent{};
        keyEvent.type = SDL_KEYDOWN;
        keyEvent.key.keysym.sym = key;
        SDL_PushEvent(&keyEvent);
    }
    // In time although the keys are already pushed, since they are only dispatched by the next
    // turn. It prevents the default of both keys, and that turn must return true.
    events.keyDown.add(ListenerKey(&calls, 5), [](KeyEvent& e) { e.preventDefault(); });
    EXPECT_TRUE(host.turn());
    // Input comes in the order it was pushed and before the frame, so a frame sees the input of
    // its own turn.
    EXPECT_EQ(calls, (std::vector<std::string>{"down 30,40", "down 640,360", "key 27",
                                               "key 16777238", "frame"}));

    calls.clear();
    SDL_Event minimised = windowEvent(SDL_WINDOWEVENT_MINIMIZED);
    SDL_PushEvent(&minimised);
    // Two turns, so that neither the one that takes the event nor a later one runs a frame or
    // repeats the deactivate.
    host.turn();
    host.turn();
    EXPECT_EQ(calls, std::vector<std::string>{"deactivate"}) << "no frames while minimised";
}

// Letters give the code of their capital, so SDLK_a (97) becomes 65. Keypad digits count up from
// 96 and function keys from 112, which puts F15 at 112 + 14 = 126. A key the table does not know
// gives 0.
TEST(SdlEventTranslator, NamesTheKeysOfTheKeyTable) {
    struct Case {
        SDL_Keycode key;
        unsigned code;
    };
    for (const Case& c : {Case{SDLK_a, 65},
                          {SDLK_z, 90},
                          {SDLK_7, 55},
                          {SDLK_KP_0, 96},
                          {SDLK_KP_9, 105},
                          {SDLK_KP_DIVIDE, 111},
                          {SDLK_F1, 112},
                          {SDLK_F15, 126},
                          {SDLK_RSHIFT, 16},
                          {SDLK_PAGEDOWN, 34},
                          {SDLK_QUOTE, 222},
                          {SDLK_RETURN, 13},
                          {SDLK_AUDIOPLAY, 16777248},
                          {SDLK_AC_BACK, 16777238},
                          {SDLK_PRINTSCREEN, 0}}) {
        EXPECT_EQ(sdl::SdlEventTranslator::keyCodeOf(c.key), c.code) << SDL_GetKeyName(c.key);
    }
}

TEST(SdlEventTranslator, MovesSayWhetherTheButtonIsHeldAndFocusLossIsReported) {
    // Motion and focus events are translated without any of the three helpers.
    sdl::SdlEventTranslator translator(nullptr, nullptr, nullptr);
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    // For a motion event, the state is a mask of the buttons held during the move.
    motion.motion.state = SDL_BUTTON_LMASK;
    auto held = translator.translate(motion);
    ASSERT_TRUE(held);
    EXPECT_EQ(held->kind, HostEvent::Kind::PointerMove);
    EXPECT_TRUE(held->buttonHeld);
    motion.motion.state = 0;
    EXPECT_FALSE(translator.translate(motion)->buttonHeld);
    const auto focus = translator.translate(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    ASSERT_TRUE(focus);
    EXPECT_EQ(focus->kind, HostEvent::Kind::FocusLost);
}

TEST(SdlEventTranslator, ControllerButtonsAndAxesByOurNames) {
    // No controller has been opened here; button and axis events still carry the device number
    // found in `which`.
    sdl::SdlGameControllers controllers;
    sdl::SdlEventTranslator translator(nullptr, nullptr, &controllers);
    SDL_Event button{};
    button.type = SDL_CONTROLLERBUTTONDOWN;
    button.cbutton.which = 3;
    button.cbutton.button = SDL_CONTROLLER_BUTTON_A;
    button.cbutton.state = SDL_PRESSED;
    auto event = translator.translate(button);
    ASSERT_TRUE(event);
    EXPECT_EQ(event->kind, HostEvent::Kind::ControllerControl);
    EXPECT_EQ(event->device, 3);
    EXPECT_EQ(event->name, "action_down");
    EXPECT_EQ(event->value, 1);

    SDL_Event axis{};
    axis.type = SDL_CONTROLLERAXISMOTION;
    axis.caxis.which = 3;
    axis.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
    // The axis range is lopsided, -32768 to 32767. Dividing by 32767 alone would give slightly
    // less than -1, so the exact -1 pins the lower end.
    axis.caxis.value = -32768;
    event = translator.translate(axis);
    ASSERT_TRUE(event);
    EXPECT_EQ(event->name, "left_stick_y");
    EXPECT_EQ(event->value, -1);

    SDL_Event removed{};
    removed.type = SDL_CONTROLLERDEVICEREMOVED;
    removed.cdevice.which = 3;
    EXPECT_FALSE(translator.translate(removed)) << "not one we opened";
    // Takes the part after the slash. Without a slash, find returns npos, npos + 1 wraps to 0 and
    // the whole text is compared, so the checks below would fail instead of throwing.
    const auto gamepadPart = [](SDL_GameControllerType type) {
        const std::string text = sdl::SdlGameControllers::typeText(type);
        return text.substr(text.find('/') + 1);
    };
    // Newer pads are reported as the older family they belong to, and others as a generic one.
    EXPECT_EQ(gamepadPart(SDL_CONTROLLER_TYPE_XBOXONE), "xbox360");
    EXPECT_EQ(gamepadPart(SDL_CONTROLLER_TYPE_PS5), "ps4");
    EXPECT_EQ(gamepadPart(SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO), "genericGamepad");
}

// SDL's virtual joystick stands in for a real controller.
TEST(SdlHost, GameControllersComeGoAndReportTheirControls) {
    // The dummy video driver's window never has the focus.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    sdl::SdlHost host;
    ASSERT_TRUE(GameInput::isSupported());
    // Attached after the host is made, so the count of one below shows that a turn picks up a
    // controller plugged in while the program runs. The last argument asks for no hats.
    const int index = SDL_JoystickAttachVirtual(
        SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    std::vector<std::pair<std::string, double>> changes;
    GameInput::controlChanged.add(ListenerKey(&changes),
                                  [&](const GameInputDevice&, const std::string& control,
                                      double value) { changes.emplace_back(control, value); });
    host.turn();
    ASSERT_EQ(GameInput::numDevices(), 1);
    EXPECT_NE(GameInput::deviceAt(0)->type.find('/'), std::string::npos);

    // SDL counts the opens of a device, so this handle needs its own close below.
    SDL_Joystick* joystick = SDL_JoystickOpen(index);
    ASSERT_NE(joystick, nullptr);
    // Only sets the state of the virtual device; the change becomes an event when SDL is next
    // updated, which the turn does.
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    host.turn();
    EXPECT_EQ(changes, (std::vector<std::pair<std::string, double>>{{"action_down", 1}}));
    SDL_JoystickClose(joystick);

    SDL_JoystickDetachVirtual(index);
    host.turn();
    EXPECT_EQ(GameInput::numDevices(), 0);
    // Hints are global to the process and would otherwise stay set for later tests.
    SDL_ResetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS);
}
