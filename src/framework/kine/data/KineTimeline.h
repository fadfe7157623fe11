#pragma once

#include "framework/kine/data/KineFrame.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace framework::kine {

/// A timeline: frames numbered from 1, slot 0 always empty, slots outside the
/// exported range empty as well.
struct KineTimeline {
    /// `framesNum` + 1 slots; an empty slot draws nothing.
    std::vector<std::optional<KineFrame>> frames;
    /// The source timeline's total number of frames.
    std::int32_t framesNum = 0;
    /// Each label mapped to the first exported frame that carries it.
    std::map<std::string, std::int32_t, std::less<>> frameLabels;
    /// Upper bound of the images drawn for one frame, children included.
    std::int32_t maxImages = 0;

    /// The frame record for `frame`, or null for an empty slot or a number
    /// outside 1 to `framesNum`.
    const KineFrame* frameAt(std::int32_t frame) const {
        if (frame < 1 || frame > framesNum || static_cast<std::size_t>(frame) >= frames.size() ||
            !frames[frame]) {
            return nullptr;
        }
        return &*frames[frame];
    }

    bool operator==(const KineTimeline&) const = default;
};

} // namespace framework::kine
