#pragma once

namespace platform {

/// The base of every stage event: listeners can stop it from reaching the
/// listeners after them and can cancel the platform's default action.
class Event {
public:
    /// No listener after the current one sees this event.
    void stopImmediatePropagation() { _stopped = true; }
    bool isImmediatePropagationStopped() const { return _stopped; }

    /// The host skips its own handling of the event (for the back key: leaving the app).
    void preventDefault() { _defaultPrevented = true; }
    bool isDefaultPrevented() const { return _defaultPrevented; }

private:
    bool _stopped = false;
    bool _defaultPrevented = false;
};

/// A press, move or release of the pointer (the mouse, or the primary touch).
struct PointerEvent : Event {
    PointerEvent(double x, double y, bool lost = false) : stageX(x), stageY(y), lost(lost) {}
    double stageX;
    double stageY;
    /// A release the device never reported: the focus or the app went away, or
    /// the pointer came back with the button already up. Nothing is clicked by it.
    bool lost;
};

/// A key press or release, by the platform's key code (see KeyCode).
struct KeyEvent : Event {
    explicit KeyEvent(unsigned keyCode) : keyCode(keyCode) {}
    unsigned keyCode;
};

} // namespace platform
