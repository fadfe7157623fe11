#pragma once

#include <memory>
#include <string>

namespace platform {

/// One attached game controller. Devices are told apart by identity.
struct GameInputDevice {
    /// The host's id for the device while it is attached.
    int id = 0;
    /// Gamepad index: the lowest index free when the device came, kept until it goes.
    int index = 0;
    /// "platform/gamepad type", such as "linux/xbox360"; empty when the host cannot tell.
    std::string type;
    std::string name;
};

using GameInputDevicePtr = std::shared_ptr<const GameInputDevice>;

} // namespace platform
