#pragma once

#include "framework/kine/data/KineClip.h"

#include <cstddef>
#include <cstdint>

namespace framework::kine {

/// Read-only measures over every layer of every frame of every timeline.
class KineClipStats {
public:
    /// The largest `pathID` of any layer, referencable or not, or 0 when there
    /// is no layer; `root` is not looked at. It bounds the non-referencable ids.
    static std::int32_t getMaxPathID(const KineClip& clip);

    /// The number of layers over all frames of all timelines.
    static std::size_t countLayers(const KineClip& clip);
};

} // namespace framework::kine
