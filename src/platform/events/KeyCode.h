#pragma once

namespace platform {

/// Key codes of the stage's key events. Letters and digits are their upper-case
/// ASCII codes; the rest follow the mobile runtime the framework grew up on.
struct KeyCode {
    static constexpr unsigned BACKSPACE = 8;
    static constexpr unsigned TAB = 9;
    static constexpr unsigned ENTER = 13;
    static constexpr unsigned ESCAPE = 27;
    static constexpr unsigned SPACE = 32;
    static constexpr unsigned LEFT = 37;
    static constexpr unsigned UP = 38;
    static constexpr unsigned RIGHT = 39;
    static constexpr unsigned DOWN = 40;
    /// The platform's back key (Android's back button; AC Back on a desktop).
    static constexpr unsigned BACK = 16777238;
};

} // namespace platform
