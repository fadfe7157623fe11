#pragma once

#include "platform/sound/SoundTransform.h"

#include <climits>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace platform {

class ByteArray;
class PlayingSound;

/// Raised when sound bytes cannot be decoded (unknown format, damaged, too long).
class SoundDecodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A decoded sound: interleaved float samples, mono or stereo, at their own rate.
///
/// Immutable once made, so one sound can play on many voices at once and be
/// shared freely; `play` starts it on the current output of SoundSystem.
class Sound : public std::enable_shared_from_this<Sound> {
public:
    /// A loop count that repeats until the sound is stopped.
    static constexpr int LOOP_FOREVER = INT_MAX;
    /// Longest sound accepted, in samples over all channels (about 6 minutes of 44.1 kHz stereo).
    static constexpr std::size_t MAX_SAMPLES = std::size_t{32} << 20;

    /// Decodes WAV, OGG/Vorbis or MP3 bytes; the format is read from the bytes themselves.
    /// Throws SoundDecodeError for anything it cannot decode.
    static std::shared_ptr<Sound> decode(const std::uint8_t* bytes, std::size_t count);
    static std::shared_ptr<Sound> decode(const ByteArray& bytes);

    /// A sound made from samples, interleaved when stereo. Throws std::invalid_argument
    /// for a channel count other than 1 or 2, a rate outside 1 Hz to 384 kHz, or a
    /// sample count that is not a whole number of frames.
    static std::shared_ptr<Sound> fromSamples(std::vector<float> samples, int channels,
                                              int sampleRate);

    int channels() const { return _channels; }
    int sampleRate() const { return _sampleRate; }
    std::size_t frames() const { return _samples.size() / static_cast<std::size_t>(_channels); }
    /// Length in milliseconds.
    double length() const { return 1000.0 * static_cast<double>(frames()) / _sampleRate; }
    const std::vector<float>& samples() const { return _samples; }

    /// Plays from `startMs` to the end, then `loops` more times from `startMs` again.
    /// Returns the playing sound, or null when no voice is free.
    std::shared_ptr<PlayingSound> play(double startMs = 0, int loops = 0,
                                       SoundTransform transform = {}) const;

private:
    struct Token {};

public:
    Sound(Token, std::vector<float> samples, int channels, int sampleRate);

private:
    std::vector<float> _samples;
    int _channels;
    int _sampleRate;
};

using SoundPtr = std::shared_ptr<const Sound>;

/// An embedded sound: each call makes the sound object of the class. Sounds are
/// immutable, so an implementation may hand out one shared object every time.
using SoundClass = std::function<SoundPtr()>;

} // namespace platform
