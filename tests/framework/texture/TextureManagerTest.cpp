/*
 * Tests the static texture manager from registering an atlas to loading, unloading, replacing and
 * destroying it, alone and in batches. Adding an atlas only registers it; loading answers through
 * a callback, either within the call or from a later runDue. The fixture therefore puts a manual
 * clock and a trace sink in place before each test and resets the static state afterwards. Most
 * tests load through loadNow, which turns the loop and hands back the answers it collected.
 */
#include "framework/texture/TextureManager.h"

#include "framework/assets/AssetManager.h"
#include "framework/assets/sources/FileAssetSource.h"
#include "platform/files/AppFolders.h"
#include "platform/time/Clock.h"
#include "platform/trace/Trace.h"
#include "support/FixtureAssets.h"

#include <gtest/gtest.h>

using namespace framework;

namespace {

/// A clock that moves on by `step` ms each time it is read.
class SteppingClock final : public platform::Clock {
public:
    explicit SteppingClock(std::int64_t step) : _step(step) {}
    // Returns the time from before the move, so with a step of 4 the reads give 0, 4, 8 and so on.
    std::int64_t millis() const override {
        const std::int64_t now = _now;
        _now += _step;
        return now;
    }

private:
    std::int64_t _step;
    // Mutable because reading the time is const in the Clock interface, yet here it changes the
    // clock.
    mutable std::int64_t _now = 0;
};

class TextureManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        clock = std::make_shared<platform::ManualClock>();
        platform::Time::useClock(clock);
        // The sink captures the fixture, so TearDown must take it out before the fixture is
        // destroyed. Each line is copied into a string, as a view need not outlive the call.
        platform::Trace::setSink([this](std::string_view line) { traces.emplace_back(line); });
    }
    void TearDown() override {
        TextureManager::reset();
        platform::Time::reset();
        platform::Trace::reset();
    }

    /// Loads `name` and runs the loop until it answers; the answers it got.
    std::vector<TextureLoadResult> loadNow(const std::string& name, bool forcedAsync = false) {
        std::vector<TextureLoadResult> answers;
        TextureManager::loadAtlas(
            name, [&](const TextureLoadResult& r) { answers.push_back(r); }, forcedAsync);
        // Runs all five turns even after an answer has come, so that a second, unwanted answer
        // would show up in the count. The callback refers to the local vector, so the load has to
        // be over by then.
        for (int turn = 0; turn < 5; ++turn) {
            platform::Time::runDue();
        }
        return answers;
    }

    testing_support::FixtureAssets assets;
    // Shared with platform::Time, so a test that advances it moves the time the manager sees.
    std::shared_ptr<platform::ManualClock> clock;
    std::vector<std::string> traces;
};

// Names each region by its left edge in whole pixels, which is enough to tell the images apart and
// to check their order.
std::vector<std::string> regionsOf(const TextureData::TextureList& list) {
    std::vector<std::string> out;
    for (const auto& t : list) {
        out.push_back(std::to_string(static_cast<int>(t->region().x)));
    }
    return out;
}

} // namespace

TEST_F(TextureManagerTest, LoadsAnAtlasAndListsNumberedImagesInNumberOrder) {
    TextureManager::addAtlas("quads", "quads/quads", {"i"});
    EXPECT_TRUE(TextureManager::hasAddedAtlas("quads"));
    EXPECT_FALSE(TextureManager::hasLoadedAtlas("quads"));
    const auto answers = loadNow("quads");
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].ok());
    EXPECT_TRUE(TextureManager::hasLoadedAtlas("quads"));

    const auto list = TextureManager::getTextureList("quads", "i");
    ASSERT_TRUE(list);
    EXPECT_EQ(regionsOf(*list), (std::vector<std::string>{"0", "4"})); // i0 then i1
    EXPECT_EQ(TextureManager::getImageList("quads", "i"),
              TextureManager::getImageList("quads", "i"));
    // The last argument counts within the prefix list, so 1 is the second entry.
    EXPECT_EQ(TextureManager::getTextureByPrefixID("quads", "i", 1), (*list)[1]);
    EXPECT_EQ(TextureManager::getTextureByID("quads", 0), (*list)[0]);
    const auto flag = TextureManager::getTextureByName("quads", "flag");
    ASSERT_TRUE(flag);
    EXPECT_EQ(flag->width(), 8);
    // An unknown prefix, like an unknown atlas below, gives an empty result and not an exception.
    EXPECT_FALSE(TextureManager::getTextureList("quads", "x"));
    EXPECT_FALSE(TextureManager::getTextureByName("nothing", "flag"));
}

TEST_F(TextureManagerTest, ProbeFollowsSizeSuffixesAndTheSizeLimitAndPassesOverAtf) {
    struct Case {
        const char* filename;
        int maxAutoSized;
        std::string expected;
        double localScale;
        std::string skippedAtf;
    };
    // In the first pair, no limit finds the HALF file, while a QURT limit rules it out and falls
    // back to the name without a suffix. The ATF rows show the same start point: no limit notes
    // the FULL file as skipped, a HALF limit passes FULL by and notes the plain one. An empty
    // result means no usable texture, and the local scale then stays 1.
    const Case cases[] = {
        {"sized/sized", TextureManager::TEXTURE_SIZE_NONE, "HALF.png", 0.5, ""},
        {"sized/sized", TextureManager::TEXTURE_SIZE_QURT, ".png", 1, ""},
        {"atfpng/atfpng", TextureManager::TEXTURE_SIZE_NONE, ".png", 1, "atfpng/atfpngFULL.atf"},
        {"atfonly/atfonly", TextureManager::TEXTURE_SIZE_NONE, "", 1, "atfonly/atfonlyFULL.atf"},
        {"atfonly/atfonly", TextureManager::TEXTURE_SIZE_HALF, "", 1, "atfonly/atfonly.atf"},
        {"notexture/notexture", TextureManager::TEXTURE_SIZE_NONE, "", 1, ""},
    };
    for (const Case& c : cases) {
        // The limit is static and not an argument of probe, so it must be set before each case.
        TextureManager::maxAutoSizedTexture = c.maxAutoSized;
        // Built directly, without being registered, so the probe is tested with no load behind it.
        TextureData atlas("probe", c.filename);
        EXPECT_EQ(atlas.probe(c.filename), c.expected) << c.filename;
        EXPECT_EQ(atlas.localScale(), c.localScale) << c.filename;
        EXPECT_EQ(atlas.skippedAtf(), c.skippedAtf) << c.filename;
    }
}

TEST_F(TextureManagerTest, AnAtlasWithAnAtfAndAPngTextureLoadsThePng) {
    TextureManager::addAtlas("both", "atfpng/atfpng", {"i"});
    const auto answers = loadNow("both");
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].ok());
    const auto texture = TextureManager::getTextureByName("both", "i0");
    ASSERT_TRUE(texture);
    // A red pixel proves that the PNG was decoded, not just chosen.
    EXPECT_EQ(texture->root()->pixels().pixel(0, 0), 0xff0000ffu);
}

TEST_F(TextureManagerTest, HalfSizeTexturesKeepTheirSizeOnScreen) {
    TextureManager::scale = 2;
    TextureManager::addAtlas("sized", "sized/sized", {"i"}, 1.5);
    ASSERT_TRUE(loadNow("sized").at(0).ok());
    const auto texture = TextureManager::getTextureByName("sized", "i0");
    ASSERT_TRUE(texture);
    // Three factors multiply: 0.5 from the HALF file, 1.5 given to this atlas and 2 set for the
    // whole manager, 1.5 in all.
    EXPECT_DOUBLE_EQ(texture->root()->scale(), 0.5 * 1.5 * 2);
    // The pixel width is that of the texture itself and is not changed by the scale.
    EXPECT_EQ(texture->root()->pixelWidth(), 2);
}

TEST_F(TextureManagerTest, NumberedDescriptorsShareTheFirstProbe) {
    TextureManager::addAtlas("numbered", "numbered/numbered", {"i"});
    // This pointer is taken before the load and read again after it, so loading must fill the
    // registered object and not swap it for another.
    const TextureData* atlas = TextureManager::getAtlas("numbered");
    EXPECT_FALSE(atlas->isSingle());
    EXPECT_EQ(atlas->subAtlasCount(), 2u);
    ASSERT_TRUE(loadNow("numbered").at(0).ok());
    EXPECT_EQ(atlas->localScale(), 0.5);
    const auto list = TextureManager::getTextureList("numbered", "i");
    ASSERT_EQ(list->size(), 2u); // i0, i1; icon is in no list
    // Each numbered descriptor brings its own texture, yet the images of both end up in one list.
    EXPECT_NE((*list)[0]->root(), (*list)[1]->root());
    EXPECT_EQ((*list)[1]->root()->pixels().pixel(0, 0), 0x0000ffffu);
}

TEST_F(TextureManagerTest, FailedLoadsAnswerOnceWithAClearError) {
    // Registering succeeds for all four, whatever is wrong with their files; the errors come only
    // with the load.
    TextureManager::addAtlas("broken", "broken/broken");
    TextureManager::addAtlas("notexture", "notexture/notexture");
    TextureManager::addAtlas("nodescriptor", "nothing/nothing");
    TextureManager::addAtlas("atf", "atfonly/atfonly");
    struct Case {
        const char* name;
        std::string errorStart;
    };
    const Case cases[] = {
        {"broken", "Couldn't load texture"},
        {"notexture", "Atlas \"notexture\" has no texture file"},
        {"nodescriptor", "Atlas \"nodescriptor\" has no descriptor"},
        {"atf", "Atlas \"atf\" has only ATF textures, which this build cannot decode: "
                "atfonly/atfonlyFULL.atf"},
    };
    for (const Case& c : cases) {
        // Forces the answer to come later, so that the ATF case goes through the loop like the
        // others.
        const auto answers = loadNow(c.name, true);
        ASSERT_EQ(answers.size(), 1u) << c.name;
        ASSERT_EQ(answers[0].errors.size(), 1u) << c.name;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. The real message is printed when it fails.
        EXPECT_EQ(answers[0].errors[0].rfind(c.errorStart, 0), 0u) << answers[0].errors[0];
        EXPECT_FALSE(TextureManager::hasLoadedAtlas(c.name));
    }
    // An ATF file without forcedAsync answers within the call, as an ATF load would.
    int answers = 0;
    // Adds one only for a failed answer. No runDue follows, so the count of 1 shows that the
    // answer came inside this call.
    TextureManager::loadAtlas("atf", [&](const TextureLoadResult& r) { answers += !r.ok(); });
    EXPECT_EQ(answers, 1);
}

TEST_F(TextureManagerTest, UnloadReleasesAndAReloadAnswersAfterTheNewLoad) {
    TextureManager::addAtlas("quads", "quads/quads", {"i"});
    ASSERT_TRUE(loadNow("quads").at(0).ok());
    // Holding the root keeps the object alive past the unload, so it can still be asked whether it
    // was disposed.
    const auto texture = TextureManager::getTextureByName("quads", "i0")->root();
    int immediate = 0;
    // The atlas is already loaded, so the callback runs before this call returns.
    TextureManager::loadAtlas("quads", [&](const TextureLoadResult&) { ++immediate; });
    EXPECT_EQ(immediate, 1);

    TextureManager::unloadAtlas("quads");
    EXPECT_TRUE(texture->isDisposed());
    EXPECT_FALSE(TextureManager::getTextureByName("quads", "i0"));
    int later = 0;
    // Unloading kept the registration, so the atlas can be loaded again without being added. This
    // time the answer waits for the loop.
    TextureManager::loadAtlas("quads", [&](const TextureLoadResult&) { ++later; });
    TextureManager::loadAtlas("quads", [&](const TextureLoadResult&) { ++later; }); // joins
    EXPECT_EQ(later, 0);
    platform::Time::runDue();
    // One turn answers both callers, since the second joined the load already under way.
    EXPECT_EQ(later, 2);
    EXPECT_TRUE(TextureManager::hasLoadedAtlas("quads"));

    // Same name and file name: the first registration stays.
    TextureManager::addAtlas("quads", "quads/quads", {"x"}, 3);
    // The scale is still 1, not the 3 of the second call.
    EXPECT_EQ(TextureManager::getAtlas("quads")->scale, 1);
    // Goes further than unloading: the registration is removed as well.
    TextureManager::destroyAtlas("quads");
    EXPECT_FALSE(TextureManager::hasAddedAtlas("quads"));
}

TEST_F(TextureManagerTest, UnloadOrReplacementDuringALoadAnswersWithAnError) {
    TextureManager::addAtlas("quads", "quads/quads");
    std::vector<TextureLoadResult> answers;
    TextureManager::loadAtlas("quads", [&](const TextureLoadResult& r) { answers.push_back(r); });
    // The load is still waiting for the loop here. Its caller must hear of the unload as an error,
    // and only once, which the two turns below give time to show.
    TextureManager::unloadAtlas("quads");
    platform::Time::runDue();
    platform::Time::runDue();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].ok());
    EXPECT_FALSE(TextureManager::hasLoadedAtlas("quads"));

    // Replaced while loading: the waiting caller still gets its one answer.
    TextureManager::loadAtlas("quads", [&](const TextureLoadResult& r) { answers.push_back(r); });
    // The same name with another file name replaces the registration, unlike a repeat with the
    // same file name, and so ends the load in progress.
    TextureManager::addAtlas("quads", "sized/sized");
    platform::Time::runDue();
    platform::Time::runDue();
    // The vector still holds the answer from the unload, so two means one more.
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_FALSE(answers[1].ok());
}

TEST_F(TextureManagerTest, GapsInImageNumbersAreReported) {
    TextureManager::addAtlas("gappy", "gappy/gappy", {"i"});
    ASSERT_TRUE(loadNow("gappy").at(0).ok());
    // The gap leaves no hole in the list: i2 stands at index 1, so an index need not equal the
    // image number.
    ASSERT_EQ(TextureManager::getImageList("gappy", "i")->size(), 2u);
    // Looks for the two words in one trace line, without tying the test to the exact wording.
    const bool reported = std::any_of(traces.begin(), traces.end(), [](const std::string& t) {
        return t.find("gap") != std::string::npos && t.find("i2") != std::string::npos;
    });
    EXPECT_TRUE(reported);
    // i2 was trimmed: its image keeps the original 4x4 box, the pixels offset by (1, 1).
    const auto& image = *(*TextureManager::getImageList("gappy", "i"))[1];
    EXPECT_EQ(image.vertexPosition(0), (platform::Point{1, 1}));
    EXPECT_EQ(image.texture()->width(), 4);
}

TEST_F(TextureManagerTest, LoadBatchesCallBackExactlyOnce) {
    TextureManager::addAtlas("quads", "quads/quads");
    ASSERT_TRUE(loadNow("quads").at(0).ok());
    int early = 0;
    TextureManager::loadAtlasBatch({"quads"}, [&](const TextureLoadResult&) { ++early; });
    EXPECT_EQ(early, 1); // finished before the starting call returned
    EXPECT_EQ(TextureManager::batchCount(), 0u);

    TextureManager::addAtlas("sized", "sized/sized");
    TextureManager::addAtlas("numbered", "numbered/numbered");
    TextureManager::addAtlas("broken", "broken/broken");
    std::vector<TextureLoadResult> answers;
    // Mixes good atlases with a name that was never added and a file that fails to load, to show
    // that neither stops the batch.
    TextureManager::loadAtlasBatch({"sized", "unknown", "numbered", "broken"},
                                   [&](const TextureLoadResult& r) { answers.push_back(r); });
    platform::Time::runDue(); // "sized" decodes
    EXPECT_TRUE(TextureManager::hasLoadedAtlas("sized"));
    // The batch waits on the clock between atlases, and after 19 ms it is still running.
    clock->advance(19);
    platform::Time::runDue();
    EXPECT_EQ(TextureManager::batchCount(), 1u);
    // Gives the rest up to 120 ms more, in small moves with a turn after each, since the batch
    // goes on only from runDue.
    for (int turn = 0; turn < 12; ++turn) {
        clock->advance(10);
        platform::Time::runDue();
    }
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(TextureManager::hasLoadedAtlas("numbered"));
    // The errors of the whole batch are gathered into its single answer.
    EXPECT_EQ(answers[0].errors.size(), 2u); // the unknown name and the broken file
    EXPECT_EQ(TextureManager::batchCount(), 0u);
}

TEST_F(TextureManagerTest, AddBatchesRunInTimedSlicesAndCallBackOnce) {
    int added = 0;
    // The lists run in parallel: "a" takes "quads/quads", the prefix "i" and scale 1, while "b"
    // has no prefixes.
    TextureManager::addAtlasBatch({"a", "b"}, {"quads/quads", "sized/sized"}, {{"i"}, {}}, {1, 1},
                                  [&] { ++added; });
    EXPECT_EQ(added, 1); // the manual clock stands still: all fit in the first slice

    // Replaces the manual clock, as a slice can only run out if time passes while atlases are
    // being added.
    platform::Time::useClock(std::make_shared<SteppingClock>(4));
    const std::vector<std::string> names = {"n1", "n2", "n3", "n4", "n5"};
    TextureManager::addAtlasBatch(names, std::vector<std::string>(5, "quads/quads"),
                                  std::vector<std::vector<std::string>>(5),
                                  std::vector<double>(5, 1), [&] { ++added; });
    // Each read of the clock moves it 4 ms: two atlases fit in each 10 ms slice.
    EXPECT_TRUE(TextureManager::hasAddedAtlas("n2"));
    EXPECT_FALSE(TextureManager::hasAddedAtlas("n3"));
    // Three atlases are left, which at two a slice need two more slices, so ten turns are plenty.
    for (int turn = 0; turn < 10; ++turn) {
        platform::Time::runDue();
    }
    // One call from each batch; the turns left over after the last slice add none.
    EXPECT_EQ(added, 2);
    EXPECT_TRUE(TextureManager::hasAddedAtlas("n5"));
    // One name against no file names: lists of unequal length are refused with an exception.
    EXPECT_THROW(TextureManager::addAtlasBatch({"x"}, {}, {}, {}, [] {}), std::invalid_argument);
    EXPECT_THROW(TextureManager::loadAtlasBatch({}, {}), std::invalid_argument);
}
