/*
 * Opens game controllers and turns SDL's button, axis and type numbers into names and values.
 * `_open` owns each handle under its instance id from a successful `open` until `close` erases it,
 * so a controller is announced once and a removal counts only if it was open.
 */
#include "platform/sdl/SdlGameControllers.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace platform::sdl {

namespace {

// By SDL_GameControllerButton; the face buttons by position, the bottom one first.
constexpr std::array<const char*, SDL_CONTROLLER_BUTTON_DPAD_RIGHT + 1> BUTTON_NAMES{
    "action_down",  "action_right", "action_left", "action_up",   "select",
    "home",         "start",        "left_stick",  "right_stick", "left_bumper",
    "right_bumper", "dpad_up",      "dpad_down",   "dpad_left",   "dpad_right"};

// By SDL_GameControllerAxis; y grows downwards, as on screen.
constexpr std::array<const char*, SDL_CONTROLLER_AXIS_MAX> AXIS_NAMES{
    "left_stick_x",  "left_stick_y", "right_stick_x",
    "right_stick_y", "left_trigger", "right_trigger"};

std::string platformName() {
    std::string name = SDL_GetPlatform();
    // "Mac OS X" becomes "macosx".
    std::erase(name, ' ');
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

} // namespace

std::optional<SdlGameControllers::Opened> SdlGameControllers::open(int deviceIndex) {
    if (SDL_IsGameController(deviceIndex) == SDL_FALSE) {
        return std::nullopt;
    }
    std::unique_ptr<SDL_GameController, Closer> controller(SDL_GameControllerOpen(deviceIndex));
    if (!controller) {
        return std::nullopt;
    }
    // The instance id is the key because later events carry it; a device index can shift as
    // devices come and go.
    const SDL_JoystickID id =
        SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller.get()));
    if (_open.contains(id)) {
        return std::nullopt; // SDL counted one more reference; the handle closes it again
    }
    const char* name = SDL_GameControllerName(controller.get());
    Opened opened{id, typeText(SDL_GameControllerGetType(controller.get())), name ? name : ""};
    _open.emplace(id, std::move(controller));
    return opened;
}

bool SdlGameControllers::close(SDL_JoystickID id) {
    return _open.erase(id) > 0;
}

const char* SdlGameControllers::buttonName(int button) {
    // Buttons beyond the d-pad, such as paddles, have no name; the event translator drops them on
    // null.
    return button >= 0 && button < int(BUTTON_NAMES.size()) ? BUTTON_NAMES[button] : nullptr;
}

const char* SdlGameControllers::axisName(int axis) {
    return axis >= 0 && axis < int(AXIS_NAMES.size()) ? AXIS_NAMES[axis] : nullptr;
}

double SdlGameControllers::axisValue(Sint16 raw) {
    // The raw range is uneven: -32768 / 32767 falls just below -1 and is clamped.
    return std::clamp(raw / 32767.0, -1.0, 1.0);
}

// Joins platform and pad family, so a PS5 pad on Linux gives "linux/ps4"; types without a case are
// "genericGamepad".
std::string SdlGameControllers::typeText(SDL_GameControllerType type) {
    const char* gamepad = "genericGamepad";
    switch (type) {
    case SDL_CONTROLLER_TYPE_XBOX360:
    case SDL_CONTROLLER_TYPE_XBOXONE:
        gamepad = "xbox360";
        break;
    case SDL_CONTROLLER_TYPE_PS3:
        gamepad = "ps3";
        break;
    case SDL_CONTROLLER_TYPE_PS4:
    case SDL_CONTROLLER_TYPE_PS5:
        gamepad = "ps4";
        break;
    default:
        break;
    }
    return platformName() + "/" + gamepad;
}

} // namespace platform::sdl
