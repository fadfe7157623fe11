#pragma once

#include <cstdint>
#include <limits>

namespace framework {

/// The frame clock: the time between displayed frames, taken once per frame.
///
/// The first update after start or `reset` gives 1 ms, so time spent away
/// (in the background, before the first frame) never arrives as one huge
/// frame; every later update gives the true elapsed time, at least 1 ms.
class FrameTime {
public:
    /// Reads the platform timer; called once per frame before anything else.
    static void update();
    /// Forgets the previous frame: the next update gives 1 ms.
    static void reset();

    static std::int32_t timeDiffInt() { return _timeDiffInt; }
    static double timeDiffNum() { return _timeDiffNum; }
    static std::int32_t timeInt() { return _timeInt; }

private:
    static inline std::int32_t _timeInt = 0;
    static inline std::int32_t _timeDiffInt = 0;
    static inline double _timeDiffNum = std::numeric_limits<double>::quiet_NaN();
};

} // namespace framework
