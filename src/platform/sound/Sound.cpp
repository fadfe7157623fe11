/*
 * Turns encoded bytes or raw samples into immutable sounds and hands them to SoundSystem to play.
 * Decoding runs libsndfile over a MemoryFile, checks the header, then gathers the frames in chunks
 * as mono or stereo floats. The input bytes are needed only during the call, as the sound owns its
 * samples.
 */
#include "platform/sound/Sound.h"

#include "platform/bytes/ByteArray.h"
#include "platform/sound/SoundSystem.h"

#include <algorithm>
#include <cstring>
#include <string>

#include <sndfile.h>

namespace platform {
namespace {

// Zero must stay out of range, as lengths and positions are divided by the rate.
constexpr int MIN_RATE = 1;
constexpr int MAX_RATE = 384000;

/// Read-only libsndfile I/O over bytes in memory.
struct MemoryFile {
    const std::uint8_t* bytes;
    sf_count_t size;
    sf_count_t position = 0;

    static sf_count_t length(void* self) { return static_cast<MemoryFile*>(self)->size; }
    static sf_count_t tell(void* self) { return static_cast<MemoryFile*>(self)->position; }

    static sf_count_t seek(sf_count_t offset, int whence, void* self) {
        auto& file = *static_cast<MemoryFile*>(self);
        const sf_count_t base = whence == SEEK_CUR   ? file.position
                                : whence == SEEK_END ? file.size
                                                     : 0;
        const sf_count_t target = base + offset;
        // Seeking exactly to the end is allowed. A refused seek leaves the position alone, so it
        // stays within 0 to `size`, which `read` relies on.
        if (target < 0 || target > file.size) {
            return -1;
        }
        file.position = target;
        return target;
    }

    static sf_count_t read(void* out, sf_count_t count, void* self) {
        auto& file = *static_cast<MemoryFile*>(self);
        // Cuts the request to what is left: at position 90 of 100, a request for 4096 gives 10
        // bytes, and the next gives 0, the end of the file.
        const sf_count_t n = std::clamp<sf_count_t>(file.size - file.position, 0, count);
        if (n > 0) {
            std::memcpy(out, file.bytes + file.position, static_cast<std::size_t>(n));
        }
        file.position += n;
        return n;
    }

    // Only fills the slot in the I/O table; the file is opened for reading.
    static sf_count_t write(const void*, sf_count_t, void*) { return 0; }
};

SoundDecodeError decodeError(const std::string& why) {
    return SoundDecodeError("Couldn't decode sound: " + why);
}

/// Reads every frame, keeping the first two channels of a file that has more.
std::vector<float> readFrames(SNDFILE* file, int fileChannels) {
    const int kept = std::min(fileChannels, 2);
    constexpr sf_count_t CHUNK = 4096;
    std::vector<float> chunk(static_cast<std::size_t>(CHUNK * fileChannels));
    std::vector<float> samples;
    for (;;) {
        const sf_count_t got = sf_readf_float(file, chunk.data(), CHUNK);
        if (got <= 0) {
            break;
        }
        // Checked before appending, and on kept samples only, so a six-channel file may have as
        // many frames as a stereo one.
        if (samples.size() + static_cast<std::size_t>(got * kept) > Sound::MAX_SAMPLES) {
            throw decodeError("longer than the longest sound accepted");
        }
        for (sf_count_t frame = 0; frame < got; ++frame) {
            const float* in = chunk.data() + frame * fileChannels;
            samples.insert(samples.end(), in, in + kept);
        }
    }
    // A failed read ends the loop just as the end of the file does; asking here makes a damaged
    // file throw instead of yielding a shortened sound.
    if (sf_error(file) != SF_ERR_NO_ERROR) {
        throw decodeError(sf_strerror(file));
    }
    return samples;
}

} // namespace

Sound::Sound(Token, std::vector<float> samples, int channels, int sampleRate)
    : _samples(std::move(samples)), _channels(channels), _sampleRate(sampleRate) {}

std::shared_ptr<Sound> Sound::decode(const std::uint8_t* bytes, std::size_t count) {
    // Declared before `file` so that it is destroyed after it: libsndfile holds a pointer to it
    // until sf_close.
    MemoryFile memory{bytes, static_cast<sf_count_t>(count)};
    SF_VIRTUAL_IO io{&MemoryFile::length, &MemoryFile::seek, &MemoryFile::read, &MemoryFile::write,
                     &MemoryFile::tell};
    SF_INFO info{};
    std::unique_ptr<SNDFILE, decltype(&sf_close)> file(
        sf_open_virtual(&io, SFM_READ, &info, &memory), &sf_close);
    if (!file) {
        // With no handle to ask, a null argument gets the reason the last open failed.
        throw decodeError(sf_strerror(nullptr));
    }
    if (info.channels < 1 || info.samplerate < MIN_RATE || info.samplerate > MAX_RATE) {
        throw decodeError("unsupported channel count or sample rate");
    }
    auto samples = readFrames(file.get(), info.channels);
    return std::make_shared<Sound>(Token{}, std::move(samples), std::min(info.channels, 2),
                                   info.samplerate);
}

std::shared_ptr<Sound> Sound::decode(const ByteArray& bytes) {
    return decode(bytes.data().data(), bytes.length());
}

std::shared_ptr<Sound> Sound::fromSamples(std::vector<float> samples, int channels,
                                          int sampleRate) {
    // The channel tests come first, so the remainder is never taken by zero. Five stereo samples
    // are refused; an empty list passes and makes a sound of no frames.
    if (channels < 1 || channels > 2 || sampleRate < MIN_RATE || sampleRate > MAX_RATE ||
        samples.size() % static_cast<std::size_t>(channels) != 0) {
        throw std::invalid_argument("Sound samples need 1 or 2 channels, whole frames and a "
                                    "rate of 1 Hz to 384 kHz");
    }
    return std::make_shared<Sound>(Token{}, std::move(samples), channels, sampleRate);
}

std::shared_ptr<PlayingSound> Sound::play(double startMs, int loops,
                                          SoundTransform transform) const {
    // Needs a shared_ptr to own this sound already, which both factories ensure; the voice then
    // shares that ownership while it plays.
    return SoundSystem::play(shared_from_this(), startMs, loops, transform);
}

} // namespace platform
