#pragma once

#include <string_view>
#include <vector>

namespace platform {

/// Key codes of the stage's key events. Letters and digits are their upper-case
/// ASCII codes; the rest follow the mobile runtime the framework grew up on,
/// remote-control keys included (from REMOTE_BASE up).
struct KeyCode {
    static constexpr unsigned A = 65;
    static constexpr unsigned DIGIT_0 = 48;
    static constexpr unsigned NUMPAD_0 = 96;
    static constexpr unsigned NUMPAD_MULTIPLY = 106;
    static constexpr unsigned NUMPAD_ADD = 107;
    static constexpr unsigned NUMPAD_ENTER = 108;
    static constexpr unsigned NUMPAD_SUBTRACT = 109;
    static constexpr unsigned NUMPAD_DECIMAL = 110;
    static constexpr unsigned NUMPAD_DIVIDE = 111;
    static constexpr unsigned F1 = 112;
    static constexpr unsigned F15 = 126;

    static constexpr unsigned BACKSPACE = 8;
    static constexpr unsigned TAB = 9;
    static constexpr unsigned ENTER = 13;
    static constexpr unsigned COMMAND = 15;
    static constexpr unsigned SHIFT = 16;
    static constexpr unsigned CONTROL = 17;
    static constexpr unsigned ALTERNATE = 18;
    static constexpr unsigned CAPS_LOCK = 20;
    static constexpr unsigned NUMPAD = 21;
    static constexpr unsigned ESCAPE = 27;
    static constexpr unsigned SPACE = 32;
    static constexpr unsigned PAGE_UP = 33;
    static constexpr unsigned PAGE_DOWN = 34;
    static constexpr unsigned END = 35;
    static constexpr unsigned HOME = 36;
    static constexpr unsigned LEFT = 37;
    static constexpr unsigned UP = 38;
    static constexpr unsigned RIGHT = 39;
    static constexpr unsigned DOWN = 40;
    static constexpr unsigned INSERT = 45;
    static constexpr unsigned DELETE = 46;
    static constexpr unsigned SEMICOLON = 186;
    static constexpr unsigned EQUAL = 187;
    static constexpr unsigned COMMA = 188;
    static constexpr unsigned MINUS = 189;
    static constexpr unsigned PERIOD = 190;
    static constexpr unsigned SLASH = 191;
    static constexpr unsigned BACKQUOTE = 192;
    static constexpr unsigned LEFTBRACKET = 219;
    static constexpr unsigned BACKSLASH = 220;
    static constexpr unsigned RIGHTBRACKET = 221;
    static constexpr unsigned QUOTE = 222;

    static constexpr unsigned REMOTE_BASE = 0x1000000;
    static constexpr unsigned STOP = REMOTE_BASE + 9;
    static constexpr unsigned FAST_FORWARD = REMOTE_BASE + 10;
    static constexpr unsigned REWIND = REMOTE_BASE + 11;
    static constexpr unsigned NEXT = REMOTE_BASE + 14;
    static constexpr unsigned PREVIOUS = REMOTE_BASE + 15;
    static constexpr unsigned MENU = REMOTE_BASE + 18;
    /// The platform's back key (Android's back button; AC Back on a desktop).
    static constexpr unsigned BACK = REMOTE_BASE + 22;
    static constexpr unsigned SEARCH = REMOTE_BASE + 31;
    static constexpr unsigned PLAY_PAUSE = REMOTE_BASE + 32;

    struct Named {
        std::string_view name;
        unsigned code;
    };
    /// Every key that has a name, each name once: the names that key bindings use.
    static const std::vector<Named>& names();
};

} // namespace platform
