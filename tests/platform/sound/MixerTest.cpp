/*
 * Drives Mixer directly: each test starts voices on a mixer of 44,100 frames a second, renders a
 * few frames and checks single samples. The sounds are mostly constant, so a sample shows the gain
 * at that frame. Volume ramps, panning, resampling, clipping, bad numbers and the voice limit are
 * covered.
 */
#include "platform/sound/Mixer.h"

#include <cmath>

#include <gtest/gtest.h>

using platform::Mixer;
using platform::Sound;
using platform::SoundTransform;

namespace {

// One channel, so the number of samples is the number of frames.
std::shared_ptr<Sound> constant(float value, std::size_t frames, int rate = 44100) {
    return Sound::fromSamples(std::vector<float>(frames, value), 1, rate);
}

// The mix is interleaved stereo: frame i has its left sample at 2 * i and its right one at 2 * i +
// 1. Index 126 of 64 frames is thus the left side of the last.
std::vector<float> render(Mixer& mixer, std::size_t frames) {
    std::vector<float> out(2 * frames);
    mixer.render(out.data(), frames);
    return out;
}

TEST(MixerTest, VolumeChangesRampOverOneBlockInsteadOfStepping) {
    Mixer mixer(44100);
    auto voice = mixer.start(constant(1.0f, 44100), 0, 0, {1.0, 0.0});
    EXPECT_FLOAT_EQ(render(mixer, 64)[126], 1.0f);
    mixer.setTransform(*voice, {0.0, 0.0});
    const auto ramp = render(mixer, Mixer::RAMP_FRAMES + 8);
    for (std::size_t i = 1; i < Mixer::RAMP_FRAMES; ++i) {
        EXPECT_LT(ramp[2 * i], ramp[2 * (i - 1)]);
        // An even ramp falls by 1 / RAMP_FRAMES a frame; twice that is allowed, which still rules
        // out a jump.
        EXPECT_LT(ramp[2 * (i - 1)] - ramp[2 * i], 2.0f / Mixer::RAMP_FRAMES);
    }
    EXPECT_FLOAT_EQ(ramp[2 * (Mixer::RAMP_FRAMES + 4)], 0.0f);
}

TEST(MixerTest, ASoundEnteredMidwayRampsInAndOneFromItsStartDoesNot) {
    Mixer mixer(44100);
    mixer.start(constant(1.0f, 44100), 0, 0, {});
    EXPECT_FLOAT_EQ(render(mixer, 1)[0], 1.0f);
    Mixer other(44100);
    other.start(constant(1.0f, 44100), 500, 0, {});
    const auto ramp = render(other, Mixer::RAMP_FRAMES);
    // The gain climbs from one step on the first frame to full on the last of the block, so
    // entering midway makes no click.
    EXPECT_FLOAT_EQ(ramp[0], 1.0f / Mixer::RAMP_FRAMES);
    EXPECT_FLOAT_EQ(ramp[2 * Mixer::RAMP_FRAMES - 2], 1.0f);
}

TEST(MixerTest, PanSplitsTheVolumeBetweenSides) {
    struct Case {
        double pan;
        float left, right;
    };
    // Panning only lowers the side it moves away from: volume 0.5 at pan -0.5 keeps 0.5 on the
    // left and leaves 0.5 * 0.5 = 0.25 on the right.
    for (const Case c : {Case{0, 0.5f, 0.5f}, Case{1, 0, 0.5f}, Case{-0.5, 0.5f, 0.25f}}) {
        Mixer mixer(44100);
        mixer.start(constant(1.0f, 1000), 0, 0, {0.5, c.pan});
        const auto out = render(mixer, 10);
        EXPECT_FLOAT_EQ(out[18], c.left) << c.pan;
        EXPECT_FLOAT_EQ(out[19], c.right) << c.pan;
    }
}

TEST(MixerTest, ResamplesASoundOfAnotherRate) {
    Mixer mixer(44100);
    // 100 frames at half the mixer's rate last 200 output frames: 199 still sounds and 201 is
    // silent.
    auto voice = mixer.start(constant(0.5f, 100, 22050), 0, 0, {});
    const auto out = render(mixer, 300);
    EXPECT_FLOAT_EQ(out[2 * 199], 0.5f);
    EXPECT_FLOAT_EQ(out[2 * 201], 0.0f);
    EXPECT_TRUE(mixer.hasEnded(*voice));
}

TEST(MixerTest, NonsenseNumbersPlaySilentlyFromTheStart) {
    Mixer mixer(44100);
    const double nan = std::nan("");
    auto voice = mixer.start(constant(1.0f, 1000), nan, 0, {nan, nan});
    const auto out = render(mixer, 4);
    EXPECT_FLOAT_EQ(out[6], 0.0f);
    // A NaN position would fail this too, as it compares false with everything.
    EXPECT_GT(mixer.position(*voice), 0.0);
}

TEST(MixerTest, SamplesThatAreNotNumbersPlayAsSilenceBesideOtherVoices) {
    const float nan = std::nanf("");
    const float inf = INFINITY;
    // A stereo sound whose left side is damaged, mixed with a clean mono one.
    const auto damaged =
        Sound::fromSamples({nan, 0.25f, inf, 0.25f, nan, 0.25f, -inf, 0.25f}, 2, 44100);
    // Volume 0 is no cure by itself, because NaN or infinity times zero is NaN and would spoil the
    // sum with the other voice.
    for (const double volume : {1.0, 0.0}) {
        Mixer mixer(44100);
        mixer.start(damaged, 0, 0, {volume, 0});
        mixer.start(constant(0.5f, 1000), 0, 0, {});
        const auto out = render(mixer, 4);
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_FLOAT_EQ(out[2 * i], 0.5f) << "frame " << i << " at volume " << volume;
            EXPECT_FLOAT_EQ(out[2 * i + 1], 0.5f + 0.25f * static_cast<float>(volume)) << i;
        }
    }
}

TEST(MixerTest, SumsVoicesAndClipsTheMix) {
    Mixer mixer(44100);
    mixer.start(constant(0.75f, 1000), 0, 0, {});
    mixer.start(constant(0.75f, 1000), 0, 0, {});
    EXPECT_FLOAT_EQ(render(mixer, 4)[6], 1.0f);
    mixer.start(constant(-0.5f, 1000), 0, 0, {});
    // 0.75 + 0.75 - 0.5 = 1.0. Clipping after each voice would give 1.0 - 0.5, so the limit must
    // apply to the finished sum.
    EXPECT_FLOAT_EQ(render(mixer, 4)[6], 1.0f);
}

TEST(MixerTest, RefusesVoicesBeyondItsLimitUntilOneIsFree) {
    Mixer mixer(44100);
    auto sound = constant(0.1f, 44100);
    std::vector<Mixer::VoicePtr> voices;
    for (std::size_t i = 0; i < Mixer::MAX_VOICES; ++i) {
        voices.push_back(mixer.start(sound, 0, 0, {}));
        ASSERT_TRUE(voices.back());
    }
    // A full mixer returns an empty pointer and does not push out a running voice.
    EXPECT_FALSE(mixer.start(sound, 0, 0, {}));
    mixer.stop(*voices.front());
    render(mixer, Mixer::RAMP_FRAMES); // the stopped voice fades out, then frees its slot
    EXPECT_TRUE(mixer.start(sound, 0, 0, {}));
}

} // namespace
