/*
 * Keeps one current prompt map in step with the input method used last. Each report of a use goes
 * through use(), which picks the map, takes over the method's simple-controls flag, stamps the
 * time and signals a change. Because the state is static, reset() has to restore each field by
 * hand.
 */
#include "framework/control/ControlManager.h"

#include "framework/control/MouseControlManager.h"
#include "framework/control/display/IControlDisplay.h"
#include "platform/events/InputDevices.h"
#include "platform/time/Time.h"

#include <algorithm>

namespace framework {

void ControlManager::init(platform::classic::Stage* stage, bool mouse, bool /*keyboard*/,
                          bool /*gameInput*/) {
    if (mouse) {
        MouseControlManager::init(stage);
    }
}

bool ControlManager::isBanned(const ControlMapPtr& map) {
    return std::find(controlDisplayMapsBanned.begin(), controlDisplayMapsBanned.end(), map) !=
           controlDisplayMapsBanned.end();
}

bool ControlManager::lockedToGamePad() {
    return lockToGamePad && platform::InputDevices::gameInputCount() > 0;
}

// A forced map wins over the method's own, and a banned or null map is passed over. If neither
// qualifies the current map stays, yet the flag and the input time are still updated.
bool ControlManager::use(const ControlMapPtr& methodMap, bool methodSimpleControls) {
    // Compared only after both choices are made. With forced map F current, a mouse use sets the
    // mouse map and then F again, so nothing has changed and no signal goes out.
    const ControlMapPtr previous = controlDisplayMap;
    if (methodMap && !isBanned(methodMap)) {
        controlDisplayMap = methodMap;
    }
    if (controlDisplayMapForced && !isBanned(controlDisplayMapForced)) {
        controlDisplayMap = controlDisplayMapForced;
    }
    // The flag and the time are set before the dispatch, so listeners already see the new state.
    isSimpleControls = methodSimpleControls;
    lastInputTime = static_cast<std::int32_t>(platform::Time::millis());
    const bool changed = controlDisplayMap != previous;
    if (changed) {
        onSwitchControlDisplayMap.dispatch();
    }
    return changed;
}

bool ControlManager::onUseMouse() {
    // While locked, mouse use leaves the map and the input time alone. The lock has no effect when
    // no game controller is attached.
    if (lockedToGamePad()) {
        return false;
    }
    // use() stands first in the condition so that it runs even when eatControlSwitch is off.
    return use(controlDisplayMapMouse, isMouseSimpleControls) && eatControlSwitch;
}

bool ControlManager::onUseKeyboard() {
    if (lockedToGamePad()) {
        return false;
    }
    const bool changed = use(controlDisplayMapKeyboard, isKeyboardSimpleControls);
    MouseControlManager::onUseKeyboard();
    return changed && eatControlSwitch;
}

bool ControlManager::onUseGameInput(ControlMapPtr newControlMap) {
    // The result is kept so that the mouse manager is told of the use whether or not the map
    // changed.
    const bool changed =
        use(newControlMap ? newControlMap : controlDisplayMapGameInput, isGamepadSimpleControls);
    MouseControlManager::onUseGameInput();
    return changed && eatControlSwitch;
}

void ControlManager::update(bool forceDisplayUpdate) {
    MouseControlManager::update();
    if (kineControlDisplay) {
        kineControlDisplay->update(forceDisplayUpdate);
    }
    if (classicControlDisplay) {
        classicControlDisplay->update(forceDisplayUpdate);
    }
}

std::int32_t ControlManager::timeSinceLastInput() {
    return static_cast<std::int32_t>(platform::Time::millis()) - lastInputTime;
}

void ControlManager::reset() {
    MouseControlManager::reset();
    controlDisplayMap = controlDisplayMapMouse = controlDisplayMapKeyboard = nullptr;
    controlDisplayMapGameInput = controlDisplayMapForced = nullptr;
    controlDisplayMapsBanned.clear();
    kineControlDisplay = classicControlDisplay = nullptr;
    eatControlSwitch = true;
    lastInputTime = 0;
    isSimpleControls = isMouseSimpleControls = isKeyboardSimpleControls = false;
    isGamepadSimpleControls = lockToGamePad = false;
    onSwitchControlDisplayMap.removeAll();
}

} // namespace framework
