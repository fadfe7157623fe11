/*
 * Checks the waving flag mesh by itself and inside a player. The flag is a strip of 50 columns
 * with a top and a bottom vertex each; update() moves the wave on by one frame, and the tests read
 * the vertices back. A player given the flag as a swap mesh must pick up its present shape at each
 * render. A flag with no texture must leave a trace line and draw nothing.
 */
#include "game/game/FlagFlap.h"

#include "framework/kine/KineTestImages.h"
#include "framework/kine/data/KineClipBuilder.h"
#include "framework/kine/player/KinePlayer.h"
#include "framework/texture/TextureManager.h"
#include "platform/gpu/Texture.h"
#include "platform/trace/Trace.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using game::FlagFlap;

namespace {

std::shared_ptr<const platform::gpu::SubTexture> flagTexture() {
    return std::make_shared<platform::gpu::SubTexture>(
        std::make_shared<platform::gpu::Texture>(platform::image::RgbaImage(4, 2)));
}

double topY(const FlagFlap& flag, int column) {
    // Vertices alternate top and bottom along the strip, so column 3 owns vertices 6 and 7.
    return flag.vertexPosition(2 * column).y;
}
double bottomY(const FlagFlap& flag, int column) {
    return flag.vertexPosition(2 * column + 1).y;
}

} // namespace

TEST(FlagFlapTest, TheStripStartsFlatWithTheTextureSpanningIt) {
    const FlagFlap flag(2.25, flagTexture());
    // Sizes grow with the scale: 700, 100 and 160 at scale 1 become 1575, 225 and 360 at 2.25.
    EXPECT_DOUBLE_EQ(flag.width(), 1575);
    EXPECT_DOUBLE_EQ(flag.height(), 225);
    EXPECT_DOUBLE_EQ(flag.rise(), 360);
    ASSERT_EQ(flag.numVertices(), 100u);
    for (int i = 0; i < FlagFlap::DIVISIONS; ++i) {
        SCOPED_TRACE(i);
        // Columns stand a fiftieth of the width apart, 1575 / 50 = 31.5, so the last one is at
        // -787.5 + 49 * 31.5 = 756. The texture is divided by 49 instead and therefore reaches its
        // full width at that column.
        EXPECT_DOUBLE_EQ(flag.vertexPosition(2 * i).x, -787.5 + i * 31.5);
        EXPECT_EQ(flag.vertexPosition(2 * i + 1).x, flag.vertexPosition(2 * i).x);
        EXPECT_EQ(topY(flag, i), 0);
        EXPECT_EQ(bottomY(flag, i), 225);
        EXPECT_EQ(flag.texCoords(2 * i), (platform::Point{i / 49.0, 0}));
        EXPECT_EQ(flag.texCoords(2 * i + 1), (platform::Point{i / 49.0, 1}));
    }
    EXPECT_DOUBLE_EQ(flag.vertexPosition(98).x, 756);
    // 49 quads, each two triangles sharing the diagonal from top right to bottom left.
    ASSERT_EQ(flag.indices().size(), 49u * 6);
    const std::vector<std::uint32_t> lastQuad(flag.indices().end() - 6, flag.indices().end());
    // In this quad 96 and 97 are the left top and bottom, 98 and 99 the right ones; both triangles
    // share the edge from 98 to 97.
    EXPECT_EQ(lastQuad, (std::vector<std::uint32_t>{96, 98, 97, 98, 99, 97}));
}

TEST(FlagFlapTest, TheWaveTravelsWhileTheRightEdgeStaysStill) {
    FlagFlap flag(2.25, flagTexture());
    flag.update();
    // The rise at this scale is 360, which puts the left edge at about 8.51 after one update.
    EXPECT_NEAR(topY(flag, 0), std::sin((47.5 / 60) / 5) * 360 * 0.15, 1e-9);
    EXPECT_NEAR(bottomY(flag, 0), 225 + topY(flag, 0), 1e-9);

    FlagFlap unit(1, flagTexture());
    double largest = 0;
    for (int frame = 0; frame < 600; ++frame) {
        unit.update();
        for (int i = 0; i < FlagFlap::DIVISIONS; ++i) {
            // The bottom edge follows the top exactly, so the strip shifts up and down but never
            // changes its height.
            EXPECT_NEAR(bottomY(unit, i) - topY(unit, i), 100, 1e-9);
            largest = std::max(largest, std::abs(topY(unit, i)));
        }
        EXPECT_EQ(topY(unit, 48), 0);
        EXPECT_EQ(topY(unit, 49), 0);
    }
    // Together the bounds hold the highest swing between 41.6 and about 42. The lower one catches
    // a wave that has become too flat, which the upper one alone would accept.
    EXPECT_LE(largest, 160 * 0.26248 + 1e-3);
    EXPECT_GT(largest, 160 * 0.26);
    EXPECT_DOUBLE_EQ(unit.width(), 700);
}

TEST(FlagFlapTest, APlayerDrawsTheFlagAsItIsAtEveryRender) {
    using framework::kine::KineSymbol;
    auto logo = std::make_shared<KineSymbol>(1);
    logo->image(1, "splitter", 0, platform::Matrix{1, 0, 0, 1, 640, 100});
    KineSymbol root(1);
    root.timeline(1, "logo", logo);
    framework::kine::KinePlayer player(
        std::make_shared<framework::kine::KineClip>(framework::kine::KineClipBuilder::build(root)));
    kinetest::TestImages images(1);
    player.setImageList(images.list);
    // Renders the ordinary image first, so the mesh is swapped into a player that has already
    // drawn.
    player.render();

    auto flag = std::make_shared<FlagFlap>(1, flagTexture());
    player.setSwapMesh(flag, "logo.splitter");
    std::vector<double> drawnTops;
    for (int frame = 0; frame < 3; ++frame) {
        flag->update();
        player.render();
        const auto& batch = player.graphic();
        ASSERT_EQ(batch.items().size(), 1u);
        EXPECT_EQ(batch.items()[0].texture, flag->texture()->root());
        // The symbol's placement stays in the matrix, while the vertices checked below keep the
        // flag's own coordinates.
        EXPECT_EQ(batch.items()[0].matrix.tx, 640);
        ASSERT_EQ(batch.vertices().size(), 100u);
        EXPECT_EQ(batch.vertices()[0].position, flag->vertexPosition(0));
        drawnTops.push_back(batch.vertices()[0].position.y);
    }
    // Differing heights from one frame to the next show that the player did not reuse the vertices
    // of an earlier render.
    EXPECT_NE(drawnTops[0], drawnTops[1]);
    EXPECT_NE(drawnTops[1], drawnTops[2]);
}

TEST(FlagFlapTest, WithoutTheAtlasTheFlagIsTracedAndNotDrawn) {
    framework::TextureManager::reset();
    std::vector<std::string> lines;
    platform::Trace::setSink([&](std::string_view line) { lines.emplace_back(line); });
    const FlagFlap flag(2.25);
    // The sink refers to a local list, so it must be taken out before the test ends.
    platform::Trace::reset();
    EXPECT_EQ(flag.texture(), nullptr);
    EXPECT_EQ(lines.size(), 1u);

    platform::gpu::MeshBatch batch;
    // Adding a mesh without a texture is allowed; the counting sink below shows that it results in
    // no draw.
    batch.addMesh(flag);
    struct Count : platform::gpu::DrawSink {
        void draw(const platform::gpu::Draw&) override { ++draws; }
        int draws = 0;
    } sink;
    batch.drawInto(sink, {}, 1);
    EXPECT_EQ(sink.draws, 0);
}
