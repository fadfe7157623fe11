#pragma once

namespace platform {
struct PointerEvent;
namespace classic {
class Stage;
}
} // namespace platform

namespace framework {

/// The mouse side of the input layer: whether mouse input counts
/// (`mouseEnabled`) and whether the mouse is the method in use (`mouseActive`),
/// showing or hiding the platform's pointer with them. All state is static.
class MouseControlManager {
public:
    /// Mouse events count only while true; set by the application.
    static inline bool mouseEnabled = false;

    static bool mouseActive() { return _mouseActive; }

    /// Listens to the stage's pointer events at the default priority (0).
    static void init(platform::classic::Stage* stage);

    /// The mouse side of a keyboard or controller use; each returns whether the mouse was active.
    static bool onUseKeyboard();
    static bool onUseGameInput();

    /// Drops the active state once mouse input has been switched off.
    static void update();

    /// Stops listening and clears both flags (for tests; before the stage goes).
    static void reset();

private:
    static void onMouseEvent(platform::PointerEvent& event);
    static void showPointer(bool visible);
    static void detach();

    static inline bool _mouseActive = false;
    static inline platform::classic::Stage* _stage = nullptr;
};

} // namespace framework
