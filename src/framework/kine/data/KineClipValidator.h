#pragma once

#include "framework/kine/data/KineClip.h"

namespace framework::kine {

/// Checks that a clip holds together before a player walks it: every count
/// matches its list, every index points into its library, every label lies on
/// a frame, and timelines nest without cycles. Clips come from files, so
/// nothing is taken on trust.
class KineClipValidator {
public:
    /// Deepest nesting of timelines accepted; the player walks the tree
    /// recursively, so this bounds its stack.
    static constexpr int MAX_DEPTH = 128;

    /// Throws KineFormatError naming the first fault found.
    static void validate(const KineClip& clip);
};

} // namespace framework::kine
