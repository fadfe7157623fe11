#include "platform/sdl/SdlEventTranslator.h"

#include "platform/events/KeyCode.h"

namespace platform::sdl {

using Kind = HostEvent::Kind;

unsigned SdlEventTranslator::keyCodeOf(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) {
        return static_cast<unsigned>('A' + (key - SDLK_a));
    }
    if (key >= SDLK_0 && key <= SDLK_9) {
        return static_cast<unsigned>('0' + (key - SDLK_0));
    }
    switch (key) {
    case SDLK_BACKSPACE:
        return KeyCode::BACKSPACE;
    case SDLK_TAB:
        return KeyCode::TAB;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return KeyCode::ENTER;
    case SDLK_ESCAPE:
        return KeyCode::ESCAPE;
    case SDLK_SPACE:
        return KeyCode::SPACE;
    case SDLK_LEFT:
        return KeyCode::LEFT;
    case SDLK_UP:
        return KeyCode::UP;
    case SDLK_RIGHT:
        return KeyCode::RIGHT;
    case SDLK_DOWN:
        return KeyCode::DOWN;
    case SDLK_AC_BACK:
        return KeyCode::BACK;
    default:
        return 0;
    }
}

HostEvent SdlEventTranslator::currentSize() const {
    int width = 0, height = 0;
    if (SDL_GetRendererOutputSize(_renderer, &width, &height) != 0) {
        SDL_GetWindowSize(_window, &width, &height);
    }
    return HostEvent::resize(width, height);
}

HostEvent SdlEventTranslator::pointerInWindow(Kind kind, int x, int y) const {
    int windowW = 0, windowH = 0;
    SDL_GetWindowSize(_window, &windowW, &windowH);
    const HostEvent size = currentSize();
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
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID) {
            return std::nullopt;
        }
        return pointerInWindow(Kind::PointerMove, event.motion.x, event.motion.y);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        return fingerEvent(event.tfinger);
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const unsigned code = keyCodeOf(event.key.keysym.sym);
        if (code == 0) {
            return std::nullopt;
        }
        return HostEvent::key(event.type == SDL_KEYDOWN ? Kind::KeyDown : Kind::KeyUp, code);
    }
    default:
        return std::nullopt;
    }
}

std::optional<HostEvent> SdlEventTranslator::windowEvent(const SDL_WindowEvent& event) const {
    switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        return currentSize();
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
        return std::nullopt;
    }
    const HostEvent size = currentSize();
    Kind kind = Kind::PointerMove;
    if (event.type == SDL_FINGERDOWN) {
        kind = Kind::PointerDown;
    } else if (event.type == SDL_FINGERUP) {
        kind = Kind::PointerUp;
        _primaryFinger.reset();
    }
    return HostEvent::pointer(kind, event.x * size.width, event.y * size.height);
}

} // namespace platform::sdl
