#include "framework/kine/KineTestImages.h"
#include "framework/kine/data/KineClipBuilder.h"
#include "framework/kine/player/KinePlayer.h"

#include <functional>
#include <ostream>

#include <gtest/gtest.h>

namespace platform {
void PrintTo(const Matrix& m, std::ostream* os) {
    *os << "{" << m.a << ", " << m.b << ", " << m.c << ", " << m.d << ", " << m.tx << ", " << m.ty
        << "}";
}
} // namespace platform

using namespace framework::kine;
using platform::Matrix;

namespace {

/// The worked example. A one-frame root holding, bottom to top:
///   "bg"     image 0 under the identity
///   "arm"    a timeline turned a quarter clockwise and scaled 2, at (100, 50),
///            holding "hand" (image 1 at (10, 0) with its pixel (3, 4) as
///            pivot) and "finger" (image 2)
///   "top"    image 3 at (7, 8), pivot (1, 1)
///   an unnamed image 4
/// so "arm.hand" has its pivot at (100, 70) and is drawn under
/// (0, 2, -2, 0, 108, 64): the pixel (3, 4) lands on (-8 + 108, 6 + 64).
KineClipPtr armClip() {
    auto arm = std::make_shared<KineSymbol>(1);
    arm->image(1, "hand", 1, Matrix{1, 0, 0, 1, 10, 0}, {3, 4}).image(1, "finger", 2);
    KineSymbol root(1);
    root.image(1, "bg", 0)
        .timeline(1, "arm", arm, Matrix{0, 2, -2, 0, 100, 50})
        .image(1, "top", 3, Matrix{1, 0, 0, 1, 7, 8}, {1, 1})
        .image(1, "", 4);
    return std::make_shared<KineClip>(KineClipBuilder::build(root));
}

class KinePlayerRender : public ::testing::Test {
protected:
    KinePlayerRender() { player.setImageList(images.list); }

    Matrix drawnMatrix(int image) const {
        for (const auto& item : player.graphic().items()) {
            if (images.imageOf(item) == image) {
                return item.matrix;
            }
        }
        ADD_FAILURE() << "image " << image << " not drawn";
        return {};
    }
    std::vector<int> drawn() const { return images.drawn(player.graphic()); }
    /// Counts drawings through a draw interrupt on the root.
    int countDrawings() {
        player.setDrawInterrupt([this] { ++drawings; });
        return drawings;
    }

    kinetest::TestImages images{5};
    KinePlayer player{armClip()};
    int drawings = 0;
};

} // namespace

TEST_F(KinePlayerRender, DrawsDepthFirstInLayerOrder) {
    player.render();
    EXPECT_EQ(drawn(), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(drawnMatrix(0), Matrix{});
    EXPECT_EQ(drawnMatrix(2), (Matrix{0, 2, -2, 0, 100, 50}));
    EXPECT_EQ(drawnMatrix(3), (Matrix{1, 0, 0, 1, 6, 7}));
    // Moving a layer of the root's frame to its end puts it on top.
    auto& layers = player.kineClip()->timelineLibrary.back().frames[1]->layers;
    std::rotate(layers.begin() + 1, layers.begin() + 2, layers.end());
    player.setVisible(true, "bg"); // edits of the clip do not mark the player dirty
    player.render();
    EXPECT_EQ(drawn(), (std::vector<int>{0, 3, 4, 1, 2}));
}

TEST_F(KinePlayerRender, MatrixChainWithOwnTransformsAndOverridePositions) {
    struct Case {
        const char* name;
        std::function<void(KinePlayer&)> setUp;
        Matrix hand;      // as drawn
        Matrix handState; // as entered, for getStateMatrix
        Matrix renderTransform;
    };
    const Matrix armEntered{0, 2, -2, 0, 100, 50};
    const std::vector<Case> cases = {
        {"plain", [](KinePlayer&) {}, {0, 2, -2, 0, 108, 64}, {0, 2, -2, 0, 100, 70}, {}},
        // A timeline's own transform acts in its own space: 5 units along
        // its x axis, which points down the screen, at scale 2.
        {"arm transform",
         [](KinePlayer& p) {
             p.setTransform(Matrix{1, 0, 0, 1, 5, 0}, "arm");
         },
         {0, 2, -2, 0, 108, 74},
         {0, 2, -2, 0, 100, 80},
         {}},
        // An override position puts the timeline's origin at the point.
        {"arm override",
         [](KinePlayer& p) {
             p.setOverridePosition(std::make_shared<platform::Point>(platform::Point{300, 200}),
                                   "arm");
         },
         {0, 2, -2, 0, 308, 214},
         {0, 2, -2, 0, 300, 220},
         {}},
        // ... or the image's pivot, keeping the chain's rotation and scale.
        {"hand override",
         [](KinePlayer& p) {
             p.setOverridePosition(std::make_shared<platform::Point>(platform::Point{200, 100}),
                                   "arm.hand");
         },
         {0, 2, -2, 0, 208, 94},
         {0, 2, -2, 0, 100, 70},
         {}},
        // An image's own transform acts last, in the batch's space.
        {"hand transform",
         [](KinePlayer& p) {
             p.setTransform(Matrix{2, 0, 0, 2, 0, 0}, "arm.hand");
         },
         {0, 4, -4, 0, 216, 128},
         {0, 2, -2, 0, 100, 70},
         {}},
        {"render transform",
         [](KinePlayer&) {},
         {0, 2, -2, 0, 1108, 64},
         {0, 2, -2, 0, 1100, 70},
         {1, 0, 0, 1, 1000, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KinePlayer player(armClip());
        player.setImageList(images.list);
        c.setUp(player);
        player.render(&c.renderTransform);
        const auto items = player.graphic().items();
        ASSERT_EQ(items.size(), 5u);
        EXPECT_EQ(items[1].matrix, c.hand);
        EXPECT_EQ(*player.getStateMatrix("arm.hand"), c.handState);
        Matrix arm = armEntered;
        arm.concat(c.renderTransform);
        EXPECT_EQ(*player.getStateMatrix("arm"), arm);
        EXPECT_EQ(*player.getStateMatrix(""), c.renderTransform);
    }
}

TEST_F(KinePlayerRender, AnOverridePositionIsReadAtEachDrawing) {
    auto point = std::make_shared<platform::Point>(platform::Point{1, 2});
    player.setOverridePosition(point, "top");
    player.render();
    EXPECT_EQ(drawnMatrix(3).tx, 0);
    point->x = 50;
    player.setVisible(true, "top");
    player.render();
    EXPECT_EQ(drawnMatrix(3).tx, 49);
}

TEST_F(KinePlayerRender, DrawsOnlyWhenSomethingChanged) {
    countDrawings();
    player.render();
    player.render();
    EXPECT_EQ(drawings, 1); // the first drawing always happens
    player.update(0);
    player.play();
    player.stop();
    player.setFramerate(10);
    player.setSwapMesh(nullptr, "arm.hand");
    player.setDrawInterrupt([] {}, "top");
    player.render();
    EXPECT_EQ(drawings, 1);
    player.setVisible(true, "arm.hand");
    player.render();
    player.render(); // still dirty until the next update
    EXPECT_EQ(drawings, 3);
    player.update(0);
    player.render();
    EXPECT_EQ(drawings, 3);
    player.setImageList(images.list);
    player.render();
    EXPECT_EQ(drawings, 4);
    player.onlyRenderWhenDirty = false;
    player.render();
    EXPECT_EQ(drawings, 5);
    player.setImageList(nullptr);
    player.render();
    EXPECT_EQ(drawings, 5);
}

TEST_F(KinePlayerRender, HiddenPaths) {
    int armInterrupts = 0;
    int handInterrupts = 0;
    player.setDrawInterrupt([&] { ++armInterrupts; }, "arm");
    player.setDrawInterrupt([&] { ++handInterrupts; }, "arm.hand");
    player.render();
    // A hidden image: not drawn, but its matrix is written and its interrupt runs.
    player.setVisible(false, "top");
    player.setOverridePosition(std::make_shared<platform::Point>(platform::Point{9, 9}), "arm");
    player.render();
    EXPECT_EQ(drawn(), (std::vector<int>{0, 1, 2, 4}));
    EXPECT_EQ(player.getStateMatrix("arm.hand")->tx, 9);
    EXPECT_EQ(handInterrupts, 2);
    // A hidden timeline hides its subtree, whose matrices keep the last drawing's.
    player.setVisible(false, "arm");
    player.setOverridePosition(nullptr, "arm");
    player.render();
    EXPECT_EQ(drawn(), (std::vector<int>{0, 4}));
    EXPECT_EQ(player.getStateMatrix("arm.hand")->tx, 9);
    EXPECT_EQ(armInterrupts, 2);
    EXPECT_EQ(handInterrupts, 2);
}

TEST_F(KinePlayerRender, ASwapMeshTakesTheImagesPlaceAndIsRedrawnAsItMoves) {
    auto texture = std::make_shared<platform::gpu::Texture>(platform::image::RgbaImage(1, 1));
    auto flag = std::make_shared<platform::gpu::Image>(
        std::make_shared<platform::gpu::SubTexture>(texture));
    player.setSwapMesh(flag, "arm.hand");
    player.render();
    ASSERT_EQ(drawn(), (std::vector<int>{0, -1, 2, 3, 4}));
    EXPECT_EQ(player.graphic().items()[1].matrix, (Matrix{0, 2, -2, 0, 108, 64}));
    // The mesh waves: nothing else changed, yet the batch shows its new vertices.
    player.update(0);
    flag->setVertexPosition(0, {0.5, 0.25});
    player.render();
    EXPECT_EQ(player.graphic().vertices()[4].position, (platform::Point{0.5, 0.25}));
    player.setSwapMesh(nullptr, "arm.hand");
    player.setVisible(true, "arm.hand");
    player.render();
    EXPECT_EQ(drawn(), (std::vector<int>{0, 1, 2, 3, 4}));
    countDrawings();
    player.update(0);
    player.render();
    EXPECT_EQ(drawings, 0); // no swap mesh left, so a still scene costs nothing
}

TEST_F(KinePlayerRender, ImagesMissingFromTheListAreSkipped) {
    kinetest::TestImages few(2);
    player.setImageList(few.list);
    player.render();
    EXPECT_EQ(few.drawn(player.graphic()), (std::vector<int>{0, 1}));
}

TEST_F(KinePlayerRender, ADrawInterruptMayDestroyThePlayer) {
    player.setDrawInterrupt([&] { player.destroy(); }, "arm.hand");
    player.render();
    EXPECT_TRUE(player.isDestroyed());
    player.render();
}

TEST_F(KinePlayerRender, ADrawInterruptMayDeleteThePlayer) {
    auto owned = std::make_unique<KinePlayer>(armClip());
    owned->setImageList(images.list);
    owned->setDrawInterrupt([&] { owned.reset(); }, "arm.hand");
    owned->render();
    EXPECT_EQ(owned, nullptr);
}

TEST_F(KinePlayerRender, ADrawInterruptThatChangesTheTreeStopsTheDrawingUntilTheNextRender) {
    // A root of two frames: "arm" on frame 1 only, so a goto disposes it.
    auto arm = std::make_shared<KineSymbol>(1);
    arm->image(1, "hand", 1);
    KineSymbol root(2);
    root.timeline(1, "arm", arm).image({1, 2}, "top", 3);
    KinePlayer two(std::make_shared<KineClip>(KineClipBuilder::build(root)));
    two.setImageList(images.list);
    two.stop();
    two.update(0);
    two.setDrawInterrupt(
        [&] {
            two.gotoAndStop(2);
            two.update(0); // sweeps "arm" and "arm.hand" back to their pools
        },
        "arm.hand");
    two.render();
    EXPECT_EQ(images.drawn(two.graphic()), (std::vector<int>{1}));
    // The update inside cleared the dirty flag, yet the cut drawing is redone.
    two.setDrawInterrupt(nullptr, "arm.hand");
    two.render();
    EXPECT_EQ(images.drawn(two.graphic()), (std::vector<int>{3}));
}

TEST_F(KinePlayerRender, ADrawInterruptThatChangesTheImageListLetsTheDrawingFinishWithTheOldOne) {
    kinetest::TestImages other(5);
    struct Case {
        const char* name;
        std::function<void(KinePlayer&)> change;
        std::vector<int> nextDrawing; // by the new list, empty when nothing is drawn
    };
    const std::vector<Case> cases = {
        {"no list", [](KinePlayer& p) { p.setImageList(nullptr); }, {}},
        {"atlas not loaded", [](KinePlayer& p) { p.setImageList("notLoaded", "i"); }, {}},
        {"another list", [&](KinePlayer& p) { p.setImageList(other.list); }, {0, 1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KinePlayer player(armClip());
        player.setImageList(std::make_shared<KinePlayer::ImageList>(*images.list));
        bool changed = false;
        player.setDrawInterrupt(
            [&] {
                if (!changed) {
                    changed = true;
                    c.change(player);
                }
            },
            "bg");
        player.render();
        EXPECT_EQ(images.drawn(player.graphic()), (std::vector<int>{0, 1, 2, 3, 4}));
        player.render();
        if (!c.nextDrawing.empty()) {
            EXPECT_EQ(other.drawn(player.graphic()), c.nextDrawing);
        }
    }
}
