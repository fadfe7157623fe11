#pragma once

#include <string>

namespace platform {

/// One input of the outside world, as a host hands it to the loop.
/// Positions are in stage (drawable) pixels.
struct HostEvent {
    enum class Kind {
        PointerDown,
        PointerMove,
        PointerUp,
        /// The window lost the input focus: a button held now may be let go unseen.
        FocusLost,
        KeyDown,
        KeyUp,
        Resize,
        Activate,
        Deactivate,
        Quit,
        /// A game controller came (`device`, `deviceType`, `name`).
        ControllerAdded,
        /// A game controller went (`device`).
        ControllerRemoved,
        /// A control of a game controller moved (`device`, `name`, `value`).
        ControllerControl
    };

    Kind kind;
    double x = 0;
    double y = 0;
    unsigned keyCode = 0;
    int width = 0;
    int height = 0;
    int device = 0;
    /// The control's name, or the device's.
    std::string name = {};
    std::string deviceType = {};
    double value = 0;
    /// For a pointer move: whether the device reports the primary button held.
    bool buttonHeld = true;

    static HostEvent pointer(Kind kind, double x, double y) { return {kind, x, y}; }
    /// A pointer move with no button held.
    static HostEvent hover(double x, double y) {
        HostEvent event{Kind::PointerMove, x, y};
        event.buttonHeld = false;
        return event;
    }
    static HostEvent key(Kind kind, unsigned keyCode) { return {kind, 0, 0, keyCode}; }
    static HostEvent resize(int width, int height) {
        return {Kind::Resize, 0, 0, 0, width, height};
    }
    static HostEvent of(Kind kind) { return {kind}; }
    static HostEvent controllerAdded(int device, std::string deviceType, std::string name) {
        HostEvent event{Kind::ControllerAdded};
        event.device = device;
        event.deviceType = std::move(deviceType);
        event.name = std::move(name);
        return event;
    }
    static HostEvent controllerRemoved(int device) {
        HostEvent event{Kind::ControllerRemoved};
        event.device = device;
        return event;
    }
    static HostEvent controllerControl(int device, std::string control, double value) {
        HostEvent event{Kind::ControllerControl};
        event.device = device;
        event.name = std::move(control);
        event.value = value;
        return event;
    }
};

} // namespace platform
