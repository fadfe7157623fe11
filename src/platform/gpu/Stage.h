#pragma once

#include "platform/geom/Rectangle.h"
#include "platform/gpu/Sprite.h"

#include <cstdint>

namespace platform::gpu {

/// The root of a GPU display tree and the area of the target it fills.
///
/// Stage coordinates run from (0, 0) to (`stageWidth`, `stageHeight`) and are
/// stretched onto `viewport`, given in target pixels. With the usual set-up
/// both are the window size and one stage unit is one pixel.
class Stage : public Sprite {
public:
    Stage(double width, double height)
        : viewport{0, 0, width, height}, stageWidth(width), stageHeight(height) {}

    Rectangle viewport;
    double stageWidth;
    double stageHeight;
    /// 0xRRGGBB the target is cleared to before drawing.
    std::uint32_t colour = 0x000000;
    /// The longest texture side the host's renderer takes; 0 when it tells none.
    int maxTextureSize = 0;

    /// From stage coordinates to target pixels.
    Matrix viewportMatrix() const;
    /// Hands every draw of the tree to `sink`, bottom first, in target pixels.
    void collectDraws(DrawSink& sink) const;
};

} // namespace platform::gpu
