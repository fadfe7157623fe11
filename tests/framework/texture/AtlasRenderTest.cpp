/*
 * Loads an atlas under a manual clock, builds one stage from it and checks that stage by its
 * pixels and by its recorded draws. The pixels show colour and placement; the draws show the
 * shared texture, the corners and the texture coordinates. The texture manager and the clock are
 * static, so both are reset at the end.
 */
#include "framework/assets/AssetManager.h"
#include "framework/assets/sources/FileAssetSource.h"
#include "framework/texture/TextureManager.h"
#include "platform/files/AppFolders.h"
#include "platform/gpu/MeshBatch.h"
#include "platform/gpu/RecordingRenderer.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlSoftwareTarget.h"
#include "platform/time/Clock.h"
#include "support/FixtureAssets.h"

#include <gtest/gtest.h>

using namespace framework;
using namespace platform::gpu;

// Two quads of the fixture atlas, drawn by the software renderer and by the
// recording renderer from one display tree.
TEST(AtlasRender, TwoQuadsOfTheFixtureAtlasDrawTheirColours) {
    testing_support::FixtureAssets assets;
    // Set before the load starts, because the load is answered from runDue on this clock.
    platform::Time::useClock(std::make_shared<platform::ManualClock>());

    TextureManager::addAtlas("quads", "quads/quads", {"i"});
    bool loaded = false;
    TextureManager::loadAtlas("quads", [&](const TextureLoadResult& r) { loaded = r.ok(); });
    platform::Time::runDue();
    ASSERT_TRUE(loaded);
    const auto images = TextureManager::getImageList("quads", "i");
    ASSERT_EQ(images->size(), 2u);

    Stage stage(64, 32);
    stage.colour = 0xffffff;
    Sprite root;
    // Shifts both quads by 8. The matrices scale by 4, so the second, a 4 pixel wide image moved
    // by 24, spans 24 + 8 = 32 to 32 + 16 = 48.
    root.x = 8;
    stage.addChild(root);
    MeshBatch batch;
    root.addChild(batch);
    batch.addMesh(*(*images)[0], platform::Matrix{4, 0, 0, 4, 0, 8});  // red at (8,8)-(24,24)
    batch.addMesh(*(*images)[1], platform::Matrix{4, 0, 0, 4, 24, 8}); // blue at (32,8)-(48,24)

    platform::sdl::SdlSoftwareTarget target(64, 32);
    platform::sdl::SdlRenderer renderer(target.renderer());
    renderer.render(stage);
    const auto frame = renderer.readPixels();
    // Samples the middle of the quad, away from its edges. Pixels are packed with red in the top
    // byte and alpha in the lowest.
    EXPECT_EQ(frame.pixel(16, 16), 0xff0000ffu);
    EXPECT_EQ(frame.pixel(40, 16), 0x0000ffffu);
    EXPECT_EQ(frame.pixel(28, 16), 0xffffffffu); // the gap between them
    EXPECT_EQ(frame.pixel(2, 2), 0xffffffffu);

    RecordingRenderer recorder;
    recorder.render(stage);
    ASSERT_EQ(recorder.draws().size(), 2u);
    // Both images are regions of one root texture, so each draw must name that root.
    const auto* atlasTexture = (*images)[0]->texture()->root().get();
    for (const auto& draw : recorder.draws()) {
        EXPECT_EQ(draw.texture, atlasTexture);
        EXPECT_EQ(draw.indices.size(), 6u);
    }
    EXPECT_EQ(recorder.draws()[0].vertices[0].position, (platform::Point{8, 8}));
    EXPECT_EQ(recorder.draws()[1].vertices[3].position, (platform::Point{48, 24}));
    // The second image starts halfway across the atlas.
    EXPECT_EQ(recorder.draws()[1].vertices[0].texCoords, (platform::Point{0.5, 0}));

    TextureManager::reset();
    platform::Time::reset();
}
