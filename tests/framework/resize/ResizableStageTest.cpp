/*
 * Checks how ResizableStage fits a designed area of 1280 x 720, which may grow to 1280 x 960, into
 * stages of other sizes, and what else a resize brings about: the signal, the hooks, the black
 * bars and the debug text. A headless host supplies the stage; the tests put an app on it, change
 * the size through fit() and read the results. Those results are static members of ResizableStage,
 * shared by the tests, so the fixture resets them after each one.
 */
#include "framework/resize/ResizableStage.h"

#include "platform/headless/HeadlessHost.h"
#include "platform/sdl/SdlLayerCapture.h"

#include <array>
#include <limits>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

using framework::ResizableStage;
using platform::Rectangle;

namespace {

/// The game's areas: 1280 x 720, growing to 1280 x 960.
class GameStage : public ResizableStage {
public:
    // The flag asks for bars to be drawn. needBlackBars() does not depend on it: the fitting test
    // leaves it false and still expects true for 2436 x 1125.
    explicit GameStage(bool bars = false)
        : ResizableStage(1280, 720, 1280, 960, bars, false, false) {}
    int screenSizeSet = 0;
    int fullscreenChanges = 0;
    // Takes the topmost child for the container, so it works only while nothing else lies above
    // the bars.
    const platform::classic::DisplayObject* barsContainer() const {
        return numChildren() > 0 ? childAt(numChildren() - 1) : nullptr;
    }

protected:
    void onScreenSizeSet() override { ++screenSizeSet; }
    void onChangeFullscreen() override { ++fullscreenChanges; }
};

class ResizableStageTest : public ::testing::Test {
protected:
    // Scale, viewport and override area outlive the app. The override test leaves its area set and
    // relies on this reset.
    void TearDown() override { ResizableStage::resetStatics(); }

    // The turn lets the host deliver the resize before the caller reads the statics.
    void fit(int width, int height) {
        host.resize(width, height);
        host.turn();
    }

    platform::HeadlessHost host;
};

// Expected results for one stage size in pixels. The viewport is in design units, that is, stage
// pixels divided by the scale.
struct Fitting {
    int width, height;
    double scale, viewportWidth, viewportHeight;
    bool bars;
};

} // namespace

TEST_F(ResizableStageTest, FitsTheDesignedAreaToStages) {
    GameStage app;
    host.stage().addChild(app);
    // The scale is the smaller of width / 1280 and height / 720, and spare height is used up to
    // 960 units. For 1024 x 768 that is min(0.8, 1.067) = 0.8, and 768 / 0.8 = 960 just reaches
    // the limit, so no bars. For 1280 x 1024 the scale is 1, and 1024 exceeds 960, so bars are
    // needed.
    const Fitting cases[] = {
        {1280, 720, 1, 1280, 720, false},       {1920, 1080, 1.5, 1280, 720, false},
        {1024, 768, 0.8, 1280, 960, false},     {960, 640, 0.75, 1280, 853.333333, false},
        {2436, 1125, 1.5625, 1280, 720, true},  {1280, 1024, 1, 1280, 960, true},
        {1080, 2400, 0.84375, 1280, 960, true}, // a tall phone
    };
    for (const Fitting& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        fit(c.width, c.height);
        EXPECT_NEAR(ResizableStage::scale, c.scale, 1e-9);
        EXPECT_NEAR(ResizableStage::viewport.width, c.viewportWidth, 1e-6);
        EXPECT_NEAR(ResizableStage::viewport.height, c.viewportHeight, 1e-6);
        EXPECT_NEAR(ResizableStage::viewport.x, -c.viewportWidth / 2, 1e-6);
        EXPECT_NEAR(ResizableStage::amountTaller, c.viewportHeight - 720, 1e-6);
        EXPECT_EQ(app.needBlackBars(), c.bars);
    }
}

TEST_F(ResizableStageTest, PublishesTheGeometryOf1920x1080) {
    GameStage app;
    host.stage().addChild(app);
    fit(1920, 1080);
    EXPECT_EQ(ResizableStage::resizableStage, &app);
    EXPECT_EQ(ResizableStage::viewport, (Rectangle{-640, -360, 1280, 720}));
    // These areas are centred on the origin, and 1280 x 720 times 1.5 fills the stage exactly, so
    // both are equal. The stage centre is measured from the stage's corner instead.
    EXPECT_EQ(ResizableStage::viewportScaled, (Rectangle{-960, -540, 1920, 1080}));
    EXPECT_EQ(ResizableStage::stageArea, (Rectangle{-960, -540, 1920, 1080}));
    EXPECT_EQ(ResizableStage::stageCentre, (platform::Point{960, 540}));
    // The least and the greatest width are both 1280, which leaves no room to grow sideways.
    EXPECT_EQ(ResizableStage::amountWider, 0);
}

TEST_F(ResizableStageTest, FirstResizeSetsTheScreenSizeOnceAfterTheSignal) {
    GameStage app;
    host.stage().addChild(app);
    EXPECT_FALSE(app.isScreenSizeSet);
    std::vector<int> setBeforeEachResize;
    // Notes the hook count at the moment of the signal. The 0 shows that the first signal comes
    // before onScreenSizeSet, the 1 that the hook had run by the second.
    ResizableStage::resize.add(platform::ListenerKey(&setBeforeEachResize),
                               [&] { setBeforeEachResize.push_back(app.screenSizeSet); });
    host.turn(); // the host's first resize
    fit(1920, 1080);
    EXPECT_TRUE(app.isScreenSizeSet);
    EXPECT_EQ(setBeforeEachResize, (std::vector<int>{0, 1}));
    EXPECT_EQ(app.screenSizeSet, 1);
}

TEST_F(ResizableStageTest, ZeroSizeStageKeepsTheLastFitting) {
    GameStage app;
    host.stage().addChild(app);
    fit(1920, 1080);
    // One zero side is enough to keep the old result; fitting 1280 x 0 by the usual rule would
    // give a scale of 0.
    for (auto [w, h] : {std::pair{0, 0}, {0, 720}, {1280, 0}}) {
        fit(w, h);
        EXPECT_EQ(ResizableStage::scale, 1.5);
        EXPECT_EQ(ResizableStage::viewport.height, 720);
    }
}

TEST_F(ResizableStageTest, OverrideAreaReplacesTheStageSize) {
    // Stands in for the 800 x 800 stage, whose own scale would be 800 / 1280 = 0.625.
    ResizableStage::overrideStageArea = Rectangle{0, 0, 2560, 1440};
    GameStage app;
    host.stage().addChild(app);
    fit(800, 800);
    EXPECT_EQ(ResizableStage::scale, 2);
    EXPECT_EQ(ResizableStage::stageCentre, (platform::Point{1280, 720}));
}

TEST_F(ResizableStageTest, SizesThatAreNotPositiveAndFiniteAreRefused) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    for (const double bad : {0.0, -1.0, -inf, inf, nan}) {
        SCOPED_TRACE(bad);
        const std::array<double, 4> good = {1280, 720, 1280, 960};
        // Replaces one size at a time, so that each of the four is shown to be checked by itself.
        for (std::size_t which = 0; which < good.size(); ++which) {
            auto sizes = good;
            sizes[which] = bad;
            EXPECT_THROW(ResizableStage(sizes[0], sizes[1], sizes[2], sizes[3]),
                         std::invalid_argument);
        }
        // A throwing constructor must leave the statics at their defaults. Later rounds can check
        // this because the loop resets them at its end.
        EXPECT_EQ(ResizableStage::scale, 1) << "nothing published";
        EXPECT_EQ(ResizableStage::minArea, Rectangle{});

        // An override of such a size is refused at the fitting; a stage of
        // such a size keeps the last fitting.
        GameStage app;
        host.stage().addChild(app);
        fit(1920, 1080);
        ResizableStage::overrideStageArea = Rectangle{0, 0, bad, 720};
        EXPECT_THROW(app.updateScales(1920, 1080), std::invalid_argument);
        ResizableStage::overrideStageArea = Rectangle{0, 0, 1280, bad};
        EXPECT_THROW(app.updateScales(1920, 1080), std::invalid_argument);
        // The override must go first: while it is set it replaces the sizes passed in, and the
        // next two calls would throw.
        ResizableStage::overrideStageArea.reset();
        app.updateScales(bad, 1080);
        app.updateScales(1920, bad);
        EXPECT_EQ(ResizableStage::scale, 1.5);
        EXPECT_EQ(ResizableStage::viewport, (Rectangle{-640, -360, 1280, 720}));
        host.stage().removeChild(&app);
        ResizableStage::resetStatics();
    }
}

TEST_F(ResizableStageTest, AResizeListenerMayDeleteTheApp) {
    // With 1 the app goes during its first resize, when onScreenSizeSet would still follow the
    // signal; with 2 it goes during a later one.
    for (const int resizes : {1, 2}) {
        SCOPED_TRACE(resizes);
        auto app = std::make_unique<GameStage>();
        host.stage().addChild(*app);
        int heard = 0;
        ResizableStage::resize.add(platform::ListenerKey(&heard), [&] {
            // Frees the app from inside the signal it is sending, so the code after the dispatch
            // must not touch the object.
            if (++heard == resizes) {
                app.reset();
            }
        });
        for (int i = 0; i < resizes; ++i) {
            fit(1000 + i, 700);
        }
        EXPECT_EQ(app, nullptr);
        fit(1920, 1080);
        EXPECT_EQ(heard, resizes) << "the app heard nothing more";
        ResizableStage::resetStatics();
    }
}

TEST_F(ResizableStageTest, BlackBarsCoverTheStageOutsideTheViewportInDesignUnits) {
    GameStage app(true);
    host.stage().addChild(app);
    fit(2000, 720);  // 1.5 x 1 of the stage left over; scale 1
    // The scale is min(4000 / 1280, 1440 / 720) = 2, which makes the stage 4000 / 2 = 2000 units
    // wide. Bars measured in pixels would come out twice as large as expected below.
    fit(4000, 1440); // the same shape at scale 2
    const auto* container = dynamic_cast<const platform::classic::Sprite*>(app.barsContainer());
    ASSERT_NE(container, nullptr);
    ASSERT_EQ(container->numChildren(), 4u);
    const auto& left = dynamic_cast<const platform::classic::Bitmap&>(*container->childAt(2));
    const auto& right = dynamic_cast<const platform::classic::Bitmap&>(*container->childAt(3));
    // In design units the stage is 2000 x 720: the bars reach its edges, not beyond by the scale.
    EXPECT_DOUBLE_EQ(left.width(), 1000);
    EXPECT_DOUBLE_EQ(left.height(), 720);
    // The left bar ends at the viewport's edge, -640, and runs 1000 units outwards, covering the
    // strip from -1000 to -640.
    EXPECT_DOUBLE_EQ(left.x, -640 - 1000);
    EXPECT_DOUBLE_EQ(right.x, 640);
    EXPECT_DOUBLE_EQ(left.y, -360);

    fit(1280, 720); // no bars needed: the container leaves
    // The helper returns the last child, so null means that the app has no children left.
    EXPECT_EQ(app.barsContainer(), nullptr);
}

TEST_F(ResizableStageTest, FullscreenChangeIsReportedAtTheNextResize) {
    GameStage app;
    host.stage().addChild(app);
    app.setFullscreen(false); // already normal: nothing
    fit(1280, 720);
    EXPECT_EQ(app.fullscreenChanges, 0);
    // The getter changes at once while the hook waits for a resize. The second fit shows that one
    // change is reported once.
    app.setFullscreen(true);
    EXPECT_TRUE(app.fullscreen());
    fit(1920, 1080);
    fit(1920, 1080);
    EXPECT_EQ(app.fullscreenChanges, 1);
}

TEST_F(ResizableStageTest, DebugTextDrawsWhiteGlowingLinesWhereTheFieldIs) {
    GameStage app;
    host.stage().addChild(app);
    fit(1280, 720);
    app.x = 640; // the display layers' place for the root: the stage centre
    app.y = 360;
    app.addDebugLine("before the field: nothing");
    ASSERT_EQ(app.debugText(), nullptr);

    app.initDebugText();
    // Lies above the field until the next debug line moves the field back to the top.
    platform::classic::Sprite later;
    app.addChild(later);
    app.addDebugLine("Hello");
    const platform::classic::TextField& field = *app.debugText();
    EXPECT_EQ(field.text(), "Started Debug Text\nHello\n");
    EXPECT_EQ(field.width, 1280);
    // The stage height of 720 less the 60 units above the field.
    EXPECT_EQ(field.height, 660);
    EXPECT_EQ(app.childAt(app.numChildren() - 1), &field) << "brought to the top";

    host.gpuStage().colour = 0x2040a0;
    const platform::image::RgbaImage shot =
        platform::sdl::SdlLayerCapture::capture(1280, 720, host.gpuStage(), host.stage());
    // The field's corner is at root (-400, -300): stage pixel (240, 60).
    int white = 0, darkened = 0, outside = 0;
    for (int y = 0; y < 720; ++y) {
        for (int x = 0; x < 1280; ++x) {
            // Forcing the low byte to 0xff ignores alpha. The value reads 0xRRGGBBAA, so p >> 8 &
            // 0xff is the blue part.
            const std::uint32_t p = shot.pixel(x, y) | 0xff;
            if (p == 0x2040a0ffu) {
                continue;
            }
            // Allows 8 pixels for the glow. There is no bound on the right, because a field 1280
            // wide starting at x = 240 runs past the stage.
            if (x < 240 - 8 || y < 60 - 8 || y > 60 + 3 * 60) {
                ++outside;
            } else if (p == 0xffffffffu) {
                ++white;
            } else if ((p >> 8 & 0xff) < 0xa0) {
                // Glow shows as a blue below the background's 0xa0; blends towards white have more
                // blue and are not counted.
                ++darkened;
            }
        }
    }
    EXPECT_GT(white, 500) << "the text is drawn in white";
    EXPECT_GT(darkened, 500) << "with a dark glow around it";
    EXPECT_EQ(outside, 0) << "and nothing away from the field's first lines";
}

TEST_F(ResizableStageTest, DebugTextScrollsToItsLastLine) {
    GameStage app;
    host.stage().addChild(app);
    fit(1280, 360); // a field 300 pixels high holds six 40-pixel lines
    app.initDebugText();
    for (int i = 0; i < 20; ++i) {
        app.addDebugLine("line " + std::to_string(i));
    }
    const platform::classic::TextField& field = *app.debugText();
    // The starting line, 20 added lines and the empty one after the last newline.
    EXPECT_EQ(field.numLines(), 22);
    EXPECT_EQ(field.scrollV(), field.maxScrollV());
    EXPECT_GT(field.maxScrollV(), 15);
}
