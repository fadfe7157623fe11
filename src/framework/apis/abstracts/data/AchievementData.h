#pragma once

#include <cstdint>
#include <string>

namespace framework::apis {

/// One achievement as the game and its service know it.
struct AchievementData {
    /// The game's name, e.g. "norm7".
    std::string name;
    /// The service's id, also the key in the local store; empty when the
    /// achievement has none.
    std::string id;
    bool isHidden = false;
    /// 0 to 1; 1 means unlocked.
    double progress = 0;
    /// The progress that the unlock in flight sets once the service confirms it.
    double possibleProgress = 0;
    /// Milliseconds since start when the last unlock was sent; 0 while none is in flight.
    std::int64_t updateTimestamp = 0;
};

} // namespace framework::apis
