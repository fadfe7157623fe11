#include "platform/sdl/SdlRenderer.h"

#include "platform/gpu/Image.h"
#include "platform/gpu/MeshBatch.h"
#include "platform/gpu/Stage.h"
#include "platform/sdl/SdlSoftwareTarget.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::gpu;

namespace {

std::shared_ptr<Texture> twoColourTexture() {
    image::RgbaImage pixels(8, 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 8; ++x) {
            pixels.setPixel(x, y, x < 4 ? 0xff0000ff : 0x0000ffff);
        }
    }
    return std::make_shared<Texture>(std::move(pixels));
}

} // namespace

TEST(SdlRenderer, DrawsBatchesInOrderWithTintAndAlpha) {
    sdl::SdlSoftwareTarget target(32, 16);
    sdl::SdlRenderer renderer(target.renderer());
    auto texture = twoColourTexture();
    Image red(std::make_shared<SubTexture>(texture, Rectangle{0, 0, 4, 4}));
    Image blue(std::make_shared<SubTexture>(texture, Rectangle{4, 0, 4, 4}));

    Stage stage(32, 16);
    stage.colour = 0x00ff00;
    MeshBatch batch;
    stage.addChild(batch);
    batch.addMesh(red, Matrix{2, 0, 0, 2, 0, 0});  // (0,0)-(8,8)
    batch.addMesh(blue, Matrix{2, 0, 0, 2, 4, 0}); // over the red one's right half
    blue.colour = 0x000000;
    blue.alpha = 0.5;
    batch.addMesh(blue, Matrix{1, 0, 0, 1, 20, 10}); // half-transparent black on green

    renderer.render(stage);
    const image::RgbaImage frame = renderer.readPixels();
    EXPECT_EQ(frame.pixel(2, 4), 0xff0000ffu);
    EXPECT_EQ(frame.pixel(6, 4), 0x0000ffffu);
    EXPECT_EQ(frame.pixel(10, 4), 0x0000ffffu);
    EXPECT_EQ(frame.pixel(20, 2), 0x00ff00ffu);
    const std::uint32_t dimmed = frame.pixel(22, 12);
    EXPECT_NEAR(static_cast<int>((dimmed >> 16) & 0xff), 128, 2);
    EXPECT_EQ(dimmed >> 24, 0u);
}

TEST(SdlRenderer, ReleasesUploadsOfDisposedTextures) {
    sdl::SdlSoftwareTarget target(8, 8);
    sdl::SdlRenderer renderer(target.renderer());
    auto texture = twoColourTexture();
    Stage stage(8, 8);
    Image image(std::make_shared<SubTexture>(texture));
    stage.addChild(image);
    renderer.render(stage);
    EXPECT_EQ(renderer.uploadedTextureCount(), 1u);
    texture->dispose();
    renderer.render(stage);
    EXPECT_EQ(renderer.uploadedTextureCount(), 0u);
    EXPECT_EQ(renderer.readPixels().pixel(1, 1), 0x000000ffu);
}
