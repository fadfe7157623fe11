#pragma once

namespace platform {

/// One input of the outside world, as a host hands it to the loop.
/// Positions are in stage (drawable) pixels.
struct HostEvent {
    enum class Kind {
        PointerDown,
        PointerMove,
        PointerUp,
        KeyDown,
        KeyUp,
        Resize,
        Activate,
        Deactivate,
        Quit
    };

    Kind kind;
    double x = 0;
    double y = 0;
    unsigned keyCode = 0;
    int width = 0;
    int height = 0;

    static HostEvent pointer(Kind kind, double x, double y) { return {kind, x, y}; }
    static HostEvent key(Kind kind, unsigned keyCode) { return {kind, 0, 0, keyCode}; }
    static HostEvent resize(int width, int height) {
        return {Kind::Resize, 0, 0, 0, width, height};
    }
    static HostEvent of(Kind kind) { return {kind}; }
};

} // namespace platform
