/*
 * Plays clips that come from files, from building through writing and reading to the drawn batch,
 * and covers files and atlases that cannot be loaded. The fixture points the global asset source
 * at a temporary folder and collects trace lines, so a test writes a file, constructs a player by
 * its id and checks the drawing or the trace.
 */
#include "framework/assets/AssetManager.h"
#include "framework/assets/sources/FileAssetSource.h"
#include "framework/kine/KineTestImages.h"
#include "framework/kine/data/KineClipBuilder.h"
#include "framework/kine/data/KineFormatter.h"
#include "framework/kine/player/KinePlayer.h"
#include "platform/trace/Trace.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

using namespace framework::kine;

namespace {

/// Assets in a temporary folder, ".amf" files under "amf/".
class KinePlayerFile : public ::testing::Test {
protected:
    KinePlayerFile() {
        auto source =
            std::make_shared<framework::FileAssetSource>(folder.path().string() + "/", false);
        source->addAssetTypeSource("amf", "amf/");
        framework::AssetManager::setAssetSource(source);
        // The sink holds this, so the destructor has to reset it before traced is destroyed.
        platform::Trace::setSink([this](std::string_view line) { traced.emplace_back(line); });
    }
    ~KinePlayerFile() override {
        framework::AssetManager::reset();
        platform::Trace::reset();
    }

    // An id such as "band/band.amf" contains a folder, which must exist first because ofstream
    // creates none. The stream is a temporary, so the file is closed before a player reads it.
    void write(const std::string& id, const platform::ByteArray& bytes) {
        const auto file = folder.path() / "amf" / id;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data().data()),
                   static_cast<std::streamsize>(bytes.length()));
    }

    testing_support::TempFolder folder{"kine"};
    std::vector<std::string> traced;
};

} // namespace

TEST_F(KinePlayerFile, ABuiltClipWrittenReadAndPlayedDrawsTheExpectedBatch) {
    auto walk = std::make_shared<KineSymbol>(3);
    for (int f = 1; f <= 3; ++f) {
        walk->image(f, "leg", f, platform::Matrix{1, 0, 0, 1, 10.0 * f, 0}, {1, 2});
    }
    KineSymbol root(2);
    root.image({1, 2}, "sky", 0).timeline(1, "walker", walk, platform::Matrix{2, 0, 0, 2, 5, 5});
    root.image(2, "sign", 4).label("shown", 2);
    write("band/band.amf", *KineFormatter::getAmfFile(KineClipBuilder::build(root)));

    KinePlayer player("band/band.amf");
    ASSERT_TRUE(player.isLoaded()) << (traced.empty() ? "" : traced[0]);
    kinetest::TestImages images(5);
    player.setImageList(images.list);
    // Stops the root only. The walker keeps playing, so the 34 ms below take it to frame 2 while
    // the root stays on frame 1.
    player.stop();
    player.render();
    EXPECT_EQ(images.drawn(player.graphic()), (std::vector<int>{0, 1}));
    // The leg at (10, 0) in the walker, pivot (1, 2), under scale 2 at (5, 5).
    EXPECT_EQ(player.graphic().items()[1].matrix, (platform::Matrix{2, 0, 0, 2, 23, 1}));
    player.update(34);
    player.render();
    EXPECT_EQ(images.drawn(player.graphic()), (std::vector<int>{0, 2}));
    EXPECT_EQ(player.graphic().items()[1].matrix.tx, 43);
    EXPECT_TRUE(player.gotoAndStopLabel("shown"));
    player.render();
    EXPECT_EQ(images.drawn(player.graphic()), (std::vector<int>{0, 4}));
}

TEST_F(KinePlayerFile, AMissingOrDamagedFileGivesAnEmptyPlayerAndATraceLine) {
    KinePlayer missing("none/none.amf");
    EXPECT_FALSE(missing.isLoaded());
    ASSERT_FALSE(traced.empty());
    EXPECT_NE(traced[0].find("none/none.amf"), std::string::npos);

    write("bad/bad.amf", platform::ByteArray(std::vector<std::uint8_t>{0x78, 0x9c, 1, 2, 3}));
    // Drops the lines of the missing file, so that the later check counts only the damaged one.
    traced.clear();
    KinePlayer damaged("bad/bad.amf");
    EXPECT_FALSE(damaged.isLoaded());
    EXPECT_FALSE(traced.empty());
    damaged.update(50);
    damaged.render();
}

// The clip itself loads, so the one trace line is about the atlas, and render leaves the batch
// empty.
TEST_F(KinePlayerFile, AnAtlasThatIsNotLoadedGivesNoImagesAndATraceLine) {
    KineSymbol root(1);
    root.image(1, "pic", 0);
    KinePlayer player(std::make_shared<KineClip>(KineClipBuilder::build(root)), "nowhere");
    ASSERT_EQ(traced.size(), 1u);
    EXPECT_NE(traced[0].find("nowhere"), std::string::npos);
    player.render();
    EXPECT_TRUE(player.graphic().isEmpty());
}
