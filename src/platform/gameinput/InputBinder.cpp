#include "platform/gameinput/InputBinder.h"

#include "platform/gameinput/GameInput.h"

#include <algorithm>

namespace platform {

InputBinder::InputBinder() {
    GameInput::controlChanged.add(this, &InputBinder::onControlChanged);
}

InputBinder::~InputBinder() {
    GameInput::controlChanged.remove(this, &InputBinder::onControlChanged);
}

void InputBinder::bind(const std::string& control, const std::string& action, int gamepadIndex) {
    auto& actions = _actions[{gamepadIndex, control}];
    if (std::find(actions.begin(), actions.end(), action) == actions.end()) {
        actions.push_back(action);
    }
}

std::optional<std::string> InputBinder::deviceType(int gamepadIndex) {
    const GameInputDevicePtr device = GameInput::deviceAt(gamepadIndex);
    if (!device || device->type.empty()) {
        return std::nullopt;
    }
    return device->type;
}

void InputBinder::onControlChanged(const GameInputDevice& device, const std::string& control,
                                   double value) {
    auto it = _actions.find({device.index, control});
    if (it == _actions.end()) {
        return;
    }
    // Listeners may bind more controls while we report.
    const std::vector<std::string> actions = it->second;
    for (const std::string& action : actions) {
        actionChanged.dispatch(action, value, device.index);
    }
}

} // namespace platform
