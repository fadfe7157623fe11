#include "framework/control/GameInputControlManager.h"

#include "framework/control/ControlManager.h"
#include "framework/control/controller/AbstractController.h"
#include "framework/control/controller/ControllerFeature.h"
#include "platform/gameinput/GameInput.h"
#include "platform/gameinput/InputBinder.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

namespace framework {

using platform::GameInput;
using platform::GameInputDevicePtr;

namespace {

const platform::ListenerKey listenerKey(&GameInputControlManager::sanityCheck);

/// The gamepad part of a type text "platform/gamepad type".
std::string gamepadType(const std::string& typeText) {
    const auto slash = typeText.find('/');
    if (slash == std::string::npos) {
        return {};
    }
    const auto end = typeText.find('/', slash + 1);
    return typeText.substr(slash + 1, end == std::string::npos ? end : end - slash - 1);
}

} // namespace

void GameInputControlManager::init(platform::classic::Stage* /*stage*/) {
    // Our binder reads the devices directly: it needs no stage.
    if (!GameInput::isSupported() || _binder) {
        return;
    }
    shutDownAtExit();
    _binder = std::make_unique<platform::InputBinder>();
    _binder->actionChanged.add(listenerKey, &GameInputControlManager::onActionChanged);
    GameInput::deviceAdded.add(listenerKey, &GameInputControlManager::onDeviceAdded);
    GameInput::deviceRemoved.add(listenerKey, &GameInputControlManager::onDeviceRemoved);
    routeDevices();
}

void GameInputControlManager::shutDownAtExit() {
    // Registered after the platform's statics were made, so it runs while they
    // still exist: the binder leaves their signals before they go.
    static const bool registered = std::atexit(&GameInputControlManager::shutdown) == 0;
    static_cast<void>(registered);
}

void GameInputControlManager::shutdown() {
    reset();
    // Controllers that outlive this (program-wide ones) find nothing to leave.
    _shutDown = true;
}

void GameInputControlManager::routeDevices() {
    if (!_binder) {
        return;
    }
    // Input is reported under the slot that holds the device, whatever the
    // device's own index; a device no slot holds is heard by none.
    for (const GameInputDevicePtr& device : GameInput::devices()) {
        const auto held = _deviceLookup.find(device);
        _binder->setGamepad(device, held != _deviceLookup.end()
                                        ? held->second->slotID
                                        : platform::InputBinder::NO_GAMEPAD);
    }
}

void GameInputControlManager::unbindSlot(int slot) {
    if (_binder) {
        _binder->unbindGamepad(slot);
    }
}

bool GameInputControlManager::areDevicesFound() {
    return GameInput::numDevices() > 0;
}

GameInputDevicePtr GameInputControlManager::deviceOf(int controllerSlot) {
    auto it = _slots.find(controllerSlot);
    return it != _slots.end() ? it->second->device : nullptr;
}

bool GameInputControlManager::reportUse() {
    const std::string type = gamepadType(platform::InputBinder::deviceType(0).value_or(""));
    ControlMapPtr map = ControlManager::controlDisplayMapGameInput;
    if (type == TYPE_PS3 || type == TYPE_PS4) {
        map = ControlDisplayMap::MAP_PLAYSTATION;
    } else if (type == TYPE_XBOX360) {
        map = ControlDisplayMap::MAP_XBOX;
    } else if (type == TYPE_GENERIC) {
        map = ControlDisplayMap::MAP_GAMEPAD;
    }
    return ControlManager::onUseGameInput(map);
}

void GameInputControlManager::onActionChanged(const std::string& action, double value, int slot) {
    const auto slotIt = _slots.find(slot);
    if (slotIt == _slots.end()) {
        return;
    }
    const BindingPtr binding = slotIt->second;
    // Held, as the check may replace itself; it may also drop the controller.
    if (const SanityCheck check = sanityCheck; check && !check(action, value, slot)) {
        return;
    }
    if (!holds(slot, binding)) {
        return;
    }
    const auto features = binding->featureNameLookup.find(action);
    if (features == binding->featureNameLookup.end() || features->second.empty()) {
        return;
    }
    // As with a key's release, a control coming back to rest is no use of the
    // controller: it is always applied, so no feature stays held.
    bool eaten = false;
    if (value != 0) {
        eaten = reportUse();
        // Listeners of a map switch may have dropped the controller meanwhile.
        if (!holds(slot, binding)) {
            return;
        }
    }
    // A press that switched the prompts is eaten; an axis is not, or it
    // would keep its old value for as long as the stick is held still.
    const std::vector<ControllerFeature*> driven = binding->featureNameLookup[action];
    for (ControllerFeature* feature : driven) {
        if (!eaten || !feature->button) {
            feature->setValue(value);
        }
    }
}

bool GameInputControlManager::holds(int slot, const BindingPtr& binding) {
    const auto it = _slots.find(slot);
    return it != _slots.end() && it->second == binding;
}

void GameInputControlManager::onDeviceAdded(const GameInputDevicePtr& device) {
    if (_deviceLookup.contains(device)) {
        return; // a registration took it already
    }
    for (auto& [slot, binding] : _slots) {
        if (!binding->device) {
            binding->device = device;
            _deviceLookup[device] = binding;
            break;
        }
    }
    routeDevices();
}

void GameInputControlManager::onDeviceRemoved(const GameInputDevicePtr& device) {
    if (auto it = _deviceLookup.find(device); it != _deviceLookup.end()) {
        it->second->device = nullptr;
        _deviceLookup.erase(it);
    }
}

void GameInputControlManager::registerController(AbstractController& controller,
                                                 int controllerSlot) {
    if (controllerSlot < 0) {
        return;
    }
    shutDownAtExit();
    auto binding = std::make_shared<ControllerGameInputBinding>();
    binding->controller = &controller;
    binding->slotID = controllerSlot;
    if (const auto replaced = _slots.find(controllerSlot); replaced != _slots.end()) {
        // The slot keeps its device; the controller it served is done with it,
        // and the controls bound for it no longer reach the slot.
        const BindingPtr old = replaced->second;
        if (const auto lookup = _controllerLookup.find(old->controller);
            lookup != _controllerLookup.end() && lookup->second == old) {
            _controllerLookup.erase(lookup);
        }
        unbindSlot(controllerSlot);
        if (old->device) {
            binding->device = std::exchange(old->device, nullptr);
            _deviceLookup[binding->device] = binding;
        }
    }
    _slots[controllerSlot] = binding;
    _controllerLookup[&controller] = binding;
    if (!GameInput::isSupported()) {
        return;
    }
    for (const GameInputDevicePtr& device : GameInput::devices()) {
        if (!binding->device && !_deviceLookup.contains(device)) {
            binding->device = device;
            _deviceLookup[device] = binding;
        }
    }
    routeDevices();
}

void GameInputControlManager::unregisterController(const AbstractController& controller) {
    if (_shutDown) {
        return;
    }
    const auto ofController = [&](const BindingPtr& binding) {
        return binding->controller == &controller;
    };
    _controllerLookup.erase(&controller);
    std::erase_if(_slots, [&](const auto& entry) {
        if (!ofController(entry.second)) {
            return false;
        }
        unbindSlot(entry.first);
        return true;
    });
    std::erase_if(_deviceLookup, [&](const auto& entry) { return ofController(entry.second); });
    routeDevices();
}

void GameInputControlManager::clearControllers() {
    for (const auto& [slot, binding] : _slots) {
        unbindSlot(slot);
    }
    _slots.clear();
    _controllerLookup.clear();
    _deviceLookup.clear();
    routeDevices();
}

GameInputControlManager::BindingPtr
GameInputControlManager::bindingOf(const AbstractController* controller) {
    auto it = _controllerLookup.find(controller);
    return it != _controllerLookup.end() ? it->second : nullptr;
}

void GameInputControlManager::addControl(ControllerFeature& feature,
                                         const std::string& controlName) {
    const BindingPtr binding = _binder ? bindingOf(feature.controller()) : nullptr;
    if (!binding) {
        return;
    }
    binding->featureNameLookup[feature.name()].push_back(&feature);
    binding->controlNameLookup[feature.name()].push_back(controlName);
    _binder->bind(controlName, feature.name(), binding->slotID);
}

std::optional<std::string> GameInputControlManager::getControl(const ControllerFeature& feature) {
    const BindingPtr binding = _binder ? bindingOf(feature.controller()) : nullptr;
    if (!binding) {
        return std::nullopt;
    }
    auto it = binding->controlNameLookup.find(feature.name());
    if (it == binding->controlNameLookup.end() || it->second.empty()) {
        return std::nullopt;
    }
    return it->second.front();
}

void GameInputControlManager::reset() {
    GameInput::deviceAdded.remove(listenerKey);
    GameInput::deviceRemoved.remove(listenerKey);
    _binder.reset();
    clearControllers();
    sanityCheck = nullptr;
}

} // namespace framework
