#include "platform/classic/MovieClip.h"

#include "platform/classic/Bitmap.h"

#include <gtest/gtest.h>

using platform::classic::Bitmap;
using platform::classic::MovieClip;

namespace {

TEST(MovieClipTest, ShowsTheContentOfTheFrameItStandsOn) {
    MovieClip clip;
    EXPECT_EQ(clip.currentFrame(), 0);
    EXPECT_FALSE(clip.gotoAndStop(1));

    auto first = std::make_unique<Bitmap>();
    auto* firstContent = first.get();
    auto second = std::make_unique<Bitmap>();
    auto* secondContent = second.get();
    EXPECT_EQ(clip.addFrame(std::move(first), "norm7"), 1);
    EXPECT_EQ(clip.addFrame(nullptr), 2);
    EXPECT_EQ(clip.addFrame(std::move(second), "norm14"), 3);
    EXPECT_EQ(clip.currentFrame(), 1) << "the first frame added is current";
    EXPECT_EQ(clip.childAt(0), firstContent);

    EXPECT_TRUE(clip.gotoAndStop("norm14"));
    EXPECT_EQ(clip.currentFrame(), 3);
    EXPECT_EQ(clip.currentLabel(), "norm14");
    ASSERT_EQ(clip.numChildren(), 1u);
    EXPECT_EQ(clip.childAt(0), secondContent);

    EXPECT_TRUE(clip.gotoAndStop(2));
    EXPECT_EQ(clip.numChildren(), 0u);
    EXPECT_EQ(clip.currentLabel(), "");
}

TEST(MovieClipTest, AMissingFrameOrLabelChangesNothing) {
    MovieClip clip;
    clip.addFrame(nullptr, "a");
    clip.addFrame(nullptr, "b");
    clip.gotoAndStop("b");
    for (const int frame : {0, -1, 3}) {
        EXPECT_FALSE(clip.gotoAndStop(frame)) << frame;
    }
    EXPECT_FALSE(clip.gotoAndStop("c"));
    EXPECT_FALSE(clip.gotoAndStop(""));
    EXPECT_EQ(clip.currentFrame(), 2);
    EXPECT_EQ(clip.frameOf("a"), 1);
    EXPECT_EQ(clip.frameOf("c"), 0);
}

} // namespace
