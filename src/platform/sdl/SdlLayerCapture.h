#pragma once

#include "platform/image/RgbaImage.h"

namespace platform::classic {
class Stage;
}
namespace platform::gpu {
class Stage;
}

namespace platform::sdl {

class SdlRenderer;

/// Draws the two display layers into a new opaque image with SDL's software
/// renderer: the GPU tree over its stage colour, then the classic layer on
/// top, the same composition as a frame of the loop. Needs no window.
class SdlLayerCapture {
public:
    /// An image of `width` x `height` pixels. Throws std::runtime_error when
    /// SDL cannot make or read the drawing surface.
    static image::RgbaImage capture(int width, int height, gpu::Stage& gpuStage,
                                    const classic::Stage& classicStage);
    /// The same composition drawn by `renderer` on its own target, such as a
    /// window's accelerated renderer. Throws std::runtime_error when the
    /// target cannot be read.
    static image::RgbaImage capture(SdlRenderer& renderer, gpu::Stage& gpuStage,
                                    const classic::Stage& classicStage);
};

} // namespace platform::sdl
