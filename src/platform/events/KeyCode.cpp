/*
 * Builds one list that pairs key names with key codes, made on the first call to names() and
 * shared by later calls. Families whose codes are consecutive are stored as bare names, and
 * buildNames adds each name's index to the family's first code. Keys without such a run are listed
 * as explicit pairs and copied in as they are.
 */
#include "platform/events/KeyCode.h"

#include <array>

namespace platform {

namespace {

// The position is the code's offset, so the order must not change: "c" at index 2 becomes
// KeyCode::A + 2, which is 67.
constexpr std::array<std::string_view, 26> LETTERS{"a", "b", "c", "d", "e", "f", "g", "h", "i",
                                                   "j", "k", "l", "m", "n", "o", "p", "q", "r",
                                                   "s", "t", "u", "v", "w", "x", "y", "z"};

constexpr std::array<std::string_view, 10> DIGITS{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};

// The prefix keeps these names apart from the plain digits, which have codes of their own.
constexpr std::array<std::string_view, 10> NUMPAD_DIGITS{
    "numpad_0", "numpad_1", "numpad_2", "numpad_3", "numpad_4",
    "numpad_5", "numpad_6", "numpad_7", "numpad_8", "numpad_9"};

// Names count from 1 but indexes from 0, so "f10" at index 9 becomes KeyCode::F1 + 9.
constexpr std::array<std::string_view, 15> FUNCTION_KEYS{
    "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10", "f11", "f12", "f13", "f14", "f15"};

// In code order from REMOTE_BASE.
constexpr std::array<std::string_view, 33> REMOTE_KEYS{
    "red",          "green",         "yellow",    "blue",     "channel_up",   "channel_down",
    "record",       "play",          "pause",     "stop",     "fast_forward", "rewind",
    "skip_forward", "skip_backward", "next",      "previous", "live",         "last",
    "menu",         "info",          "guide",     "exit",     "back",         "audio",
    "subtitle",     "dvr",           "vod",       "input",    "setup",        "help",
    "master_shell", "search",        "play_pause"};

// Each entry carries its own code, so the order here affects only the order of the list. The array
// size must match the entries: a larger size would add entries with empty names, a smaller one
// does not compile.
constexpr std::array<KeyCode::Named, 38> SINGLE_KEYS{{
    {"numpad_multiply", KeyCode::NUMPAD_MULTIPLY},
    {"numpad_add", KeyCode::NUMPAD_ADD},
    {"numpad_enter", KeyCode::NUMPAD_ENTER},
    {"numpad_subtract", KeyCode::NUMPAD_SUBTRACT},
    {"numpad_decimal", KeyCode::NUMPAD_DECIMAL},
    {"numpad_divide", KeyCode::NUMPAD_DIVIDE},
    {"backspace", KeyCode::BACKSPACE},
    {"tab", KeyCode::TAB},
    {"enter", KeyCode::ENTER},
    {"command", KeyCode::COMMAND},
    {"shift", KeyCode::SHIFT},
    {"control", KeyCode::CONTROL},
    {"alternate", KeyCode::ALTERNATE},
    {"caps_lock", KeyCode::CAPS_LOCK},
    {"numpad", KeyCode::NUMPAD},
    {"escape", KeyCode::ESCAPE},
    {"space", KeyCode::SPACE},
    {"page_up", KeyCode::PAGE_UP},
    {"page_down", KeyCode::PAGE_DOWN},
    {"end", KeyCode::END},
    {"home", KeyCode::HOME},
    {"left", KeyCode::LEFT},
    {"up", KeyCode::UP},
    {"right", KeyCode::RIGHT},
    {"down", KeyCode::DOWN},
    {"insert", KeyCode::INSERT},
    {"delete", KeyCode::DELETE},
    {"semicolon", KeyCode::SEMICOLON},
    {"equal", KeyCode::EQUAL},
    {"comma", KeyCode::COMMA},
    {"minus", KeyCode::MINUS},
    {"period", KeyCode::PERIOD},
    {"slash", KeyCode::SLASH},
    {"backquote", KeyCode::BACKQUOTE},
    {"leftbracket", KeyCode::LEFTBRACKET},
    {"backslash", KeyCode::BACKSLASH},
    {"rightbracket", KeyCode::RIGHTBRACKET},
    {"quote", KeyCode::QUOTE},
}};

std::vector<KeyCode::Named> buildNames() {
    std::vector<KeyCode::Named> names;
    for (unsigned i = 0; i < LETTERS.size(); ++i) {
        names.push_back({LETTERS[i], KeyCode::A + i});
    }
    for (unsigned i = 0; i < DIGITS.size(); ++i) {
        names.push_back({DIGITS[i], KeyCode::DIGIT_0 + i});
    }
    for (unsigned i = 0; i < NUMPAD_DIGITS.size(); ++i) {
        names.push_back({NUMPAD_DIGITS[i], KeyCode::NUMPAD_0 + i});
    }
    for (unsigned i = 0; i < FUNCTION_KEYS.size(); ++i) {
        names.push_back({FUNCTION_KEYS[i], KeyCode::F1 + i});
    }
    names.insert(names.end(), SINGLE_KEYS.begin(), SINGLE_KEYS.end());
    // An entry inserted in the middle of REMOTE_KEYS would shift the code of each name after it.
    // As it stands, "play" at index 7 gets REMOTE_BASE + 7 and "back" at index 22 gets REMOTE_BASE
    // + 22.
    for (unsigned i = 0; i < REMOTE_KEYS.size(); ++i) {
        names.push_back({REMOTE_KEYS[i], KeyCode::REMOTE_BASE + i});
    }
    return names;
}

} // namespace

const std::vector<KeyCode::Named>& KeyCode::names() {
    // Initialised once, even if several threads make the first call together. The reference stays
    // valid until static objects are destroyed at exit.
    static const std::vector<Named> all = buildNames();
    return all;
}

} // namespace platform
