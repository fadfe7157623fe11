/*
 * Moves a manual clock through the achievement banner's life and checks its fade, queue, placement
 * and final pixels. A name passed to `display` is queued, selects the clip's frame with that
 * label, places the clip by its anchor on the current viewport, then fades in, holds and fades out
 * in 6000 ms before the next name starts. The viewport and the trace sink are static, so the
 * fixture resets them after each test.
 */
#include "framework/apis/abstracts/achievements/AchievementPopupClassic.h"

#include "framework/resize/ResizableStage.h"
#include "platform/classic/Bitmap.h"
#include "platform/classic/Stage.h"
#include "platform/gpu/Stage.h"
#include "platform/sdl/SdlLayerCapture.h"
#include "platform/trace/Trace.h"
#include "support/ManualTime.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using framework::ResizableStage;
using framework::apis::AchievementPopupClassic;
using platform::classic::MovieClip;

namespace {

class AchievementPopupClassicTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Trace::setSink([](std::string_view) {});
        // Centred on the origin: x runs from -640 to 640 and y from -360 to 360. The expected
        // positions below follow from these edges.
        ResizableStage::viewport = {-640, -360, 1280, 720};
        for (const char* name : {"norm7", "norm14", "norm21"}) {
            // The frames have no content; these tests need only the labels, which decide whether a
            // name can be shown.
            clip->addFrame(nullptr, name);
        }
    }
    void TearDown() override {
        ResizableStage::resetStatics();
        platform::Trace::reset();
    }

    /// The label on screen at each whole second from now, "-" while nothing is.
    std::vector<std::string> labelsEachSecond(int seconds) {
        std::vector<std::string> seen;
        for (int i = 0; i < seconds; ++i) {
            seen.emplace_back(clip->visible ? clip->currentLabel() : "-");
            time.advance(1000);
        }
        return seen;
    }

    testing_support::ManualTime time;
    std::shared_ptr<MovieClip> clip = std::make_shared<MovieClip>();
    AchievementPopupClassic popup{clip, AchievementPopupClassic::TOP_RIGHT, 20, 20};
};

TEST_F(AchievementPopupClassicTest, StartsTransparentHiddenAndOnTheFirstFrame) {
    EXPECT_EQ(clip->alpha, 0);
    EXPECT_FALSE(clip->visible);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_FALSE(popup.isDisplaying());
}

TEST_F(AchievementPopupClassicTest, ABannerFadesInHoldsAndFadesOutOverSixSeconds) {
    popup.display("norm14");
    EXPECT_TRUE(clip->visible);
    EXPECT_EQ(clip->currentLabel(), "norm14");
    // The fade is eased, not linear: a quarter of the way in, alpha is 2 * 0.25 * 0.25 = 0.125,
    // and halfway it is 0.5. The fade out mirrors this, so 250 ms before the end it is 0.125
    // again.
    const std::pair<std::int64_t, double> alphas[] = {
        {0, 0}, {250, 0.125}, {500, 0.5}, {1000, 1}, {5000, 1}, {5500, 0.5}, {5750, 0.125},
    };
    for (const auto& [at, alpha] : alphas) {
        time.advanceTo(at);
        EXPECT_NEAR(clip->alpha, alpha, 1e-9) << at;
        EXPECT_TRUE(clip->visible) << at;
    }
    time.advanceTo(6000);
    EXPECT_EQ(clip->alpha, 0);
    EXPECT_FALSE(clip->visible);
    EXPECT_FALSE(popup.isDisplaying());
}

// Three banners of 6 seconds fill samples 0 to 17 and the last two find nothing. The repeated name
// is shown twice, so the queue does not merge duplicates.
TEST_F(AchievementPopupClassicTest, QueuedNamesFollowOneAnotherInOrder) {
    popup.display("norm21");
    popup.display("norm7");
    popup.display("norm21");
    EXPECT_EQ(labelsEachSecond(20),
              (std::vector<std::string>{"norm21", "norm21", "norm21", "norm21", "norm21",
                                        "norm21", "norm7",  "norm7",  "norm7",  "norm7",
                                        "norm7",  "norm7",  "norm21", "norm21", "norm21",
                                        "norm21", "norm21", "norm21", "-",      "-"}));
}

TEST_F(AchievementPopupClassicTest, ANameDisplayedDuringABannerOnlyQueues) {
    popup.display("norm7");
    time.advanceTo(3000);
    popup.display("norm14");
    EXPECT_EQ(clip->currentLabel(), "norm7");
    // One millisecond into the second banner, where the eased alpha is about 0.000002. A banner
    // that carried on from the previous one would be far above the limit.
    time.advanceTo(6001);
    EXPECT_EQ(clip->currentLabel(), "norm14");
    EXPECT_LT(clip->alpha, 0.01) << "the next banner fades in afresh";
}

TEST_F(AchievementPopupClassicTest, ANameWithoutAFrameShowsNoBanner) {
    popup.display("unknown");
    EXPECT_FALSE(clip->visible);
    EXPECT_FALSE(popup.isDisplaying());
    popup.display("norm7");
    popup.display("unknown");
    popup.display("norm14");
    // Sample 6 is the moment the first banner ends. The unknown name takes no time of its own, so
    // the third name is already showing there.
    EXPECT_EQ(labelsEachSecond(13)[6], "norm14") << "skipped, the queue goes on";
}

TEST_F(AchievementPopupClassicTest, EachBannerIsPlacedByItsAnchorOnTheCurrentViewport) {
    struct Case {
        int position;
        double x, y;
    };
    // The margins of 20 push inwards from an edge: left is -640 + 20 = -620 and right 640 - 20 =
    // 620. On a centred axis they are added to the middle, giving 20. The last row expects the
    // position left by the row before it, so the two must stay together.
    const Case cases[] = {
        {AchievementPopupClassic::TOP_LEFT, -620, -340},
        {AchievementPopupClassic::TOP_CENTER, 20, -340},
        {AchievementPopupClassic::TOP_RIGHT, 620, -340},
        {AchievementPopupClassic::MIDDLE_LEFT, -620, 20},
        {AchievementPopupClassic::MIDDLE_CENTER, 20, 20},
        {AchievementPopupClassic::MIDDLE_RIGHT, 620, 20},
        {AchievementPopupClassic::BOTTOM_LEFT, -620, 340},
        {AchievementPopupClassic::BOTTOM_CENTER, 20, 340},
        {AchievementPopupClassic::BOTTOM_RIGHT, 620, 340},
        {0, 620, 340}, // any other value leaves the clip where it is
    };
    for (const Case& c : cases) {
        // Changed on a live popup: the anchor is read when a banner starts, not fixed at
        // construction.
        popup.position = c.position;
        popup.display("norm7");
        EXPECT_EQ(clip->x, c.x) << c.position;
        EXPECT_EQ(clip->y, c.y) << c.position;
        // Runs the banner to its end; otherwise the next name would only queue and the clip would
        // not move yet.
        time.advance(6000);
    }

    // A resize between banners is followed.
    popup.position = AchievementPopupClassic::TOP_RIGHT;
    // The top edge is now at -480, so the banner belongs at -480 + 20 = -460 without the popup
    // being told of the change.
    ResizableStage::viewport = {-640, -480, 1280, 960};
    popup.display("norm7");
    EXPECT_EQ(clip->y, -460);
}

// The clip is shared and outlives the popup, so a fade left running would go on changing it. The
// alpha is read after the popup has gone and must be the same 2000 ms later.
TEST_F(AchievementPopupClassicTest, ABannerThatGoesMidwayStopsItsFade) {
    auto other = std::make_shared<MovieClip>();
    other->addFrame(nullptr, "norm7");
    {
        AchievementPopupClassic shortLived(other, AchievementPopupClassic::TOP_LEFT);
        shortLived.display("norm7");
        time.advance(500);
    }
    const double alpha = other->alpha;
    time.advance(2000);
    EXPECT_EQ(other->alpha, alpha);
    // A popup cannot work without a clip, so a null one is rejected at construction and not at the
    // first banner.
    EXPECT_THROW(AchievementPopupClassic(nullptr, 1), std::invalid_argument);
}

} // namespace

// If each part were blended by itself at half alpha, the overlap would let only a quarter of the
// green through, about 191 red and 64 green. Blending the finished picture once gives about 128
// and 127 there, as for a single part.
TEST_F(AchievementPopupClassicTest, TheBannerFadesAsOnePictureSoItsPartsNeverShowThrough) {
    using platform::classic::Bitmap;
    // A green stage; the banner's frame holds two red parts overlapping in x 30 to 50.
    platform::classic::Stage stage;
    stage.setSize(100, 40);
    Bitmap background(Bitmap::solidColour(0x00ff00));
    background.setWidth(100);
    background.setHeight(40);
    stage.addChild(background);
    auto parts = std::make_unique<platform::classic::Sprite>();
    Bitmap left(Bitmap::solidColour(0xff0000)), right(Bitmap::solidColour(0xff0000));
    for (Bitmap* part : {&left, &right}) {
        part->setWidth(40);
        part->setHeight(20);
        parts->addChild(*part);
    }
    // The parts are 40 wide, so they cover x 10 to 50 and 30 to 70. That makes x = 20 a single
    // part, x = 40 the overlap and x = 5 bare stage.
    left.x = 10;
    right.x = 30;
    auto banner = std::make_shared<MovieClip>();
    banner->addFrame(std::move(parts), "norm7");
    stage.addChild(*banner);
    AchievementPopupClassic popup{banner, 0}; // no anchor: the clip stays at (0, 0)
    popup.display("norm7");
    time.advance(500); // halfway up the fade in
    ASSERT_NEAR(banner->alpha, 0.5, 0.01);

    platform::gpu::Stage gpuStage(100, 40);
    const platform::image::RgbaImage shot =
        platform::sdl::SdlLayerCapture::capture(100, 40, gpuStage, stage);
    // Pixels are packed with red in the top byte, then green, blue and alpha. Row 10 lies inside
    // the parts, which are 20 high.
    const auto red = [&](int x) {
        return shot.pixel(x, 10) >> 24;
    };
    const auto green = [&](int x) {
        return (shot.pixel(x, 10) >> 16) & 0xff;
    };
    EXPECT_NEAR(red(20), 128, 3) << "half red over green";
    EXPECT_NEAR(green(20), 127, 3);
    EXPECT_EQ(red(40), red(20)) << "the overlap is no redder than one part";
    EXPECT_EQ(green(40), green(20)) << "the overlap hides no more green than one part";
    EXPECT_EQ(shot.pixel(5, 10), 0x00ff00ffu) << "outside the banner";
}
