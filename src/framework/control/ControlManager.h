#pragma once

#include "framework/control/display/ControlDisplayMap.h"
#include "platform/signals/Signal.h"

#include <cstdint>
#include <vector>

namespace platform::classic {
class Stage;
}

namespace framework {

class IControlDisplay;

/// The entry point of the input layer: starts the input managers and follows
/// the input method used last, switching the current prompt map with it.
///
/// All state is static: one input layer per process, used from the one thread.
class ControlManager {
public:
    static constexpr int METHOD_MOUSE = 1;
    static constexpr int METHOD_KEYBOARD = 2;
    static constexpr int METHOD_GAME_INPUT = 3;

    static inline ControlMapPtr controlDisplayMap;
    static inline ControlMapPtr controlDisplayMapMouse;
    static inline ControlMapPtr controlDisplayMapKeyboard;
    static inline ControlMapPtr controlDisplayMapGameInput;
    static inline ControlMapPtr controlDisplayMapForced;
    static inline std::vector<ControlMapPtr> controlDisplayMapsBanned;
    static inline std::shared_ptr<IControlDisplay> kineControlDisplay;
    static inline std::shared_ptr<IControlDisplay> classicControlDisplay;
    static inline bool eatControlSwitch = true;
    static inline std::int32_t lastInputTime = 0;
    static inline bool isSimpleControls = false;
    static inline bool isMouseSimpleControls = false;
    static inline bool isKeyboardSimpleControls = false;
    static inline bool isGamepadSimpleControls = false;
    static inline bool lockToGamePad = false;
    static inline platform::Signal<> onSwitchControlDisplayMap;

    /// Starts the managers asked for. Only the mouse manager exists so far:
    /// keyboard and game-controller input are not part of this input layer yet.
    static void init(platform::classic::Stage* stage, bool mouse, bool keyboard, bool gameInput);

    /// Report one use of a method; true when the caller is to swallow the input.
    static bool onUseMouse();
    static bool onUseKeyboard();
    static bool onUseGameInput(ControlMapPtr newControlMap = nullptr);

    static void update(bool forceDisplayUpdate = false);

    /// Milliseconds since the last counted input (since start before any).
    static std::int32_t timeSinceLastInput();

    /// Back to the state at process start, listeners and managers included (for tests).
    static void reset();

private:
    static bool isBanned(const ControlMapPtr& map);
    static bool lockedToGamePad();
    static bool use(const ControlMapPtr& methodMap, bool methodSimpleControls);
};

} // namespace framework
