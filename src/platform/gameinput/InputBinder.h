#pragma once

#include "platform/gameinput/GameInputDevice.h"
#include "platform/signals/Signal.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

/// Binds game-controller controls to named actions, per gamepad index, and
/// reports each bound control's change as a change of its action's value.
///
/// Controls are named as GameInput names them; an action takes the value of
/// whichever of its controls changed last.
///
/// A device plays as the gamepad of its own index unless `setGamepad` gives
/// it another one, or none.
///
/// A listener may bind, unbind or destroy the binder while a change is
/// reported: an action unbound meanwhile is not reported, and none after the
/// binder is gone.
class InputBinder {
public:
    static constexpr int NO_GAMEPAD = -1;

    InputBinder();
    ~InputBinder();
    InputBinder(const InputBinder&) = delete;
    InputBinder& operator=(const InputBinder&) = delete;

    /// From now on, changes of `control` on the gamepad at `gamepadIndex` are
    /// reported under `action`. Binding the same triple again adds nothing.
    void bind(const std::string& control, const std::string& action, int gamepadIndex);
    /// Forgets every binding made for the gamepad.
    void unbindGamepad(int gamepadIndex);
    /// The device's changes are reported under `gamepadIndex` from now on;
    /// under NO_GAMEPAD they are not reported at all.
    void setGamepad(const GameInputDevicePtr& device, int gamepadIndex);

    /// The type text ("platform/gamepad type") of the device at an index, or none.
    static std::optional<std::string> deviceType(int gamepadIndex);

    /// Action name, value, gamepad index.
    Signal<const std::string&, double, int> actionChanged;

private:
    void onControlChanged(const GameInputDevice& device, const std::string& control, double value);
    void onDeviceRemoved(const GameInputDevicePtr& device);
    /// Whether the action is still bound to the control (gamepad index, control name).
    bool isBound(const std::pair<int, std::string>& control, const std::string& action) const;
    std::vector<std::pair<GameInputDevicePtr, int>>::iterator
    findGamepad(const GameInputDevice& device);

    std::map<std::pair<int, std::string>, std::vector<std::string>> _actions;
    /// Devices given a gamepad of our own choosing; held, so no later device
    /// can be taken for one of them.
    std::vector<std::pair<GameInputDevicePtr, int>> _gamepads;
    /// Expires with the binder, for a report that a listener may end.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace platform
