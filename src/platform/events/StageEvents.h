#pragma once

#include "platform/events/Event.h"
#include "platform/events/EventChannel.h"

namespace platform {

/// The events that the host sends to the stage, one channel per kind.
struct StageEvents {
    EventChannel<PointerEvent> mouseDown;
    EventChannel<PointerEvent> mouseMove;
    EventChannel<PointerEvent> mouseUp;
    EventChannel<KeyEvent> keyDown;
    EventChannel<KeyEvent> keyUp;
    /// The stage size changed; at least one is sent at start.
    EventChannel<Event> resize;
    /// The app came back to the foreground.
    EventChannel<Event> activate;
    /// The app went to the background: no frame events until the next activate.
    EventChannel<Event> deactivate;
    /// Once per turn of the loop while the app is active.
    EventChannel<Event> enterFrame;
};

} // namespace platform
