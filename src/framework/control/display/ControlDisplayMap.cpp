#include "framework/control/display/ControlDisplayMap.h"

namespace framework {

ControlMapPtr ControlDisplayMap::keyboardMap() {
    ControlMap map{{"up", KEY_UP}, {"down", KEY_DOWN}, {"left", KEY_LEFT}, {"right", KEY_RIGHT}};
    for (int letter = 0; letter < 26; ++letter) {
        map.emplace(std::string(1, static_cast<char>('a' + letter)), KEY_A + letter);
    }
    return std::make_shared<const ControlMap>(std::move(map));
}

ControlMapPtr ControlDisplayMap::faceButtonMap(int down, int right, int left, int up) {
    return std::make_shared<const ControlMap>(ControlMap{
        {"action_down", down}, {"action_right", right}, {"action_left", left}, {"action_up", up}});
}

const ControlMapPtr ControlDisplayMap::MAP_KEYBOARD = keyboardMap();
const ControlMapPtr ControlDisplayMap::MAP_TOUCH =
    std::make_shared<const ControlMap>(ControlMap{{"mouse", BUTTON_TOUCH}});
const ControlMapPtr ControlDisplayMap::MAP_GAMEPAD =
    faceButtonMap(BUTTON_PLAIN_A, BUTTON_PLAIN_B, BUTTON_PLAIN_X, BUTTON_PLAIN_Y);
const ControlMapPtr ControlDisplayMap::MAP_XBOX =
    faceButtonMap(BUTTON_XBOX_A, BUTTON_XBOX_B, BUTTON_XBOX_X, BUTTON_XBOX_Y);
const ControlMapPtr ControlDisplayMap::MAP_PLAYSTATION =
    faceButtonMap(BUTTON_PS_CROSS, BUTTON_PS_CIRCLE, BUTTON_PS_SQUARE, BUTTON_PS_TRIANGLE);
const ControlMapPtr ControlDisplayMap::MAP_TV_REMOTE = std::make_shared<const ControlMap>(
    ControlMap{{"next", BUTTON_REMOTE_OK}, {"back", BUTTON_REMOTE_BACK}});

} // namespace framework
