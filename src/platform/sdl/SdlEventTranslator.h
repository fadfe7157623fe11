#pragma once

#include "platform/host/HostEvent.h"

#include <optional>

#include <SDL.h>

namespace platform::sdl {

/// Turns SDL events into the loop's host events: mouse and the primary touch
/// as the pointer, in drawable pixels; keys by the stage's key codes; window
/// size, minimising and hiding as resize, deactivate and activate.
class SdlEventTranslator {
public:
    /// `window` gives the scale from window points to drawable pixels; `renderer` the drawable
    /// size.
    SdlEventTranslator(SDL_Window* window, SDL_Renderer* renderer)
        : _window(window), _renderer(renderer) {}

    std::optional<HostEvent> translate(const SDL_Event& event);

    /// The drawable size now, for the resize at start.
    HostEvent currentSize() const;

    /// The stage key code of an SDL key, or 0 for a key the stage does not name.
    static unsigned keyCodeOf(SDL_Keycode key);

private:
    std::optional<HostEvent> windowEvent(const SDL_WindowEvent& event) const;
    std::optional<HostEvent> fingerEvent(const SDL_TouchFingerEvent& event);
    HostEvent pointerInWindow(HostEvent::Kind kind, int x, int y) const;

    SDL_Window* _window;
    SDL_Renderer* _renderer;
    std::optional<SDL_FingerID> _primaryFinger;
};

} // namespace platform::sdl
