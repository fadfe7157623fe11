/*
 * Takes a still of both layers: one overload builds a temporary software target and passes its
 * renderer to the other, which draws and reads back.
 */
#include "platform/sdl/SdlLayerCapture.h"

#include "platform/classic/Stage.h"
#include "platform/gpu/Stage.h"
#include "platform/host/ClassicLayerView.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlSoftwareTarget.h"

namespace platform::sdl {

image::RgbaImage SdlLayerCapture::capture(int width, int height, gpu::Stage& gpuStage,
                                          const classic::Stage& classicStage) {
    SdlSoftwareTarget target(width, height);
    // Declared after the target so it is destroyed first, while the SDL renderer its textures
    // belong to still exists.
    SdlRenderer renderer(target.renderer());
    return capture(renderer, gpuStage, classicStage);
}

image::RgbaImage SdlLayerCapture::capture(SdlRenderer& renderer, gpu::Stage& gpuStage,
                                          const classic::Stage& classicStage) {
    ClassicLayerView classicLayer(classicStage);
    // Attached last, so it draws on top, and just for this render.
    gpuStage.addChild(classicLayer);
    renderer.render(gpuStage);
    gpuStage.removeChild(classicLayer);
    image::RgbaImage shot = renderer.readPixels();
    // Alpha is every fourth byte: 3, 7, 11.
    for (std::size_t alpha = 3; alpha < shot.pixels.size(); alpha += 4) {
        shot.pixels[alpha] = 0xff;
    }
    return shot;
}

} // namespace platform::sdl
