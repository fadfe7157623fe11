#pragma once

#include "platform/gameinput/GameInputDevice.h"
#include "platform/signals/Signal.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace platform {

/// The game controllers attached now and the changes of their controls.
///
/// The host reports what happens (`attach`, `detach`, `setControl`) as it
/// pumps its events; tests report fake devices the same way. Controls are
/// named by the host's description of controllers (e.g. "action_down",
/// "left_stick_x"); values run from -1 to 1 and every control rests at 0.
/// All state is static: one per process, used from the one thread.
class GameInput {
public:
    /// Whether the host can deliver game controllers at all.
    static bool isSupported() { return _supported; }
    static void setSupported(bool supported) { _supported = supported; }

    static int numDevices() { return static_cast<int>(_attached.size()); }
    /// The attached devices in the order they came.
    static std::vector<GameInputDevicePtr> devices();
    /// The device at a gamepad index, or null.
    static GameInputDevicePtr deviceAt(int index);

    static inline Signal<const GameInputDevicePtr&> deviceAdded;
    /// Dispatched after the device's held controls were reported back at rest.
    static inline Signal<const GameInputDevicePtr&> deviceRemoved;
    static inline Signal<const GameInputDevice&, const std::string&, double> controlChanged;

    /// A device came; an id already attached is ignored.
    static void attach(int id, std::string type, std::string name = {});
    /// A device went; its controls that were not at rest change to 0 first.
    static void detach(int id);
    /// A control moved; reported only when its value differs from the last one.
    static void setControl(int id, const std::string& control, double value);

    /// No devices, no listeners, not supported (for tests).
    static void reset();

private:
    struct Attached {
        std::shared_ptr<GameInputDevice> device;
        std::unordered_map<std::string, double> controls;
    };
    static Attached* find(int id);
    static int lowestFreeIndex();

    static inline bool _supported = false;
    static inline std::vector<Attached> _attached;
};

} // namespace platform
