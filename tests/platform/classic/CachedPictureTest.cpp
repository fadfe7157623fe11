/*
 * Draws a bitmap through a CachedPicture and counts how often its content is rendered. A new alpha
 * must reuse the stored picture, while moved content must be rendered again.
 */
#include "platform/classic/CachedPicture.h"

#include "platform/classic/Bitmap.h"
#include "platform/gpu/RecordingRenderer.h"

#include <gtest/gtest.h>

using namespace platform;
using platform::classic::Bitmap;
using platform::classic::CachedPicture;

namespace {

// Keeps a resolved copy of each draw, so that it can be checked after the call returns.
struct Sink : gpu::DrawSink {
    std::vector<gpu::ResolvedDraw> draws;
    void draw(const gpu::Draw& d) override { draws.push_back(gpu::ResolvedDraw::from(d)); }
};

} // namespace

TEST(CachedPicture, AFadeReusesThePictureAndAChangeMakesItAgain) {
    Bitmap part(Bitmap::solidColour(0xff0000));
    part.setWidth(10.5);
    part.setHeight(4);
    CachedPicture picture;
    const auto content = [&](gpu::DrawSink& sink, const Matrix& m, double alpha) {
        part.drawInto(sink, m, alpha);
    };
    for (const double alpha : {0.2, 0.6, 1.0}) {
        Sink sink;
        picture.draw(content, sink, Matrix{1, 0, 0, 1, 3, 2}, alpha, {});
        ASSERT_EQ(sink.draws.size(), 1u);
        EXPECT_EQ(sink.draws[0].alpha, alpha) << "the picture carries the fade";
    }
    EXPECT_EQ(picture.renders(), 1);
    // The content spans 3 to 13.5 across, which rounds outward to 3 to 14, hence the width of 11.
    EXPECT_EQ(picture.box(), (Rectangle{3, 2, 11, 4})) << "whole pixels around the content";

    part.x = 5;
    Sink moved;
    picture.draw(content, moved, Matrix{1, 0, 0, 1, 3, 2}, 1, {0, 0, 12, 100});
    EXPECT_EQ(picture.renders(), 2);
    // The content now spans 8 to 18.5 and the clip ends at 12, which leaves a width of 4.
    EXPECT_EQ(picture.box(), (Rectangle{8, 2, 4, 4})) << "cut to the clip";
}
