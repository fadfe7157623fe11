#pragma once

#include "platform/image/RgbaImage.h"

#include <cstdint>

namespace platform::image {

/// A glow around the painted pixels of a picture: their coverage blurred
/// with a box `blurX` by `blurY` pixels wide (`quality` passes), multiplied
/// by `strength`, in `colour` at `alpha`, beneath the picture.
struct GlowFilter {
    std::uint32_t colour = 0xff0000; // 0xRRGGBB
    double alpha = 1;
    double blurX = 6;
    double blurY = 6;
    double strength = 2;
    int quality = 1;

    /// How far the glow reaches beyond the painted pixels, in whole pixels.
    int reachX() const;
    int reachY() const;

    /// `picture` over its glow, the same size: leave room of reachX and reachY
    /// around what it shows for the whole glow to fit.
    RgbaImage apply(const RgbaImage& picture) const;
};

} // namespace platform::image
