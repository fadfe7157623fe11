/*
 * Tests how AssetManager passes requests on to the asset source set in it: building paths, missing
 * assets, cached bytes, folder listings and image lists answered through a callback. The manager
 * is used through static calls, so its source and cache are shared by the whole process, and the
 * tests without the fixture begin with a reset. An image list is answered within the call when
 * every asset is missing, and otherwise when due clock work is run. The longest test covers what
 * such an early answer may destroy or change while the list is still being walked.
 */
#include "framework/assets/AssetManager.h"

#include "framework/assets/sources/FileAssetSource.h"
#include "framework/screens/ScreenManager.h"
#include "framework/screens/screens/AbstractScreen.h"
#include "platform/files/AppFolders.h"
#include "platform/time/Clock.h"
#include "platform/time/Time.h"
#include "support/FixtureAssets.h"

#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
// Freed memory is filled, so a walk on through a freed list, inside the
// uninstrumented standard library, crashes instead of reading stale nodes.
extern "C" const char* __asan_default_options() {
    // AddressSanitizer finds this function by its plain C name at startup and reads its options
    // from the string. At most the first 4,096 bytes of a freed block are filled, which is ample
    // for the nodes of a small map.
    return "max_free_fill_size=4096";
}
#endif

using namespace framework;
namespace fs = std::filesystem;

namespace {

class AssetManagerTest : public ::testing::Test {
protected:
    // With a manual clock, work set for later waits until a test calls runDue.
    void SetUp() override { platform::Time::useClock(std::make_shared<platform::ManualClock>()); }
    void TearDown() override { platform::Time::reset(); }

    testing_support::FixtureAssets assets;
    // Refers to a member of assets, so it must stay declared after it. Tests use it to reach the
    // special cache and to put the source back after replacing it.
    const std::shared_ptr<FileAssetSource>& fileSource = assets.source;
};

} // namespace

TEST_F(AssetManagerTest, IdsResolveThroughTheTypeFolderOfTheirExtension) {
    // The extensions puz, xml and png each add a folder of their own name; atf, txt and a missing
    // extension add none. Folders within the id are kept behind the type folder, and a space is
    // escaped as %20.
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
    // Built with false, the source leaves out the type folder: x.png does not go through png/.
    EXPECT_EQ(FileAssetSource("/abs/", false).getAssetPath("x.png"), "/abs/x.png");
}

TEST_F(AssetManagerTest, MissingAssetsAreNoError) {
    EXPECT_TRUE(AssetManager::hasAsset("quads/quads.xml"));
    EXPECT_FALSE(AssetManager::hasAsset("quads/none.xml"));
    EXPECT_FALSE(AssetManager::hasAsset("quads")); // a folder is not an asset
    EXPECT_EQ(AssetManager::getByteArray("none.puz"), nullptr);
    EXPECT_FALSE(AssetManager::getStringFromBytes("none.xml"));
    // An id that climbs out of the assets folder is answered like a missing one, although
    // getAssetPath keeps such parts in the address.
    EXPECT_FALSE(AssetManager::hasAsset("../../../etc/passwd"));
    const auto text = AssetManager::getStringFromBytes("quads/quads.xml");
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("<TextureAtlas"), std::string::npos);
}

TEST_F(AssetManagerTest, CachedArraysAreHandedOutThemselves) {
    auto special = std::make_shared<platform::ByteArray>(std::vector<std::uint8_t>{7, 8});
    // Moved off 0 to show that handing the array out rewinds it. Callers share the one cached
    // object, so without the rewind a reader would start where the last one stopped.
    special->setPosition(1);
    fileSource->setSpecialCache({{"only/special.puz", special}});
    EXPECT_TRUE(AssetManager::hasAsset("only/special.puz"));
    EXPECT_EQ(AssetManager::getByteArray("only/special.puz"), special);
    EXPECT_EQ(special->position(), 0u);

    // Caching a missing asset throws nothing and adds no entry; the cache exists afterwards but is
    // empty.
    AssetManager::cacheAsset("missing.puz");
    ASSERT_TRUE(AssetManager::assetCache());
    EXPECT_TRUE(AssetManager::assetCache()->empty());
    AssetManager::cacheAsset("quads/quads.xml");
    const auto first = AssetManager::getByteArray("quads/quads.xml");
    EXPECT_EQ(AssetManager::getByteArray("quads/quads.xml"), first);
    // The test still holds the first array, so the one loaded after this cannot have the same
    // address by chance.
    AssetManager::uncacheAsset("quads/quads.xml");
    EXPECT_NE(AssetManager::getByteArray("quads/quads.xml"), first);
}

TEST_F(AssetManagerTest, ListingDescendsIntoFolders) {
    // The ids come back without the folder asked for. Sorting keeps the comparison independent of
    // the order in which they are listed.
    auto ids = AssetManager::listAssetsInPath("numbered", true);
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<std::string>{"numbered0.xml", "numbered0HALF.png", "numbered1.xml",
                                             "numbered1HALF.png"}));
    EXPECT_TRUE(AssetManager::listAssetsInPath("nowhere").empty());
}

TEST_F(AssetManagerTest, ImageListAnswersOnceWithEveryName) {
    int answers = 0;
    std::map<std::string, AbstractAssetSource::Image> result;
    // One image that loads and two that do not. A name without an image stays in the answer with
    // an empty value, so the map has three keys either way.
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

    // Nothing here has to be loaded, so the callback runs before loadImageList returns. Callers
    // must be ready for both timings.
    int missingAnswers = 0;
    AssetManager::loadImageList({{"a", "none.png"}}, [&](auto) { ++missingAnswers; });
    EXPECT_EQ(missingAnswers, 1); // answered within the call
}

namespace {

/// Every asset missing; the ids asked for are written down where the test keeps them.
class MissingSource : public AbstractAssetSource {
public:
    explicit MissingSource(std::vector<std::string>& asked) : _asked(asked) {}
    Bytes getByteArray(std::string_view id) const override {
        _asked.emplace_back(id);
        return nullptr;
    }

private:
    // A reference, so the const lookup can append to it and the list can still be read once the
    // source is gone.
    std::vector<std::string>& _asked;
};

/// A screen that loads a list of pictures through its manager.
class PicturesScreen : public AbstractScreen {
public:
    // Fills the list of the base class, which load() hands to the loadAssetList function of the
    // manager.
    explicit PicturesScreen(const std::map<std::string, std::string>& list) {
        _assetsToLoad = list;
    }
};

} // namespace

TEST_F(AssetManagerTest, AnAnswerWithinTheCallEndsTheWalkThroughTheList) {
    // Every asset missing, the list is answered inside the call, while it is
    // being walked; the answer may drop or change what the walk holds.
    enum class Answer { DropsList, DropsSource, DropsBoth, DropsScreen, GrowsList };
    const Answer answers[] = {Answer::DropsList, Answer::DropsSource, Answer::DropsBoth,
                              Answer::DropsScreen, Answer::GrowsList};
    // With one asset the answer comes at the very first step of the walk, with three only after
    // two steps that left the list unfinished.
    for (const std::size_t size : {1u, 3u}) {
        for (const Answer answer : answers) {
            SCOPED_TRACE(testing::Message() << size << " assets, case " << int(answer));
            // Held by pointer so that the answer can destroy the very map that was passed to
            // loadImageList.
            auto list = std::make_unique<std::map<std::string, std::string>>();
            std::vector<std::string> listed;
            for (std::size_t i = 0; i < size; ++i) {
                // The keys missing0 to missing2 sort in the order they are added, so the map is
                // walked in the order of listed and the two vectors can be compared directly.
                listed.push_back("none" + std::to_string(i) + ".png");
                (*list)["missing" + std::to_string(i)] = listed.back();
            }
            std::vector<std::string> asked;
            // The test keeps no pointer to this source, so when the answer takes it from the
            // manager, it may be destroyed in the middle of its own call.
            AssetManager::setAssetSource(std::make_shared<MissingSource>(asked));
            std::size_t answered = 0;
            const auto onAnswer = [&] {
                if (answer == Answer::DropsList || answer == Answer::DropsBoth) {
                    list.reset();
                }
                if (answer == Answer::DropsSource || answer == Answer::DropsBoth) {
                    AssetManager::setAssetSource(nullptr);
                }
                // Both new keys sort behind the "missing" ones. A walk that went on after the
                // answer would reach them, and asked would then hold more than listed.
                if (answer == Answer::GrowsList) {
                    (*list)["sooner"] = "sooner.png";
                    (*list)["zlater"] = "later.png";
                }
            };
            if (answer == Answer::DropsScreen) {
                // Declared before the screen, which is given a plain pointer to it.
                ScreenManager manager;
                manager.loadAssetList = [](const auto& assets, auto onLoad) {
                    AssetManager::loadImageList(assets, std::move(onLoad));
                };
                auto screen = std::make_shared<PicturesScreen>(*list);
                screen->screenManager = &manager;
                // The lookup must come before the reset, which leaves screen null. The reset comes
                // last because it may destroy this callback along with the screen that stores it.
                screen->onLoadCallback = [&] {
                    answered = screen->getLoadedBitmapData("missing0") ? 0 : size;
                    screen.reset();
                };
                screen->load();
                EXPECT_EQ(screen, nullptr);
            } else {
                AssetManager::loadImageList(*list, [&](auto images) {
                    // Added up and not assigned, so a second answer would show: three assets
                    // answered twice would give 6.
                    answered += images.size();
                    onAnswer();
                });
            }
            EXPECT_EQ(answered, size) << "one answer with every name";
            EXPECT_EQ(asked, listed) << "nothing is loaded after the answer";
            // Also lets go of the source that refers to asked, before that vector goes out of
            // scope at the end of the round.
            AssetManager::setAssetSource(fileSource);
        }
    }
}

TEST(AssetManagerWithoutSource, RefusesClearly) {
    AssetManager::reset();
    EXPECT_THROW(AssetManager::hasAsset("x.png"), std::logic_error);
}

TEST_F(AssetManagerTest, AssetCacheBytesRoundTrip) {
    AbstractAssetSource::Cache cache;
    cache["a.puz"] = std::make_shared<platform::ByteArray>(std::vector<std::uint8_t>{1, 2, 3});
    // An entry of length zero must survive the round trip too, hence the expected size of 2.
    cache["b/c.xml"] = std::make_shared<platform::ByteArray>(std::vector<std::uint8_t>{});
    for (const bool compressed : {false, true}) {
        AssetManager::setAssetCacheBytes(AssetManager::getCacheBytes(cache, compressed),
                                         compressed);
        ASSERT_TRUE(AssetManager::assetCache());
        ASSERT_EQ(AssetManager::assetCache()->size(), 2u);
        EXPECT_EQ(AssetManager::getByteArray("a.puz")->data(), cache["a.puz"]->data());
    }
    // Bytes that do not form a cache, and an uncompressed cache announced as compressed, both
    // leave no cache at all and throw nothing. The first of them also clears the cache left by the
    // loop above.
    AssetManager::setAssetCacheBytes(platform::ByteArray(std::vector<std::uint8_t>{0x0a, 0x0b}));
    EXPECT_FALSE(AssetManager::assetCache());
    AssetManager::setAssetCacheBytes(AssetManager::getCacheBytes(cache, false), true);
    EXPECT_FALSE(AssetManager::assetCache());
}

TEST(AssetManagerClasses, FirstCallAloneRegistersTheThreeAliases) {
    // That the aliases are registered is remembered by AssetManager and not by the registry, which
    // is why second gets nothing. This reset makes the first call count as the first whatever ran
    // before, and the reset at the end forgets it again, as both registries are local.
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
