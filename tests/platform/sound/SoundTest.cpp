/*
 * Builds sounds in memory and checks what Sound makes of them, so no sound files are needed. A
 * sine is encoded to each format, decoded again and compared by shape and peak, while the other
 * tests feed in unusable bytes and sample lists that do not fit their layout.
 */
#include "platform/sound/Sound.h"

#include "platform/bytes/ByteArray.h"
#include "support/SoundBytes.h"

#include <gtest/gtest.h>

using platform::Sound;
using platform::SoundDecodeError;

namespace {

struct EncodedCase {
    const char* name;
    int format;
    int channels;
    int rate;
    std::size_t frameSlack; // lossy codecs pad or trim a little
};

// GoogleTest finds this by argument-dependent lookup and shows the case name in failures.
void PrintTo(const EncodedCase& c, std::ostream* out) {
    *out << c.name;
}

class SoundDecodeTest : public ::testing::TestWithParam<EncodedCase> {};

TEST_P(SoundDecodeTest, DecodesChannelsRateAndLength) {
    const auto& c = GetParam();
    const std::size_t frames = 4410;
    const auto bytes = soundtest::encode(soundtest::sine(frames, c.channels, c.rate), c.channels,
                                         c.rate, c.format);
    const auto sound = Sound::decode(platform::ByteArray(bytes));
    EXPECT_EQ(sound->channels(), c.channels);
    EXPECT_EQ(sound->sampleRate(), c.rate);
    // Both counts become double first: 4400 - 4410 in an unsigned type would wrap to a huge
    // number.
    EXPECT_NEAR(double(sound->frames()), double(frames), double(c.frameSlack));
    float peak = 0;
    for (float s : sound->samples()) {
        peak = std::max(peak, std::abs(s));
    }
    // Accepts a peak from 0.4 to 0.6, room for lossy codecs.
    EXPECT_NEAR(peak, 0.5, 0.1);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, SoundDecodeTest,
    ::testing::Values(EncodedCase{"wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2, 22050, 0},
                      EncodedCase{"ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 1, 44100, 0},
                      EncodedCase{"mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 1, 44100,
                                  2400}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SoundTest, UndecodableBytesRaiseAClearError) {
    const auto wav =
        soundtest::encode(soundtest::sine(100, 1, 8000), 1, 8000, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    // No bytes, bytes without a header, and a WAV cut off before its format fields.
    const std::vector<std::vector<std::uint8_t>> bad = {
        {},
        std::vector<std::uint8_t>(300, 0x5a),
        std::vector<std::uint8_t>(wav.begin(), wav.begin() + 20),
    };
    for (const auto& bytes : bad) {
        try {
            Sound::decode(bytes.data(), bytes.size());
            ADD_FAILURE() << "decoded " << bytes.size() << " bad bytes";
        } catch (const SoundDecodeError& error) {
            EXPECT_NE(std::string(error.what()).find("Couldn't decode sound"), std::string::npos);
        }
    }
}

TEST(SoundTest, SamplesMakeASoundOfWholeFrames) {
    const auto sound = Sound::fromSamples({0.1f, 0.2f, 0.3f, 0.4f}, 2, 8000);
    EXPECT_EQ(sound->frames(), 2u);
    // 2 frames / 8000 Hz is 0.00025 s, so the length is in milliseconds.
    EXPECT_DOUBLE_EQ(sound->length(), 0.25);
    EXPECT_THROW(Sound::fromSamples({0.1f, 0.2f, 0.3f}, 2, 8000), std::invalid_argument);
    EXPECT_THROW(Sound::fromSamples({0.1f}, 3, 8000), std::invalid_argument);
    // One sample fills one mono frame, leaving the zero rate as the reason to throw.
    EXPECT_THROW(Sound::fromSamples({0.1f}, 1, 0), std::invalid_argument);
}

} // namespace
