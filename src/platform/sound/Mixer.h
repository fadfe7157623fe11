#pragma once

#include "platform/sound/Sound.h"
#include "platform/sound/SoundTransform.h"

#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

namespace platform {

/// Mixes up to MAX_VOICES sounds into interleaved stereo float frames.
///
/// `render` runs on the output's thread (SDL's audio callback, or the game
/// thread for the null output); everything else runs on the game thread. One
/// mutex guards all voice state, and `render` never allocates or frees, so the
/// audio thread holds it only for the arithmetic. Gain changes are ramped over
/// RAMP_FRAMES, so volume changes and stops make no clicks. A sound whose rate
/// differs from the output's is resampled linearly.
class Mixer {
public:
    static constexpr std::size_t MAX_VOICES = 64;
    static constexpr std::size_t RAMP_FRAMES = 256;

    /// One sound being played; opaque outside the mixer.
    class Voice;
    using VoicePtr = std::shared_ptr<Voice>;

    explicit Mixer(int sampleRate);

    int sampleRate() const { return _sampleRate; }

    /// Starts `sound` at `startMs` with `loops` repeats (Sound::LOOP_FOREVER for
    /// endless); null when every voice is busy.
    VoicePtr start(SoundPtr sound, double startMs, int loops, SoundTransform transform);
    void stop(Voice& voice);
    void setTransform(Voice& voice, SoundTransform transform);

    /// Position within the sound in milliseconds; frozen once stopped or ended.
    double position(const Voice& voice) const;
    /// Peak levels of the voice over the last frames mixed, after its gain.
    float leftPeak(const Voice& voice) const;
    float rightPeak(const Voice& voice) const;
    /// Whether the voice played to its end (a stopped voice never ends).
    bool hasEnded(const Voice& voice) const;

    /// Writes `frames` stereo frames of the mix to `out`.
    void render(float* out, std::size_t frames);

    /// Moves every voice on by `frames` without mixing: what a silent output
    /// does across a long stretch of time.
    void skip(std::size_t frames);

private:
    void renderChunk(Voice& voice, float* out, std::size_t frames) const;
    void dropFinished();

    const int _sampleRate;
    mutable std::mutex _mutex;
    std::vector<VoicePtr> _voices;
};

} // namespace platform
