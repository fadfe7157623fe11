#pragma once

#include "platform/geom/Rectangle.h"
#include "platform/image/RgbaImage.h"

#include <cstdint>

namespace framework::kine {

/// One picture of an export's image library. Image k is saved as "i" + k and
/// becomes the atlas sub-texture of that name.
struct KineImage {
    /// The first drawing at quality x export scale; finds equal pictures and
    /// sizes the caps.
    platform::image::RgbaImage raw;
    /// The final drawing, redrawn at the largest scale of use.
    platform::image::RgbaImage image;
    double quality = 1;
    /// The object's own bounds that `image` covers, unscaled.
    platform::Rectangle bounds;
    std::int32_t libraryID = 0;
    /// Scale per axis at which `image` is drawn relative to `raw`. Starting at
    /// 1, a picture is never drawn below its natural size.
    double maxScaleX = 1;
    double maxScaleY = 1;
    bool angleOptimised = false;
};

} // namespace framework::kine
