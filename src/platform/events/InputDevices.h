#pragma once

namespace platform {

/// What the host knows of the attached input devices.
class InputDevices {
public:
    /// Game controllers attached now.
    static int gameInputCount() { return _gameInputCount; }
    static void setGameInputCount(int count) { _gameInputCount = count; }

private:
    static inline int _gameInputCount = 0;
};

} // namespace platform
