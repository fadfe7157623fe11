#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include <SDL.h>

namespace platform::sdl {

/// The game controllers that SDL has opened for us, and our description of
/// them: control names for SDL's standard buttons and axes, and a type text
/// "platform/gamepad type" whose gamepad type is "xbox360" (the Xbox family),
/// "ps3", "ps4" (PlayStation 4 and 5) or "genericGamepad".
class SdlGameControllers {
public:
    struct Opened {
        SDL_JoystickID id;
        std::string type;
        std::string name;
    };

    /// Opens the controller at a joystick device index (from a device-added
    /// event); none when SDL cannot open it or it is open already.
    std::optional<Opened> open(int deviceIndex);
    /// Closes the controller of an instance id; false when it was not open.
    bool close(SDL_JoystickID id);

    /// The control name of a standard button, or null for one we don't name.
    static const char* buttonName(int button);
    static const char* axisName(int axis);
    /// SDL's axis reading as -1 to 1 (triggers 0 to 1).
    static double axisValue(Sint16 raw);
    static std::string typeText(SDL_GameControllerType type);

private:
    struct Closer {
        void operator()(SDL_GameController* controller) const {
            SDL_GameControllerClose(controller);
        }
    };
    std::map<SDL_JoystickID, std::unique_ptr<SDL_GameController, Closer>> _open;
};

} // namespace platform::sdl
