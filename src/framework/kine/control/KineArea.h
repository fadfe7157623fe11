#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace framework::kine {

/// One click area of a KineClick handler: a rectangle in the player's local
/// units, turned by `r` radians about its top-left corner.
struct KineArea {
    using Callback = std::function<void(const std::string& path)>;

    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;
    double r = 0;
    std::string path;
    /// The player's id of `path`; -1 when the path cannot be addressed.
    std::int32_t pathID = -1;
    Callback onClick;
    Callback onDrag;
    std::int32_t selectionID = 0;
    std::int32_t offFrame = 1;
    std::int32_t overFrame = 2;
    std::int32_t downFrame = 3;
    bool enabled = true;
    /// 1 off, 2 over, 3 down.
    std::int32_t state = 1;
    double distSqrdToCenter = 0;
};

} // namespace framework::kine
