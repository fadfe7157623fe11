/*
 * Tests how sounds are decoded from asset bytes, through AssetManager and on an asset source
 * directly. A small source that answers from its special cache takes the place of files, so sound
 * bytes are made in memory and stored under an id. Trace lines are collected because they are what
 * tells an undecodable sound from a missing one: both load as none.
 */
#include "framework/assets/AssetManager.h"
#include "platform/trace/Trace.h"
#include "support/SoundBytes.h"

#include <gtest/gtest.h>

using framework::AbstractAssetSource;
using framework::AssetManager;

namespace {

class CacheOnlySource : public AbstractAssetSource {
public:
    Bytes getByteArray(std::string_view id) const override { return cachedBytes(id); }
};

class AssetSoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Trace::setSink([this](std::string_view line) { traces.emplace_back(line); });
    }
    void TearDown() override {
        // Drops the installed source, which the manager would otherwise carry into the next test.
        AssetManager::reset();
        platform::Trace::reset();
    }
    void install(AbstractAssetSource::Cache cache) {
        auto source = std::make_shared<CacheOnlySource>();
        source->setSpecialCache(std::move(cache));
        AssetManager::setAssetSource(source);
    }
    static AbstractAssetSource::Bytes bytes(std::vector<std::uint8_t> content) {
        return std::make_shared<platform::ByteArray>(std::move(content));
    }
    std::vector<std::string> traces;
};

TEST_F(AssetSoundTest, AWavAssetIsDecodedNotTakenWholeAsSamples) {
    // These values are exact in 32-bit floats, so they can be compared for equality after the
    // round trip.
    const std::vector<float> samples = {0.25f, -0.25f, 0.5f, -0.5f};
    install({{"sounds/blip.wav",
              bytes(soundtest::encode(samples, 1, 8000, SF_FORMAT_WAV | SF_FORMAT_FLOAT))}});
    const auto sound = AssetManager::loadSound("sounds/blip.wav");
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->samples(), samples) << "the header is not part of the sound";
    EXPECT_EQ(sound->sampleRate(), 8000);
}

TEST_F(AssetSoundTest, MissingOrUndecodableSoundsAreNone) {
    // These 64 bytes are present but are no audio, so they get past the missing check and fail in
    // the decoder, which leaves one trace line naming the id.
    install({{"sounds/noise.ogg", bytes(std::vector<std::uint8_t>(64, 7))}});
    EXPECT_FALSE(AssetManager::loadSound("sounds/missing.ogg"));
    EXPECT_TRUE(traces.empty()) << "a missing asset is no error";
    EXPECT_FALSE(AssetManager::loadSound("sounds/noise.ogg"));
    ASSERT_EQ(traces.size(), 1u);
    EXPECT_NE(traces[0].find("sounds/noise.ogg"), std::string::npos);
}

TEST_F(AssetSoundTest, ASoundListLoadsEveryNameOnce) {
    const auto ogg =
        soundtest::encode(soundtest::sine(800, 1, 8000), 1, 8000, SF_FORMAT_OGG | SF_FORMAT_VORBIS);
    auto source = std::make_shared<CacheOnlySource>();
    source->setSpecialCache({{"a.ogg", bytes(ogg)}});
    // The map is returned directly, without a callback. A sound that is missing keeps its name
    // with an empty value.
    const auto sounds = source->loadSoundList({{"first", "a.ogg"}, {"second", "b.ogg"}});
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_TRUE(sounds.at("first"));
    EXPECT_FALSE(sounds.at("second"));
}

} // namespace
