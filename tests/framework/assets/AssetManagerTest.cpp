#include "framework/assets/AssetManager.h"

#include "framework/assets/sources/FileAssetSource.h"
#include "platform/files/AppFolders.h"
#include "platform/time/Clock.h"
#include "platform/time/Time.h"
#include "support/FixtureAssets.h"

#include <gtest/gtest.h>

using namespace framework;
namespace fs = std::filesystem;

namespace {

class AssetManagerTest : public ::testing::Test {
protected:
    void SetUp() override { platform::Time::useClock(std::make_shared<platform::ManualClock>()); }
    void TearDown() override { platform::Time::reset(); }

    testing_support::FixtureAssets assets;
    const std::shared_ptr<FileAssetSource>& fileSource = assets.source;
};

} // namespace

TEST_F(AssetManagerTest, IdsResolveThroughTheTypeFolderOfTheirExtension) {
    const std::pair<const char*, const char*> cases[] = {
        {"puzzles6-5.puz", "app:/assets/puz/puzzles6-5.puz"},
        {"marchingBand/marchingBand.xml", "app:/assets/xml/marchingBand/marchingBand.xml"},
        {"background/backgroundFULL.atf", "app:/assets/background/backgroundFULL.atf"},
        {"../dev.txt", "app:/assets/../dev.txt"},
        {"a b.png", "app:/assets/png/a%20b.png"},
        {"noextension", "app:/assets/noextension"},
    };
    for (const auto& [id, address] : cases) {
        EXPECT_EQ(AssetManager::getAssetPath(id), address);
    }
    EXPECT_EQ(FileAssetSource("/abs/", false).getAssetPath("x.png"), "/abs/x.png");
}

TEST_F(AssetManagerTest, MissingAssetsAreNoError) {
    EXPECT_TRUE(AssetManager::hasAsset("quads/quads.xml"));
    EXPECT_FALSE(AssetManager::hasAsset("quads/none.xml"));
    EXPECT_FALSE(AssetManager::hasAsset("quads")); // a folder is not an asset
    EXPECT_EQ(AssetManager::getByteArray("none.puz"), nullptr);
    EXPECT_FALSE(AssetManager::getStringFromBytes("none.xml"));
    EXPECT_FALSE(AssetManager::hasAsset("../../../etc/passwd"));
    const auto text = AssetManager::getStringFromBytes("quads/quads.xml");
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("<TextureAtlas"), std::string::npos);
}

TEST_F(AssetManagerTest, CachedArraysAreHandedOutThemselves) {
    auto special = std::make_shared<platform::ByteArray>(std::vector<std::uint8_t>{7, 8});
    special->setPosition(1);
    fileSource->setSpecialCache({{"only/special.puz", special}});
    EXPECT_TRUE(AssetManager::hasAsset("only/special.puz"));
    EXPECT_EQ(AssetManager::getByteArray("only/special.puz"), special);
    EXPECT_EQ(special->position(), 0u);

    AssetManager::cacheAsset("missing.puz");
    ASSERT_TRUE(AssetManager::assetCache());
    EXPECT_TRUE(AssetManager::assetCache()->empty());
    AssetManager::cacheAsset("quads/quads.xml");
    const auto first = AssetManager::getByteArray("quads/quads.xml");
    EXPECT_EQ(AssetManager::getByteArray("quads/quads.xml"), first);
    AssetManager::uncacheAsset("quads/quads.xml");
    EXPECT_NE(AssetManager::getByteArray("quads/quads.xml"), first);
}

TEST_F(AssetManagerTest, ListingDescendsIntoFolders) {
    auto ids = AssetManager::listAssetsInPath("numbered", true);
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<std::string>{"numbered0.xml", "numbered0HALF.png", "numbered1.xml",
                                             "numbered1HALF.png"}));
    EXPECT_TRUE(AssetManager::listAssetsInPath("nowhere").empty());
}

TEST_F(AssetManagerTest, ImageListAnswersOnceWithEveryName) {
    int answers = 0;
    std::map<std::string, AbstractAssetSource::Image> result;
    AssetManager::loadImageList({{"quads", "quads/quads.png"},
                                 {"missing", "quads/missing.png"},
                                 {"broken", "broken/broken.png"}},
                                [&](auto images) {
                                    ++answers;
                                    result = std::move(images);
                                });
    EXPECT_EQ(answers, 0);
    platform::Time::runDue();
    EXPECT_EQ(answers, 1);
    ASSERT_EQ(result.size(), 3u);
    ASSERT_TRUE(result["quads"]);
    EXPECT_EQ(result["quads"]->width, 8);
    EXPECT_FALSE(result["missing"]);
    EXPECT_FALSE(result["broken"]);

    int missingAnswers = 0;
    AssetManager::loadImageList({{"a", "none.png"}}, [&](auto) { ++missingAnswers; });
    EXPECT_EQ(missingAnswers, 1); // answered within the call
}

TEST(AssetManagerWithoutSource, RefusesClearly) {
    AssetManager::reset();
    EXPECT_THROW(AssetManager::hasAsset("x.png"), std::logic_error);
}

TEST_F(AssetManagerTest, AssetCacheBytesRoundTrip) {
    AbstractAssetSource::Cache cache;
    cache["a.puz"] = std::make_shared<platform::ByteArray>(std::vector<std::uint8_t>{1, 2, 3});
    cache["b/c.xml"] = std::make_shared<platform::ByteArray>(std::vector<std::uint8_t>{});
    for (const bool compressed : {false, true}) {
        AssetManager::setAssetCacheBytes(AssetManager::getCacheBytes(cache, compressed),
                                         compressed);
        ASSERT_TRUE(AssetManager::assetCache());
        ASSERT_EQ(AssetManager::assetCache()->size(), 2u);
        EXPECT_EQ(AssetManager::getByteArray("a.puz")->data(), cache["a.puz"]->data());
    }
    AssetManager::setAssetCacheBytes(platform::ByteArray(std::vector<std::uint8_t>{0x0a, 0x0b}));
    EXPECT_FALSE(AssetManager::assetCache());
    AssetManager::setAssetCacheBytes(AssetManager::getCacheBytes(cache, false), true);
    EXPECT_FALSE(AssetManager::assetCache());
}

TEST(AssetManagerClasses, FirstCallAloneRegistersTheThreeAliases) {
    AssetManager::reset();
    platform::amf3::ClassRegistry first, second;
    AssetManager::registerClasses(first);
    AssetManager::registerClasses(second);
    for (const char* alias : {AssetManager::DICTIONARY_ALIAS, AssetManager::BYTE_ARRAY_ALIAS,
                              AssetManager::STRING_ALIAS}) {
        EXPECT_TRUE(first.has(alias)) << alias;
        EXPECT_FALSE(second.has(alias)) << alias;
    }
    EXPECT_EQ(first.aliasOf(typeid(platform::ByteArray)), "flash.utils.ByteArray");
    // Native kinds are no typed objects: the mapper cannot write them as objects.
    EXPECT_EQ(first.find<platform::ByteArray>(), nullptr);
    AssetManager::reset();
}
