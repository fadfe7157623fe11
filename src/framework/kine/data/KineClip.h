#pragma once

#include "framework/kine/data/KineLayer.h"
#include "framework/kine/data/KineTimeline.h"
#include "platform/geom/Matrix.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace framework::kine {

/// A whole animation: the root layer, every timeline (the root's last) and the
/// dotted path of every path id that code can address.
struct KineClip {
    /// Type 2, referencable, playing the last timeline; its matrix is never applied.
    KineLayer root{KineLayer::TYPE_TIMELINE, 0, 0, true, {}, 0, 0, 1};
    /// A timeline comes after every timeline that its frames play.
    std::vector<KineTimeline> timelineLibrary;
    /// Index = referencable path id; holds "" for the root.
    std::vector<std::string> pathLibrary;
    /// The source clip's own transform; kept for tools, unused at run time.
    platform::Matrix originalTransform;
    /// Bound of the non-referencable path ids; -1 until a reader computes it.
    std::int32_t maxNonRef = -1;

    bool operator==(const KineClip&) const = default;
};

using KineClipPtr = std::shared_ptr<KineClip>;

} // namespace framework::kine
