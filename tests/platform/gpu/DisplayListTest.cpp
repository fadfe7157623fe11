/*
 * Builds small trees of stages, sprites, images and batches, renders them into a recording
 * renderer and compares the recorded draws with positions, opacities and texture coordinates
 * worked out by hand. Other tests check the tree itself: order, parents, lifetime and the
 * conversion of points. The objects belong to the test and the tree refers to them, so their scope
 * decides when they leave it.
 */
#include "platform/gpu/Image.h"
#include "platform/gpu/MeshBatch.h"
#include "platform/gpu/RecordingRenderer.h"
#include "platform/gpu/Stage.h"

#include <numbers>

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::gpu;

namespace {

std::shared_ptr<Texture> makeTexture(int w, int h, double scale = 1) {
    return std::make_shared<Texture>(image::RgbaImage(w, h), scale);
}

void expectNear(Point actual, Point expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
}

} // namespace

TEST(DisplayList, ImageQuadFollowsTheRegionAndTheTrimFrame) {
    auto atlas = makeTexture(100, 50);
    auto sub =
        std::make_shared<SubTexture>(atlas, Rectangle{20, 10, 30, 20}, Rectangle{-5, -4, 40, 30});
    Image image(sub);
    ASSERT_EQ(image.numVertices(), 4u);
    // The frame's origin of -5, -4 puts the 30 by 20 region at 5, 4 and its far corner at 35, 24,
    // while the reported width is the frame's 40.
    expectNear(image.vertexPosition(0), {5, 4});
    expectNear(image.vertexPosition(3), {35, 24});
    EXPECT_EQ(sub->width(), 40);

    Stage stage(200, 100);
    stage.addChild(image);
    RecordingRenderer renderer;
    renderer.render(stage);
    ASSERT_EQ(renderer.draws().size(), 1u);
    const auto& draw = renderer.draws()[0];
    EXPECT_EQ(draw.texture, atlas.get());
    // Texture coordinates are shares of the atlas: 20/100 and 10/50 at one corner, 50/100 and
    // 30/50 at the other. The trim frame has no part in them.
    expectNear(draw.vertices[0].texCoords, {0.2, 0.2});
    expectNear(draw.vertices[3].texCoords, {0.5, 0.6});
    EXPECT_EQ(draw.indices, (std::vector<std::uint32_t>{0, 1, 2, 1, 3, 2}));
}

TEST(DisplayList, HalfSizeTextureKeepsItsSizeInPoints) {
    auto half = makeTexture(50, 25, 0.5);
    EXPECT_EQ(half->width(), 100);
    // Regions are given in points, not pixels: x from 50 to 100 of the 100 points maps to 0.5 to
    // 1.
    SubTexture sub(half, {50, 0, 50, 50});
    EXPECT_NEAR(sub.texCoordMapping().map({1, 1}).x, 1.0, 1e-12);
    EXPECT_NEAR(sub.texCoordMapping().map({0, 0}).x, 0.5, 1e-12);
}

TEST(DisplayList, BatchDrawsInAddingOrderUnderEachMatrixAndTheTreeTransform) {
    auto texture = makeTexture(10, 10);
    auto whole = std::make_shared<SubTexture>(texture);
    Image first(whole), second(whole);
    first.x = 1000; // a mesh's own transform is not used in a batch
    second.alpha = 0.5;

    Stage stage(400, 300);
    stage.viewport = {0, 0, 800, 600}; // two pixels per stage unit
    Sprite root;
    root.x = 100;
    stage.addChild(root);
    MeshBatch batch;
    batch.alpha = 0.8;
    root.addChild(batch);

    batch.addMesh(first, Matrix{2, 0, 0, 2, 5, 0});
    batch.addMesh(second, Matrix{1, 0, 0, 1, 0, 7});
    // Changing or destroying a mesh after adding leaves the batch as it was.
    first.setVertexPosition(0, {-50, -50});

    RecordingRenderer renderer;
    renderer.render(stage);
    ASSERT_EQ(renderer.draws().size(), 2u);
    const auto& a = renderer.draws()[0];
    const auto& b = renderer.draws()[1];
    expectNear(a.vertices[0].position, {(100 + 5) * 2, 0});
    // The 10-wide quad is doubled to 20 by its batch matrix, moved by 5, then by the sprite's 100,
    // and the viewport doubles the sum: 250.
    expectNear(a.vertices[3].position, {(100 + 5 + 20) * 2, 40});
    expectNear(b.vertices[0].position, {200, 14});
    EXPECT_DOUBLE_EQ(a.alpha, 0.8);
    // The mesh's own alpha does count, unlike its position: 0.5 times the batch's 0.8.
    EXPECT_DOUBLE_EQ(b.alpha, 0.4);
    EXPECT_EQ(a.matrix, (Matrix{4, 0, 0, 4, 210, 0}));

    batch.clear();
    renderer.render(stage);
    EXPECT_TRUE(renderer.draws().empty());
    EXPECT_EQ(renderer.frameCount(), 2);
}

TEST(DisplayList, HiddenAndTransparentObjectsDrawNothing) {
    auto whole = std::make_shared<SubTexture>(makeTexture(4, 4));
    Stage stage(10, 10);
    Sprite hidden, faded;
    Image a(whole), b(whole), c(whole);
    hidden.visible = false;
    faded.alpha = 0;
    hidden.addChild(a);
    faded.addChild(b);
    stage.addChild(hidden);
    stage.addChild(faded);
    stage.addChild(c);
    RecordingRenderer renderer;
    renderer.render(stage);
    // The one draw is c. Images a and b are visible and opaque themselves and drop out through
    // their parents.
    EXPECT_EQ(renderer.draws().size(), 1u);
}

TEST(DisplayList, ChildrenOrderAndLifetime) {
    Stage stage(10, 10);
    Sprite a, b, c;
    stage.addChild(a);
    stage.addChild(b);
    stage.addChildAt(c, 0);
    EXPECT_EQ(stage.childIndex(c), 0);
    EXPECT_EQ(stage.childIndex(b), 2);
    a.addChild(b); // moves
    EXPECT_EQ(stage.numChildren(), 2u);
    EXPECT_EQ(b.parent(), &a);
    // b is already inside a, so this would close a cycle.
    EXPECT_THROW(b.addChild(a), std::invalid_argument);
    {
        Sprite temporary;
        stage.addChild(temporary);
        auto image = std::make_unique<Image>(std::make_shared<SubTexture>(makeTexture(1, 1)));
        // Locals go in reverse order, so the image leaves its living parent first and the parent
        // then leaves the stage, which is back at two children.
        temporary.addChild(*image);
    } // both left their parents
    EXPECT_EQ(stage.numChildren(), 2u);
    auto orphan = std::make_unique<Sprite>();
    Sprite child;
    orphan->addChild(child);
    orphan.reset();
    EXPECT_EQ(child.parent(), nullptr);
    stage.removeChildren();
    EXPECT_EQ(stage.numChildren(), 0u);
    EXPECT_EQ(a.parent(), nullptr);
}

TEST(DisplayList, GlobalToLocalUndoesTheChain) {
    Stage stage(100, 100);
    Sprite outer, inner;
    outer.x = 50;
    outer.y = 20;
    outer.scaleX = outer.scaleY = 2;
    inner.rotation = std::numbers::pi / 2;
    stage.addChild(outer);
    outer.addChild(inner);
    const Point global = inner.localToGlobal({1, 0});
    // The quarter turn takes (1, 0) to (0, 1), the scale makes it (0, 2) and the offset (50, 22).
    expectNear(global, {50, 22});
    expectNear(inner.globalToLocal(global), {1, 0});
}

TEST(DisplayList, MeshRejectsIndicesBeyondItsVertices) {
    std::vector<Vertex> three(3);
    // Index 3 is one past the last of three vertices; the next line fails because two indices make
    // no whole triangle.
    EXPECT_THROW(Mesh(nullptr, three, {0, 1, 3}), std::invalid_argument);
    EXPECT_THROW(Mesh(nullptr, three, {0, 1}), std::invalid_argument);
    EXPECT_NO_THROW(Mesh(nullptr, three, {0, 1, 2}));
}
