// Draws the band through SDL's software renderer (the fallback without an
// accelerated one) and through its OpenGL renderer (on an Xvfb server of the
// test's own, Mesa's software OpenGL), and holds the two to agreement: they
// sample differently, so outlines may differ by a pixel, but no picture may
// come out in another shape or place.
#include "ArtRenders.h"
#include "ShippedScreen.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlSoftwareTarget.h"
#include "support/OpenGlWindow.h"
#include "support/XvfbServer.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

namespace {

using arttest::ShippedScreen;
using platform::image::RgbaImage;

// The design area, drawn on a larger surface that holds every bleeding edge of
// the art: the software renderer misdraws triangles that cross its edge.
constexpr int kWidth = 1280, kHeight = 720;
constexpr int kSurfaceWidth = 1440, kSurfaceHeight = 1200;
// Channel differences, summed, past which two pixels show different things.
constexpr int kOtherColour = 150;
// The blocks in which unmatched pixels are counted, and the most a block may
// hold: lines of a pixel or two fill far less of it.
constexpr int kBlock = 16;
constexpr int kMostUnmatched = kBlock * kBlock * 3 / 8;

// Whether pixel (x, y) of `a` matches none of the nine pixels around the same
// place in `b`.
bool unmatched(const RgbaImage& a, const RgbaImage& b, int x, int y) {
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (testing_support::colourDifference(a.pixel(x, y), b.pixel(x + dx, y + dy)) <
                kOtherColour) {
                return false;
            }
        }
    }
    return true;
}

// The most pixels of one block of the design area that one picture shows and
// the other does not match. The two renderers place an outline up to a pixel
// apart (the software one truncates corners to whole pixels) and filter thin
// strokes differently, which leaves lines of such pixels; a picture drawn in
// another shape or place leaves a patch.
int largestPatch(const RgbaImage& a, const RgbaImage& b) {
    const int left = (kSurfaceWidth - kWidth) / 2, top = (kSurfaceHeight - kHeight) / 2;
    int largest = 0;
    for (int by = top; by < top + kHeight; by += kBlock) {
        for (int bx = left; bx < left + kWidth; bx += kBlock) {
            int count = 0;
            for (int y = by; y < by + kBlock; ++y) {
                for (int x = bx; x < bx + kBlock; ++x) {
                    count += unmatched(a, b, x, y) || unmatched(b, a, x, y) ? 1 : 0;
                }
            }
            largest = std::max(largest, count);
        }
    }
    return largest;
}

class ArtRendererAgreement : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(shipped.loaded());
        try {
            xvfb = std::make_unique<testing_support::XvfbServer>(kSurfaceWidth, kSurfaceHeight);
            window = std::make_unique<testing_support::OpenGlWindow>(xvfb->display(), kSurfaceWidth,
                                                                     kSurfaceHeight);
        } catch (const std::runtime_error& error) {
            FAIL() << error.what();
        }
    }

    // The street and band drawn by `renderer` at scale 1.
    RgbaImage draw(platform::sdl::SdlRenderer& renderer) {
        return shipped.draw(renderer, kSurfaceWidth, kSurfaceHeight, 1, false, false);
    }

    ShippedScreen shipped;
    std::unique_ptr<testing_support::XvfbServer> xvfb;
    std::unique_ptr<testing_support::OpenGlWindow> window;
};

TEST_F(ArtRendererAgreement, TheLeaderMarchesAlikeOnBoth) {
    platform::sdl::SdlSoftwareTarget target(kSurfaceWidth, kSurfaceHeight);
    platform::sdl::SdlRenderer software(target.renderer());
    platform::sdl::SdlRenderer openGl(window->renderer());
    shipped.setBand(5);
    // The baton turns a full circle in the twelve frames, level in two of them.
    for (int frame = 1; frame <= 12; ++frame) {
        shipped.band.player().gotoAndStop(frame, "leader.inner");
        const RgbaImage bySoftware = draw(software), byOpenGl = draw(openGl);
        const int patch = largestPatch(bySoftware, byOpenGl);
        if (patch > kMostUnmatched) {
            arttest::saveArtRender(bySoftware, "leader-software-" + std::to_string(frame));
            arttest::saveArtRender(byOpenGl, "leader-opengl-" + std::to_string(frame));
        }
        EXPECT_LE(patch, kMostUnmatched)
            << "frame " << frame << " of the march: a block of " << kBlock << " x " << kBlock
            << " pixels where " << patch << " show something else in software";
    }
}

} // namespace
