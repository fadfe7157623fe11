/*
 * Drives a whole application turn without a window: input is queued on the host, a turn dispatches
 * it together with timeouts, tweens and the frame, and the tests read back listener calls, stage
 * state or recorded draws. Queued input has no effect until a turn runs. Listeners are added under
 * keys made from a local's address and a number, which keep them apart and allow removal.
 */
#include "platform/headless/HeadlessHost.h"

#include "platform/classic/Bitmap.h"
#include "platform/events/KeyCode.h"
#include "platform/gpu/Image.h"
#include "platform/host/GpuLayer.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlSoftwareTarget.h"
#include "platform/time/Time.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace platform;

TEST(HeadlessHost, FirstTurnResizesThenRunsTimeoutsAndTheFrame) {
    HeadlessHost host(800, 600);
    std::vector<std::string> order;
    host.stage().events.resize.add(ListenerKey(&order, 1), [&](Event&) {
        order.push_back("resize " + std::to_string(host.stage().stageWidth()));
    });
    host.stage().events.enterFrame.add(ListenerKey(&order, 2),
                                       [&](Event&) { order.push_back("frame"); });
    host.loop().stepTweens.add(ListenerKey(&order, 3), [&] { order.push_back("tweens"); });
    // The callbacks are registered in another order than they are expected in, so the sequence
    // checked below comes from the turn itself. The timeout was posted before the turn and
    // therefore runs in it, ahead of the tweens.
    Time::post([&] { order.push_back("timeout"); });
    host.turn();
    EXPECT_EQ(order, (std::vector<std::string>{"resize 800", "timeout", "tweens", "frame"}));
    EXPECT_EQ(host.framesDrawn(), 1);
}

TEST(HeadlessHost, PointerPrioritiesStopAndPosition) {
    HeadlessHost host;
    std::vector<std::string> calls;
    auto& down = host.stage().events.mouseDown;
    down.add(
        ListenerKey(&calls, 0), [&](PointerEvent&) { calls.push_back("input layer"); }, 0);
    down.add(
        ListenerKey(&calls, 1),
        [&](PointerEvent& e) {
            calls.push_back("click areas at " + std::to_string(int(e.stageX)));
            if (e.stageX > 100) {
                e.stopImmediatePropagation();
            }
        },
        1);
    host.pressPixels(50, 10);
    host.pressPixels(150, 10);
    host.turn();
    EXPECT_EQ(calls,
              (std::vector<std::string>{"click areas at 50", "input layer", "click areas at 150"}));
    // Stopping the event does not keep the stage from taking over the pointer's position.
    EXPECT_EQ(host.stage().mouseX(), 150);
}

TEST(HeadlessHost, EveryPressEndsInOneReleaseEvenWhenTheDeviceLosesIt) {
    // One way for a press at 10 to go on. The input is applied after the turn that dispatched the
    // press, and the expected calls cover both turns.
    struct Case {
        const char* what;
        std::function<void(HeadlessHost&)> input;
        std::vector<std::string> expected;
    };
    // A release made up by the host is marked lost. It carries the position of the move that
    // revealed it (30), or the last known position (10) when focus, activation or a second press
    // ended the press. It comes before the event that caused it, so listeners never see two
    // presses in a row.
    const Case cases[] = {
        {"a release", [](HeadlessHost& h) { h.releasePixels(20, 0); }, {"down 10", "up 20"}},
        {"a move with the button up",
         [](HeadlessHost& h) { h.hover(30, 0); },
         {"down 10", "lost up 30", "move 30"}},
        {"a move with the button held",
         [](HeadlessHost& h) { h.movePixels(30, 0); },
         {"down 10", "move 30"}},
        {"focus lost", [](HeadlessHost& h) { h.loseFocus(); }, {"down 10", "lost up 10"}},
        {"deactivated",
         [](HeadlessHost& h) { h.deactivate(); },
         {"down 10", "lost up 10", "deactivate"}},
        {"a second press",
         [](HeadlessHost& h) { h.pressPixels(40, 0); },
         {"down 10", "lost up 10", "down 40"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessHost host;
        std::vector<std::string> calls;
        auto& events = host.stage().events;
        const auto record = [&](const char* name) {
            // The inner lambda copies the name, since the outer lambda's parameter is gone by the
            // time an event arrives.
            return [&calls, name](PointerEvent& e) {
                calls.push_back(std::string(e.lost ? "lost " : "") + name + " " +
                                std::to_string(int(e.stageX)));
            };
        };
        events.mouseDown.add(ListenerKey(&calls, 1), record("down"));
        events.mouseMove.add(ListenerKey(&calls, 2), record("move"));
        events.mouseUp.add(ListenerKey(&calls, 3), record("up"));
        events.deactivate.add(ListenerKey(&calls, 4),
                              [&](Event&) { calls.push_back("deactivate"); });
        host.pressPixels(10, 0);
        host.turn();
        c.input(host);
        host.turn();
        EXPECT_EQ(calls, c.expected);
        // Each press has its one release, and nothing more comes after it.
        host.loseFocus();
        // A move with the button up would reveal a press still open and give a second release.
        // Activating again lets the deactivated case take part in this last turn.
        host.hover(50, 0);
        host.activate();
        host.turn();
        const auto count = [&](const std::string& what) {
            return std::count_if(calls.begin(), calls.end(), [&](const std::string& call) {
                // This finds the word within a call, so "lost up 30" counts as a release just as
                // "up 20" does.
                return call.find(what) != std::string::npos;
            });
        };
        EXPECT_EQ(count("up"), count("down"));
    }
}

TEST(HeadlessHost, DesignCoordinatesFollowTheRootSprite) {
    HeadlessHost host;
    classic::Sprite root;
    root.x = 640;
    root.y = 360;
    root.scaleX = root.scaleY = 0.5;
    host.stage().addChild(root);
    // This press is given in the root sprite's coordinates, unlike the pixel variants: 640 + 100 *
    // 0.5 = 690 and 360 - 100 * 0.5 = 310.
    host.press(100, -100);
    host.turn();
    EXPECT_EQ(host.stage().mouseX(), 690);
    EXPECT_EQ(host.stage().mouseY(), 310);
}

TEST(HeadlessHost, DeactivatedAppGetsNoFramesUntilActivated) {
    HeadlessHost host;
    int frames = 0, deactivations = 0, activations = 0;
    auto& events = host.stage().events;
    events.enterFrame.add(ListenerKey(&frames), [&](Event&) { ++frames; });
    events.deactivate.add(ListenerKey(&deactivations), [&](Event&) { ++deactivations; });
    events.activate.add(ListenerKey(&activations), [&](Event&) { ++activations; });
    host.turn();
    host.deactivate();
    host.deactivate(); // minimised, then hidden: one deactivation
    // Time passes while the app is deactivated, yet the frame count stays at the one from the
    // first turn.
    host.advance(100);
    EXPECT_EQ(frames, 1);
    EXPECT_EQ(deactivations, 1);
    host.activate();
    host.turn();
    EXPECT_EQ(frames, 2);
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(host.framesDrawn(), 2);
}

TEST(HeadlessHost, BackKeyLeavesUnlessPrevented) {
    HeadlessHost host;
    host.stage().events.keyDown.add(
        ListenerKey(&host),
        [](KeyEvent& e) {
            if (e.keyCode == KeyCode::BACK || e.keyCode == KeyCode::ESCAPE) {
                e.preventDefault();
            }
        },
        500);
    host.keyDown(KeyCode::BACK);
    // A turn returns false when the app should end. The listener prevented the default action of
    // the back key, so the app goes on.
    EXPECT_TRUE(host.turn());
    // An equal key, built anew from the same address, is enough to find the listener again.
    host.stage().events.keyDown.remove(ListenerKey(&host));
    host.keyDown(KeyCode::ESCAPE);
    EXPECT_TRUE(host.turn()) << "Escape has no default action";
    host.keyDown(KeyCode::BACK);
    EXPECT_FALSE(host.turn());
}

TEST(HeadlessHost, ClassicLayerIsDrawnOverTheGpuLayerInStagePixels) {
    HeadlessHost host;
    gpu::Sprite gpuRoot;
    gpu::Image picture(classic::Bitmap::solidColour(0xff0000));
    gpuRoot.addChild(picture);
    host.gpuStage().addChild(gpuRoot);
    host.gpuStage().viewport = {0, 0, 640, 360}; // the GPU layer is squeezed, the classic one not
    classic::Bitmap bar(classic::Bitmap::solidColour(0x000000));
    bar.x = 10;
    bar.setWidth(100);
    host.stage().addChild(bar);
    host.turn();
    ASSERT_EQ(host.draws().size(), 2u);
    // Draws are recorded from back to front, so the GPU picture comes first and the classic bar
    // second.
    EXPECT_EQ(host.draws()[0].texture, picture.texture()->root().get());
    EXPECT_EQ(host.draws()[1].texture, bar.picture()->root().get());
    // Vertex 1 is the right end of the top edge: 10 + 100 = 110. The smaller GPU viewport would
    // have changed this number if it applied to the classic layer.
    EXPECT_DOUBLE_EQ(host.draws()[1].vertices[1].position.x, 110);
    EXPECT_EQ(host.gpuStage().numChildren(), 1u) << "the classic layer joins only while drawn";
}

TEST(HeadlessHost, GpuLayerReportsItsRootOnALaterTurn) {
    HeadlessHost host;
    GpuLayer layer(host.stage(), [] { return std::make_unique<gpu::Sprite>(); });
    int created = 0;
    layer.rootCreated.add(ListenerKey(&created), [&] { ++created; });
    layer.start();
    // A second start before the root exists must not create another one; the count of one below
    // checks this.
    layer.start();
    EXPECT_EQ(layer.root(), nullptr);
    host.turn();
    EXPECT_EQ(created, 1);
    ASSERT_NE(layer.root(), nullptr);
    EXPECT_EQ(layer.root()->parent(), &host.gpuStage());
}

TEST(HeadlessHost, SoftwareRendererDrawsTheSameTurnIntoAnImage) {
    // The renderer draws through the target and the host through the renderer, so they are
    // declared in this order and destroyed in the reverse one.
    sdl::SdlSoftwareTarget target(64, 32);
    sdl::SdlRenderer renderer(target.renderer());
    HeadlessHost host(64, 32, renderer);
    classic::Bitmap square(classic::Bitmap::solidColour(0x00ff00));
    square.scaleX = square.scaleY = 16;
    host.stage().addChild(square);
    host.turn();
    const image::RgbaImage pixels = renderer.readPixels();
    EXPECT_EQ(pixels.pixel(8, 8), 0x00ff00ffu);
    // At scale 16 the square covers pixel 8 but not pixel 40, where the opaque black background
    // shows. Read pixels carry alpha in their lowest byte.
    EXPECT_EQ(pixels.pixel(40, 8), 0x000000ffu);
}
