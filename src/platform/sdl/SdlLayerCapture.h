#pragma once

#include "platform/image/RgbaImage.h"

namespace platform::classic {
class Stage;
}
namespace platform::gpu {
class Stage;
}

namespace platform::sdl {

/// Draws the two display layers into a new opaque image with SDL's software
/// renderer: the GPU tree over its stage colour, then the classic layer on
/// top, the same composition as a frame of the loop. Needs no window.
class SdlLayerCapture {
public:
    /// An image of `width` x `height` pixels. Throws std::runtime_error when
    /// SDL cannot make or read the drawing surface.
    static image::RgbaImage capture(int width, int height, gpu::Stage& gpuStage,
                                    const classic::Stage& classicStage);
};

} // namespace platform::sdl
