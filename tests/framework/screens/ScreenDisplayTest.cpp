/*
 * Checks that ScreenDisplay hands objects to a classic and a GPU root, and that calls made before
 * a root is given have no effect. Both layers are turned by the same 90 degrees but store them
 * differently: the classic root in degrees, the GPU root in radians.
 */
#include "framework/screens/ScreenDisplay.h"

#include "platform/classic/Stage.h"
#include "platform/gpu/Stage.h"

#include <numbers>
#include <vector>

#include <gtest/gtest.h>

using framework::ScreenDisplay;
using namespace platform;

TEST(ScreenDisplay, AdditionsBeforeStartAreDroppedSilently) {
    ScreenDisplay display;
    classic::Sprite object;
    gpu::Sprite gpuObject;
    int announced = 0;
    // The signal has to stay silent as well, since nothing was added.
    display.onAddToClassic.add(ListenerKey(&announced), [&](auto*) { ++announced; });
    display.addToClassic(object);
    display.addToGpu(gpuObject);
    display.positionGpu(1, 2, 3, 4);
    display.clearClassic();
    EXPECT_EQ(announced, 0);
    EXPECT_EQ(object.parent(), nullptr);
}

TEST(ScreenDisplay, GpuLayerAddsOnTopOrBottomPlacesAndRotatesInRadians) {
    gpu::Stage stage(1280, 720);
    gpu::Sprite root;
    // Must come before startGpu(), which finds the stage through the root.
    stage.addChild(root);
    ScreenDisplay display;
    display.startGpu(root);
    EXPECT_EQ(display.gpuStage, &stage);
    gpu::Sprite first, second, bottom;
    std::vector<gpu::DisplayObject*> announced;
    display.onAddToGpu.add(ListenerKey(&announced), [&](auto* o) { announced.push_back(o); });
    display.addToGpu(first);
    display.addToGpu(second);
    // Goes in at index 0 and moves the other two up to 1 and 2, while the announcements keep the
    // order of the calls.
    display.addToGpu(bottom, true);
    EXPECT_EQ(root.childIndex(bottom), 0);
    EXPECT_EQ(root.childIndex(second), 2);
    EXPECT_EQ(announced, (std::vector<gpu::DisplayObject*>{&first, &second, &bottom}));
    display.positionGpu(640, 360, 1.5, 1.5);
    display.rotateGpu(90);
    EXPECT_EQ(root.x, 640);
    EXPECT_EQ(root.scaleY, 1.5);
    EXPECT_DOUBLE_EQ(root.rotation, std::numbers::pi / 2);
    display.clearGpu();
    EXPECT_EQ(root.numChildren(), 0u);
}

TEST(ScreenDisplay, ClassicLayerRotatesInDegreesAndClearsEverything) {
    classic::Stage stage;
    classic::Sprite root;
    stage.addChild(root);
    ScreenDisplay display;
    display.startClassic(root);
    EXPECT_EQ(display.classicStage, &stage);
    classic::Sprite a, b;
    display.addToClassic(a);
    display.addToClassic(b, true);
    EXPECT_EQ(root.childIndex(&b), 0);
    display.rotateClassic(90);
    EXPECT_EQ(root.rotation, 90);
    display.clearClassic();
    EXPECT_EQ(root.numChildren(), 0u);
}
