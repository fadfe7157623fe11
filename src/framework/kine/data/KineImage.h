#pragma once

#include "platform/geom/Rectangle.h"
#include "platform/image/RgbaImage.h"

#include <cstdint>
#include <memory>

namespace framework::kine {

/// One picture of an exporter's image library; never part of a clip file.
/// Image k is saved as "i" + k + ".png" and becomes the atlas's sub-texture "i" + k.
struct KineImage {
    /// The first drawing, used to find equal pictures and for the size caps.
    std::shared_ptr<platform::image::RgbaImage> raw;
    /// The final drawing, redrawn at the maximum scale; what is saved.
    std::shared_ptr<platform::image::RgbaImage> image;
    /// The quality of the path that created the image.
    double quality = 1;
    /// The source object's own bounds that `image` covers, in unscaled units.
    platform::Rectangle bounds;
    /// The image's number: its index in the library.
    std::int32_t libraryID = 0;
    /// The scale per axis at which `image` is drawn relative to `raw`.
    double maxScaleX = 1;
    double maxScaleY = 1;
    /// False until rotation optimisation has redrawn the image once.
    bool angleOptimised = false;
};

} // namespace framework::kine
