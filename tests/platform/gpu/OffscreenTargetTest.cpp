/*
 * Rasterises draws into an offscreen picture and compares exact pixels. The draws are taken from a
 * display object by a collecting sink, may be changed by the test, and are then fed to the target
 * one by one, so blending follows the order of the loops.
 */
#include "platform/gpu/OffscreenTarget.h"

#include "platform/gpu/Image.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::gpu;

namespace {

// The draws of `object` under `toTarget` at opacity `alpha`.
std::vector<ResolvedDraw> drawsOf(const DisplayObject& object, const Matrix& toTarget,
                                  double alpha) {
    struct Collect : DrawSink {
        std::vector<ResolvedDraw> draws;
        void draw(const Draw& d) override { draws.push_back(ResolvedDraw::from(d)); }
    } collect;
    object.drawInto(collect, toTarget, alpha);
    return collect.draws;
}

std::shared_ptr<const SubTexture> solid(std::uint32_t rgba, int width, int height) {
    image::RgbaImage pixels(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            pixels.setPixel(x, y, rgba);
        }
    }
    return std::make_shared<const SubTexture>(std::make_shared<Texture>(std::move(pixels)));
}

} // namespace

TEST(OffscreenTarget, AQuadCoversEachPixelOnceWithNoSeamOnItsDiagonal) {
    Image quad(solid(0xff0000ff, 4, 4));
    quad.scaleX = 7; // 28 x 12: the diagonal runs through pixel centres at no slope of 1
    quad.scaleY = 3;
    // The origin of -1, -1 shifts the quad by one pixel, leaving an empty border on all sides that
    // shows any overdraw.
    OffscreenTarget target(30, 14, {-1, -1});
    for (const ResolvedDraw& draw : drawsOf(quad, {}, 0.6)) {
        target.draw(draw);
    }
    const image::RgbaImage picture = target.image();
    for (int y = 0; y < 14; ++y) {
        for (int x = 0; x < 30; ++x) {
            const bool inside = x >= 1 && x < 29 && y >= 1 && y < 13;
            // An opacity of 0.6 is 153 of 255, or 0x99. A pixel blended by both triangles would
            // come out more opaque, and one missed by both would stay 0, so either kind of seam
            // shows.
            EXPECT_EQ(picture.pixel(x, y), inside ? 0xff000099u : 0u) << x << ", " << y;
        }
    }
}

TEST(OffscreenTarget, DrawsBlendOverOneAnotherWithTintAndStraightAlphaOut) {
    Image under(solid(0x0000ffff, 2, 2)), over(solid(0xffffffff, 2, 2));
    over.alpha = 0.5;
    OffscreenTarget target(2, 2, {0, 0});
    for (const auto* image : {&under, &over}) {
        // Each draw is taken by value because the tint is written into it before drawing.
        for (ResolvedDraw draw : drawsOf(*image, {}, 1)) {
            if (image == &over) {
                draw.colour = 0xff0000; // tinted red
            }
            target.draw(draw);
        }
    }
    // Half red over blue: purple, opaque.
    EXPECT_EQ(target.image().pixel(1, 1), 0x800080ffu);
}
