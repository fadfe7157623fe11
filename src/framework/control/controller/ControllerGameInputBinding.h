#pragma once

#include "platform/gameinput/GameInputDevice.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace framework {

class AbstractController;
class ControllerFeature;

/// The game-controller slot of one registered controller and the controls
/// bound to its features, by action name (the features' names).
struct ControllerGameInputBinding {
    AbstractController* controller = nullptr;
    /// The gamepad index that this binding answers.
    int slotID = 0;
    /// The device that this slot holds, or none.
    platform::GameInputDevicePtr device;
    /// Action name to the features it drives, in binding order.
    std::unordered_map<std::string, std::vector<ControllerFeature*>> featureNameLookup;
    /// Action name to its controls in binding order; the first is the one prompts show.
    std::unordered_map<std::string, std::vector<std::string>> controlNameLookup;
};

} // namespace framework
