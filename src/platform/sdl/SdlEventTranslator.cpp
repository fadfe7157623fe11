/*
 * Maps each SDL event to at most one host event; an empty result means the event is dropped.
 * `translate` chooses by type and passes window, finger and controller events to helpers, while
 * keys go through `keyCodeOf`. Mouse and touch positions are both scaled with `currentSize`, so
 * they share the coordinate space of the resize events. Between events the translator remembers
 * the primary finger, and open controllers are tracked by `_controllers`.
 */
#include "platform/sdl/SdlEventTranslator.h"

#include "platform/events/KeyCode.h"

namespace platform::sdl {

using Kind = HostEvent::Kind;

namespace {

struct KeyPair {
    SDL_Keycode key;
    unsigned code;
};

// Keys outside the letter, digit, keypad-digit and function-key runs.
constexpr KeyPair SINGLE_KEYS[] = {
    {SDLK_BACKSPACE, KeyCode::BACKSPACE},
    {SDLK_TAB, KeyCode::TAB},
    {SDLK_RETURN, KeyCode::ENTER},
    // The keypad's Enter is a key of its own, told apart from the main Enter.
    {SDLK_KP_ENTER, KeyCode::NUMPAD_ENTER},
    {SDLK_LGUI, KeyCode::COMMAND},
    {SDLK_RGUI, KeyCode::COMMAND},
    {SDLK_LSHIFT, KeyCode::SHIFT},
    {SDLK_RSHIFT, KeyCode::SHIFT},
    {SDLK_LCTRL, KeyCode::CONTROL},
    {SDLK_RCTRL, KeyCode::CONTROL},
    {SDLK_LALT, KeyCode::ALTERNATE},
    {SDLK_RALT, KeyCode::ALTERNATE},
    {SDLK_CAPSLOCK, KeyCode::CAPS_LOCK},
    {SDLK_NUMLOCKCLEAR, KeyCode::NUMPAD},
    {SDLK_ESCAPE, KeyCode::ESCAPE},
    {SDLK_SPACE, KeyCode::SPACE},
    {SDLK_PAGEUP, KeyCode::PAGE_UP},
    {SDLK_PAGEDOWN, KeyCode::PAGE_DOWN},
    {SDLK_END, KeyCode::END},
    {SDLK_HOME, KeyCode::HOME},
    {SDLK_LEFT, KeyCode::LEFT},
    {SDLK_UP, KeyCode::UP},
    {SDLK_RIGHT, KeyCode::RIGHT},
    {SDLK_DOWN, KeyCode::DOWN},
    {SDLK_INSERT, KeyCode::INSERT},
    {SDLK_DELETE, KeyCode::DELETE},
    {SDLK_SEMICOLON, KeyCode::SEMICOLON},
    {SDLK_EQUALS, KeyCode::EQUAL},
    {SDLK_COMMA, KeyCode::COMMA},
    {SDLK_MINUS, KeyCode::MINUS},
    {SDLK_PERIOD, KeyCode::PERIOD},
    {SDLK_SLASH, KeyCode::SLASH},
    {SDLK_BACKQUOTE, KeyCode::BACKQUOTE},
    {SDLK_LEFTBRACKET, KeyCode::LEFTBRACKET},
    {SDLK_BACKSLASH, KeyCode::BACKSLASH},
    {SDLK_RIGHTBRACKET, KeyCode::RIGHTBRACKET},
    {SDLK_QUOTE, KeyCode::QUOTE},
    {SDLK_KP_MULTIPLY, KeyCode::NUMPAD_MULTIPLY},
    {SDLK_KP_PLUS, KeyCode::NUMPAD_ADD},
    {SDLK_KP_MINUS, KeyCode::NUMPAD_SUBTRACT},
    {SDLK_KP_PERIOD, KeyCode::NUMPAD_DECIMAL},
    {SDLK_KP_DIVIDE, KeyCode::NUMPAD_DIVIDE},
    {SDLK_KP_0, KeyCode::NUMPAD_0},
    {SDLK_AC_BACK, KeyCode::BACK},
    {SDLK_AC_SEARCH, KeyCode::SEARCH},
    {SDLK_AUDIOPLAY, KeyCode::PLAY_PAUSE},
    {SDLK_AUDIOSTOP, KeyCode::STOP},
    {SDLK_AUDIONEXT, KeyCode::NEXT},
    {SDLK_AUDIOPREV, KeyCode::PREVIOUS},
    {SDLK_AUDIOREWIND, KeyCode::REWIND},
    {SDLK_AUDIOFASTFORWARD, KeyCode::FAST_FORWARD},
};

} // namespace

// Runs of keys are mapped by their offset from the first, so SDLK_c, two past SDLK_a, gives
// KeyCode::A + 2. This relies on the stage codes of each run being consecutive too. Other keys are
// looked up in SINGLE_KEYS.
unsigned SdlEventTranslator::keyCodeOf(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) {
        return KeyCode::A + static_cast<unsigned>(key - SDLK_a);
    }
    if (key >= SDLK_0 && key <= SDLK_9) {
        return KeyCode::DIGIT_0 + static_cast<unsigned>(key - SDLK_0);
    }
    // SDL places keypad 0 after keypad 9, so 0 is outside this run and has its own table row.
    // Keypad 3 gives NUMPAD_0 + 1 + 2.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) {
        return KeyCode::NUMPAD_0 + 1 + static_cast<unsigned>(key - SDLK_KP_1);
    }
    if (key >= SDLK_F1 && key <= SDLK_F12) {
        return KeyCode::F1 + static_cast<unsigned>(key - SDLK_F1);
    }
    // SDL's F13 does not directly follow F12, so this run needs its own base: F14 gives F1 + 12 +
    // 1.
    if (key >= SDLK_F13 && key <= SDLK_F15) {
        return KeyCode::F1 + 12 + static_cast<unsigned>(key - SDLK_F13);
    }
    for (const KeyPair& pair : SINGLE_KEYS) {
        if (pair.key == key) {
            return pair.code;
        }
    }
    return 0;
}

HostEvent SdlEventTranslator::currentSize() const {
    int width = 0, height = 0;
    // Non-zero means SDL could not tell the output size; the window size is used then, though it
    // can differ on a high-density display.
    if (SDL_GetRendererOutputSize(_renderer, &width, &height) != 0) {
        SDL_GetWindowSize(_window, &width, &height);
    }
    return HostEvent::resize(width, height);
}

HostEvent SdlEventTranslator::pointerInWindow(Kind kind, int x, int y) const {
    int windowW = 0, windowH = 0;
    SDL_GetWindowSize(_window, &windowW, &windowH);
    const HostEvent size = currentSize();
    // With a window 800 wide and a drawable of 1600, `sx` is 2 and a mouse x of 100 becomes 200. A
    // window side of zero gets scale 1, which avoids dividing by zero.
    const double sx = windowW > 0 ? double(size.width) / windowW : 1;
    const double sy = windowH > 0 ? double(size.height) / windowH : 1;
    return HostEvent::pointer(kind, x * sx, y * sy);
}

std::optional<HostEvent> SdlEventTranslator::translate(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        return HostEvent::of(Kind::Quit);
    case SDL_APP_WILLENTERBACKGROUND:
        return HostEvent::of(Kind::Deactivate);
    case SDL_APP_DIDENTERFOREGROUND:
        return HostEvent::of(Kind::Activate);
    case SDL_WINDOWEVENT:
        return windowEvent(event.window);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Touches arrive through the finger events below.
        if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID) {
            return std::nullopt;
        }
        return pointerInWindow(event.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown
                                                                 : Kind::PointerUp,
                               event.button.x, event.button.y);
    case SDL_MOUSEMOTION: {
        // SDL can also report a touch as mouse motion; passing that on would move the pointer
        // twice for one finger.
        if (event.motion.which == SDL_TOUCH_MOUSEID) {
            return std::nullopt;
        }
        HostEvent move = pointerInWindow(Kind::PointerMove, event.motion.x, event.motion.y);
        move.buttonHeld = (event.motion.state & SDL_BUTTON_LMASK) != 0;
        return move;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        return fingerEvent(event.tfinger);
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        // Auto-repeat is not filtered, so a held key can give several KeyDown events before its
        // KeyUp.
        const unsigned code = keyCodeOf(event.key.keysym.sym);
        if (code == 0) {
            return std::nullopt;
        }
        return HostEvent::key(event.type == SDL_KEYDOWN ? Kind::KeyDown : Kind::KeyUp, code);
    }
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
    case SDL_CONTROLLERAXISMOTION:
        return controllerEvent(event);
    default:
        return std::nullopt;
    }
}

std::optional<HostEvent> SdlEventTranslator::windowEvent(const SDL_WindowEvent& event) const {
    switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        // The size is queried again because the event's own numbers are in window coordinates, not
        // drawable pixels.
        return currentSize();
    case SDL_WINDOWEVENT_FOCUS_LOST:
        return HostEvent::of(Kind::FocusLost);
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        return HostEvent::of(Kind::Deactivate);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
        return HostEvent::of(Kind::Activate);
    default:
        return std::nullopt;
    }
}

std::optional<HostEvent> SdlEventTranslator::fingerEvent(const SDL_TouchFingerEvent& event) {
    // Only the first finger down drives the pointer, until it lifts.
    if (event.type == SDL_FINGERDOWN && !_primaryFinger) {
        _primaryFinger = event.fingerId;
    } else if (_primaryFinger != event.fingerId) {
        // An empty `_primaryFinger` is unequal to every id, so moves and lifts without a primary
        // finger end here too. A second finger stays ignored after the first lifts, until it goes
        // down again.
        return std::nullopt;
    }
    const HostEvent size = currentSize();
    Kind kind = Kind::PointerMove;
    if (event.type == SDL_FINGERDOWN) {
        kind = Kind::PointerDown;
    } else if (event.type == SDL_FINGERUP) {
        kind = Kind::PointerUp;
        // Lets the next finger down take the pointer; this lift is still reported below.
        _primaryFinger.reset();
    }
    // SDL gives finger positions as fractions of the window, so 0.5 across a 1280-pixel drawable
    // is 640.
    return HostEvent::pointer(kind, event.x * size.width, event.y * size.height);
}

std::optional<HostEvent> SdlEventTranslator::controllerEvent(const SDL_Event& event) {
    if (_controllers == nullptr) {
        return std::nullopt;
    }
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
        // `which` is a device index here, but an instance id in the removal event. A device that
        // is already open gives no second added event.
        if (auto opened = _controllers->open(event.cdevice.which)) {
            return HostEvent::controllerAdded(opened->id, opened->type, opened->name);
        }
        return std::nullopt;
    case SDL_CONTROLLERDEVICEREMOVED:
        if (_controllers->close(event.cdevice.which)) {
            return HostEvent::controllerRemoved(event.cdevice.which);
        }
        return std::nullopt;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        if (const char* name = SdlGameControllers::buttonName(event.cbutton.button)) {
            return HostEvent::controllerControl(event.cbutton.which, name,
                                                event.cbutton.state == SDL_PRESSED ? 1 : 0);
        }
        return std::nullopt;
    // Only axis motion is left, as `translate` sends no other type here.
    default:
        if (const char* name = SdlGameControllers::axisName(event.caxis.axis)) {
            return HostEvent::controllerControl(event.caxis.which, name,
                                                SdlGameControllers::axisValue(event.caxis.value));
        }
        return std::nullopt;
    }
}

} // namespace platform::sdl
