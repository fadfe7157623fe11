#pragma once

#include <memory>
#include <string>
#include <unordered_map>

namespace framework {

/// A prompt map: control name to the frame of the prompt picture that shows it.
using ControlMap = std::unordered_map<std::string, int>;
/// Prompt maps are shared and told apart by identity, never by content.
using ControlMapPtr = std::shared_ptr<const ControlMap>;

/// The numbering of the prompt picture's frames and the six shared prompt maps.
class ControlDisplayMap {
public:
    static const ControlMapPtr MAP_KEYBOARD;
    static const ControlMapPtr MAP_TOUCH;
    static const ControlMapPtr MAP_GAMEPAD;
    static const ControlMapPtr MAP_XBOX;
    static const ControlMapPtr MAP_PLAYSTATION;
    static const ControlMapPtr MAP_TV_REMOTE;

private:
    static constexpr int KEY_A = 1;
    static constexpr int KEY_UP = 27;
    static constexpr int KEY_DOWN = 28;
    static constexpr int KEY_LEFT = 29;
    static constexpr int KEY_RIGHT = 30;
    static constexpr int BUTTON_PLAIN_A = 31;
    static constexpr int BUTTON_PLAIN_B = 32;
    static constexpr int BUTTON_PLAIN_X = 33;
    static constexpr int BUTTON_PLAIN_Y = 34;
    static constexpr int BUTTON_XBOX_A = 35;
    static constexpr int BUTTON_XBOX_B = 36;
    static constexpr int BUTTON_XBOX_X = 37;
    static constexpr int BUTTON_XBOX_Y = 38;
    static constexpr int BUTTON_PS_CROSS = 39;
    static constexpr int BUTTON_PS_CIRCLE = 40;
    static constexpr int BUTTON_PS_SQUARE = 41;
    static constexpr int BUTTON_PS_TRIANGLE = 42;
    static constexpr int BUTTON_TOUCH = 43;
    static constexpr int BUTTON_REWIND = 44;
    static constexpr int BUTTON_PLAY_PAUSE = 45;
    static constexpr int BUTTON_FAST_FORWARD = 46;
    static constexpr int BUTTON_REMOTE_BACK = 47;
    static constexpr int BUTTON_REMOTE_OK = 48;

    static ControlMapPtr keyboardMap();
    static ControlMapPtr faceButtonMap(int down, int right, int left, int up);
};

} // namespace framework
