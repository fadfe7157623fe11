/*
 * Translates control changes from GameInput into action changes. Each change is first mapped to a
 * gamepad index, either the one given by setGamepad or the device's own, and that index with the
 * control name selects the actions to report. The binder listens from construction to destruction,
 * and a device's override lasts until GameInput reports it removed.
 */
#include "platform/gameinput/InputBinder.h"

#include "platform/gameinput/GameInput.h"

#include <algorithm>

namespace platform {

InputBinder::InputBinder() {
    GameInput::controlChanged.add(this, &InputBinder::onControlChanged);
    GameInput::deviceRemoved.add(this, &InputBinder::onDeviceRemoved);
}

InputBinder::~InputBinder() {
    GameInput::controlChanged.remove(this, &InputBinder::onControlChanged);
    GameInput::deviceRemoved.remove(this, &InputBinder::onDeviceRemoved);
}

void InputBinder::bind(const std::string& control, const std::string& action, int gamepadIndex) {
    // Creates the list on first use; actions are later reported in the order they were bound.
    auto& actions = _actions[{gamepadIndex, control}];
    if (std::find(actions.begin(), actions.end(), action) == actions.end()) {
        actions.push_back(action);
    }
}

void InputBinder::unbindGamepad(int gamepadIndex) {
    std::erase_if(_actions,
                  [gamepadIndex](const auto& entry) { return entry.first.first == gamepadIndex; });
}

void InputBinder::setGamepad(const GameInputDevicePtr& device, int gamepadIndex) {
    if (!device) {
        return;
    }
    const auto given = findGamepad(*device);
    if (given != _gamepads.end()) {
        given->second = gamepadIndex;
    } else {
        _gamepads.emplace_back(device, gamepadIndex);
    }
}

std::vector<std::pair<GameInputDevicePtr, int>>::iterator
InputBinder::findGamepad(const GameInputDevice& device) {
    return std::find_if(_gamepads.begin(), _gamepads.end(),
                        [&device](const auto& given) { return given.first.get() == &device; });
}

void InputBinder::onDeviceRemoved(const GameInputDevicePtr& device) {
    // GameInput releases held controls before it reports the removal, so those releases still go
    // out under the overridden index.
    std::erase_if(_gamepads, [&device](const auto& given) { return given.first == device; });
}

bool InputBinder::isBound(const std::pair<int, std::string>& control,
                          const std::string& action) const {
    const auto it = _actions.find(control);
    return it != _actions.end() &&
           std::find(it->second.begin(), it->second.end(), action) != it->second.end();
}

std::optional<std::string> InputBinder::deviceType(int gamepadIndex) {
    // Looks up GameInput's own index; indices given through setGamepad play no part.
    const GameInputDevicePtr device = GameInput::deviceAt(gamepadIndex);
    if (!device || device->type.empty()) {
        return std::nullopt;
    }
    return device->type;
}

void InputBinder::onControlChanged(const GameInputDevice& device, const std::string& control,
                                   double value) {
    const auto given = findGamepad(device);
    const int gamepad = given != _gamepads.end() ? given->second : device.index;
    auto it = _actions.find({gamepad, control});
    // The explicit test matters because bind accepts any index, so bindings stored under
    // NO_GAMEPAD could otherwise match.
    if (gamepad == NO_GAMEPAD || it == _actions.end()) {
        return;
    }
    // Listeners may bind and unbind while we report, or destroy the binder: an
    // action bound meanwhile is first reported with the next change.
    const std::weak_ptr<bool> alive = _alive;
    // Both are copies, because a listener that unbinds can erase the map entry behind the
    // iterator, and one that destroys the binder takes the whole map with it.
    const std::pair<int, std::string> bound{gamepad, control};
    const std::vector<std::string> actions = it->second;
    for (const std::string& action : actions) {
        // This has to come before isBound, which reads members of the binder.
        if (alive.expired()) {
            return;
        }
        if (isBound(bound, action)) {
            actionChanged.dispatch(action, value, gamepad);
        }
    }
}

} // namespace platform
