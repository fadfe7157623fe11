#pragma once

#include "framework/kine/data/KineLayer.h"

#include <cstdint>
#include <vector>

namespace framework::kine {

/// One frame of a timeline: its layers in drawing order, index 0 at the bottom.
struct KineFrame {
    std::vector<KineLayer> layers;
    /// Always equal to the length of `layers` in a valid clip.
    std::int32_t layersNum = 0;

    bool operator==(const KineFrame&) const = default;
};

} // namespace framework::kine
