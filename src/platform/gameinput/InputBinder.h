#pragma once

#include "platform/gameinput/GameInputDevice.h"
#include "platform/signals/Signal.h"

#include <map>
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
class InputBinder {
public:
    InputBinder();
    ~InputBinder();
    InputBinder(const InputBinder&) = delete;
    InputBinder& operator=(const InputBinder&) = delete;

    /// From now on, changes of `control` on the gamepad at `gamepadIndex` are
    /// reported under `action`. Binding the same triple again adds nothing.
    void bind(const std::string& control, const std::string& action, int gamepadIndex);

    /// The type text ("platform/gamepad type") of the device at an index, or none.
    static std::optional<std::string> deviceType(int gamepadIndex);

    /// Action name, value, gamepad index.
    Signal<const std::string&, double, int> actionChanged;

private:
    void onControlChanged(const GameInputDevice& device, const std::string& control, double value);

    std::map<std::pair<int, std::string>, std::vector<std::string>> _actions;
};

} // namespace platform
