/*
 * Checks how Vector2D carries points between the coordinate systems of display objects, reads
 * positions, the pointer and bounds from them, and draws a marker. The tests share a small tree
 * whose parent is moved, turned and scaled, so a transform that is skipped or applied in the wrong
 * order changes the numbers. The last test passes the classic stage through a gpu stage to a
 * recording renderer, to look at the lines that were drawn.
 */
#include "framework/maths/Vector2D.h"
#include "platform/classic/Bitmap.h"
#include "platform/classic/Stage.h"
#include "platform/gpu/RecordingRenderer.h"

#include <cmath>

#include <gtest/gtest.h>

using framework::Vector2D;
using platform::classic::Bitmap;
using platform::classic::Sprite;

namespace {

void expectNear(const Vector2D& actual, const Vector2D& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-9) << actual.toString();
    EXPECT_NEAR(actual.y, expected.y, 1e-9) << actual.toString();
}

// A stage holding `parent` at (100, 50), turned 90 degrees clockwise and
// scaled 2, with `child` at (10, 0) inside it.
struct TurnedParent : ::testing::Test {
    platform::classic::Stage stage;
    Sprite parent, child, other;

    TurnedParent() {
        stage.addChild(parent);
        stage.addChild(other);
        parent.x = 100;
        parent.y = 50;
        parent.rotation = 90;
        parent.scaleX = parent.scaleY = 2;
        parent.addChild(child);
        child.x = 10;
        other.x = -20;
        other.y = 5;
    }
};

} // namespace

TEST_F(TurnedParent, SwitchDOConvertsThroughTheParentsTransform) {
    // (1, 0) in the child: parent (11, 0), scaled (22, 0), turned (0, 22), moved (100, 72).
    expectNear(Vector2D(1, 0).switchDO(child, stage), {100, 72});
    // The same stage point seen from `other`, which is only moved: (100, 72) less (-20, 5) is
    // (120, 67).
    expectNear(Vector2D(1, 0).switchDO(child, other), {120, 67});
    Vector2D back(120, 67);
    back.switchDOMod(other, child);
    expectNear(back, {1, 0});
}

TEST_F(TurnedParent, PositionAndPointerInLocalCoordinates) {
    Vector2D v;
    // The position is read as the object stores it, in its parent's coordinates, so the parent's
    // turn and scale do not show.
    v.setFromDO(child);
    EXPECT_EQ(v, Vector2D(10, 0));
    EXPECT_EQ(Vector2D::newFromDisplayObject(parent), Vector2D(100, 50));
    Vector2D(3, 4).setToDO(other);
    EXPECT_EQ(other.x, 3);
    EXPECT_EQ(other.y, 4);

    // This is the stage point worked out above for (1, 0) in the child.
    stage.setMousePosition(100, 72);
    expectNear(Vector2D::newFromMouse(child), {1, 0});
    Sprite offStage;
    Vector2D unchanged(7, 7);
    // For an object that is on no stage the vector keeps its old value.
    unchanged.setFromMouse(offStage);
    EXPECT_EQ(unchanged, Vector2D(7, 7));
}

TEST_F(TurnedParent, TrueCenterIsTheCentreOfTheBoundsInTheContext) {
    Bitmap picture(Bitmap::solidColour(0xff0000));
    picture.scaleX = 4; // 4 x 1 at (0, 0) in the child
    child.addChild(picture);
    // In the stage: the box turns into 2 wide, 8 high from (98, 70).
    expectNear(Vector2D::newFromTrueCenter(child, stage), {99, 74});
    // Seen from the parent, the box is only moved by the child's position. It runs from (10, 0) to
    // (14, 1), with its centre at (12, 0.5).
    expectNear(Vector2D::newFromTrueCenter(child, parent), {12, 0.5});
}

TEST_F(TurnedParent, MarkDrawsAVisibleCrossOnASpritesGraphics) {
    Vector2D(5, 5).mark(child, 0x00ff00, 2);
    EXPECT_FALSE(child.graphics.empty());
    // The cross reaches equally far to each side, so the centre of its bounds is the marked point.
    expectNear(Vector2D::newFromTrueCenter(child, child), {5, 5});

    // mark() has to accept an object that has no graphics to draw on.
    Bitmap noGraphics;
    Vector2D().mark(noGraphics);

    platform::gpu::Stage gpuStage(200, 200);
    platform::gpu::RecordingRenderer renderer;
    // Lets the gpu stage draw the classic one. It keeps only a reference, so the classic stage has
    // to outlive it.
    struct ClassicDraws : platform::gpu::DisplayObject {
        const platform::classic::Stage& classic;
        explicit ClassicDraws(const platform::classic::Stage& s) : classic(s) {}
        void emitDraws(platform::gpu::DrawSink& sink, const platform::Matrix&,
                       double alpha) const override {
            classic.drawInto(sink, {}, alpha);
        }
    } view(stage);
    gpuStage.addChild(view);
    renderer.render(gpuStage);
    // One draw for each of the two lines of the cross.
    ASSERT_EQ(renderer.draws().size(), 2u);
    for (const auto& line : renderer.draws()) {
        EXPECT_EQ(line.colour, 0x00ff00u);
        // Hairlines are drawn one pixel wide.
        const double across = std::hypot(line.vertices[0].position.x - line.vertices[2].position.x,
                                         line.vertices[0].position.y - line.vertices[2].position.y);
        // The width stays at one pixel although the parent doubles the size of what the child
        // holds.
        EXPECT_NEAR(across, 1, 1e-9);
    }
}
