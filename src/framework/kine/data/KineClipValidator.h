#pragma once

#include "framework/kine/data/KineClip.h"

#include <cstdint>

namespace framework::kine {

/// Checks that a clip holds together before a player walks it: every count
/// matches its list, every index points into its library, every label lies on
/// a frame, timelines nest without cycles, and no frame unfolds into more
/// layers than a player can walk in a frame. Clips come from files, so
/// nothing is taken on trust.
class KineClipValidator {
public:
    /// Deepest nesting of timelines accepted; the player walks the tree
    /// recursively, so this bounds its stack.
    static constexpr int MAX_DEPTH = 128;
    /// Most layers one frame of a timeline may unfold into, counting each
    /// layer once for every layer that plays its timeline. Real animations
    /// hold a few hundred; this bounds the work of one refresh or draw.
    static constexpr std::uint64_t MAX_EXPANDED_LAYERS = 100000;

    /// Throws KineFormatError naming the first fault found.
    static void validate(const KineClip& clip);
};

} // namespace framework::kine
