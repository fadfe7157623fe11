#pragma once

#include "platform/geom/Matrix.h"

#include <cstdint>

namespace framework::kine {

/// One layer of a frame: an image of the clip's image library or a timeline of
/// its timeline library, placed by `matrix` inside the parent timeline.
struct KineLayer {
    static constexpr std::int32_t TYPE_IMAGE = 1;
    static constexpr std::int32_t TYPE_TIMELINE = 2;

    std::int32_t type = TYPE_IMAGE;
    /// Image layer: the image number; timeline layer: the index into `timelineLibrary`.
    std::int32_t libraryID = 0;
    /// The path id in the numbering that `referencable` names.
    std::int32_t pathID = 0;
    /// True when the layer's path contains no "instance" and code may address it.
    bool referencable = false;
    /// Child-to-parent transform of the layer inside its timeline.
    platform::Matrix matrix;
    /// Image layers: the image pixel that sits at the layer's origin.
    double pivotX = 0;
    double pivotY = 0;
    /// The source object's own opacity; nothing reads it at run time.
    double alpha = 1;

    bool operator==(const KineLayer&) const = default;
};

} // namespace framework::kine
