/*
 * Keeps the list of attached controllers with the last value of each control, and turns host
 * reports into signals. The list is updated before a signal goes out, so listeners that query it
 * see the new state. Listeners may call back in, which is why pointers into the list are not used
 * after a dispatch.
 */
#include "platform/gameinput/GameInput.h"

#include <algorithm>

namespace platform {

std::vector<GameInputDevicePtr> GameInput::devices() {
    std::vector<GameInputDevicePtr> out;
    for (const Attached& attached : _attached) {
        out.push_back(attached.device);
    }
    return out;
}

GameInputDevicePtr GameInput::deviceAt(int index) {
    for (const Attached& attached : _attached) {
        if (attached.device->index == index) {
            return attached.device;
        }
    }
    return nullptr;
}

// The pointer goes into the vector, so it is good only until a device is attached or detached.
GameInput::Attached* GameInput::find(int id) {
    auto it = std::find_if(_attached.begin(), _attached.end(),
                           [id](const Attached& attached) { return attached.device->id == id; });
    return it != _attached.end() ? &*it : nullptr;
}

// With indices 0 and 2 taken, the next device gets 1.
int GameInput::lowestFreeIndex() {
    int index = 0;
    while (deviceAt(index)) {
        ++index;
    }
    return index;
}

void GameInput::attach(int id, std::string type, std::string name) {
    if (find(id) != nullptr) {
        return;
    }
    auto device = std::make_shared<GameInputDevice>(
        GameInputDevice{id, lowestFreeIndex(), std::move(type), std::move(name)});
    _attached.push_back({device, {}});
    deviceAdded.dispatch(device);
}

void GameInput::detach(int id) {
    Attached* attached = find(id);
    if (attached == nullptr) {
        return;
    }
    // A button held while the cable came out must not stay held.
    std::vector<std::string> held;
    for (const auto& [control, value] : attached->controls) {
        if (value != 0) {
            held.push_back(control);
        }
    }
    // The map has no fixed order; sorting makes the releases come in the same order each time.
    std::sort(held.begin(), held.end());
    for (const std::string& control : held) {
        setControl(id, control, 0);
    }
    attached = find(id); // listeners may have changed the list
    if (attached == nullptr) {
        return;
    }
    // This copy keeps the device alive for the listeners once its entry is erased.
    const GameInputDevicePtr device = attached->device;
    _attached.erase(_attached.begin() + (attached - _attached.data()));
    deviceRemoved.dispatch(device);
}

void GameInput::setControl(int id, const std::string& control, double value) {
    Attached* attached = find(id);
    if (attached == nullptr) {
        return;
    }
    // A control not seen before starts at 0, so a first report of 0 is not dispatched.
    double& stored = attached->controls[control];
    if (stored == value) {
        return;
    }
    stored = value;
    const GameInputDevicePtr device = attached->device; // kept alive through the dispatch
    controlChanged.dispatch(*device, control, value);
}

void GameInput::reset() {
    // Devices dropped here are not announced through deviceRemoved.
    _attached.clear();
    _supported = false;
    deviceAdded.removeAll();
    deviceRemoved.removeAll();
    controlChanged.removeAll();
}

} // namespace platform
