#pragma once

#include <cstddef>
#include <vector>

namespace platform::tween {

class SerialTween;

/// The tween clock: the loop calls `step` once per turn, after the timeouts
/// and before the frame event, and every playing tween advances to `Time::millis`.
class Tweener {
public:
    static void step();
    static std::size_t playingCount() { return playing().size(); }

private:
    friend class SerialTween;
    static void add(SerialTween* tween);
    static void remove(SerialTween* tween);
    static std::vector<SerialTween*>& playing();
};

} // namespace platform::tween
