/*
 * Makes test sounds without touching the disk: one function produces interleaved float samples,
 * the other encodes such samples and returns the whole sound file as bytes. The encoder gives
 * libsndfile callbacks that treat a byte vector and a position as a file.
 */
#pragma once

// Test helpers: sounds encoded in memory with libsndfile, and simple waveforms.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <vector>

#include <sndfile.h>

namespace soundtest {

/// A sine of `frames` frames at `hz`, amplitude 0.5, the same on every channel.
inline std::vector<float> sine(std::size_t frames, int channels, int rate, double hz = 440) {
    std::vector<float> samples;
    for (std::size_t i = 0; i < frames; ++i) {
        // At 440 Hz and a rate of 44000 a period is 100 frames, so frame 25 holds the peak, 0.5.
        const auto s = static_cast<float>(0.5 * std::sin(2 * M_PI * hz * double(i) / rate));
        // Interleaved: two channels give s0 s0 s1 s1, so the size is `frames` times `channels`.
        samples.insert(samples.end(), static_cast<std::size_t>(channels), s);
    }
    return samples;
}

/// `samples` encoded in the libsndfile format `format` (SF_FORMAT_WAV | ...).
inline std::vector<std::uint8_t> encode(const std::vector<float>& samples, int channels, int rate,
                                        int format) {
    struct Buffer {
        std::vector<std::uint8_t> bytes;
        sf_count_t position = 0;
    } buffer;
    SF_VIRTUAL_IO io{
        [](void* b) { return sf_count_t(static_cast<Buffer*>(b)->bytes.size()); },
        [](sf_count_t offset, int whence, void* b) {
            auto& buf = *static_cast<Buffer*>(b);
            // With 100 bytes held, SEEK_END and an offset of -4 give position 96.
            const sf_count_t base = whence == SEEK_CUR   ? buf.position
                                    : whence == SEEK_END ? sf_count_t(buf.bytes.size())
                                                         : 0;
            buf.position = base + offset;
            return buf.position;
        },
        [](void* out, sf_count_t count, void* b) {
            auto& buf = *static_cast<Buffer*>(b);
            // Cut to what is left: at position 90 of 100, a request for 16 bytes yields 10, and
            // one at or past the end yields 0.
            const sf_count_t n = std::max<sf_count_t>(
                0, std::min<sf_count_t>(count, sf_count_t(buf.bytes.size()) - buf.position));
            std::memcpy(out, buf.bytes.data() + buf.position, std::size_t(n));
            buf.position += n;
            return n;
        },
        [](const void* in, sf_count_t count, void* b) {
            auto& buf = *static_cast<Buffer*>(b);
            // Grows only when a write passes the end, so going back to rewrite a header keeps the
            // data after it.
            if (buf.bytes.size() < std::size_t(buf.position + count)) {
                buf.bytes.resize(std::size_t(buf.position + count));
            }
            std::memcpy(buf.bytes.data() + buf.position, in, std::size_t(count));
            buf.position += count;
            return count;
        },
        [](void* b) {
            return static_cast<Buffer*>(b)->position;
        }};
    SF_INFO info{};
    info.channels = channels;
    info.samplerate = rate;
    info.format = format;
    SNDFILE* file = sf_open_virtual(&io, SFM_WRITE, &info, &buffer);
    if (!file) {
        throw std::runtime_error(sf_strerror(nullptr));
    }
    // The count is in frames: 2000 stereo samples are 1000 frames.
    sf_writef_float(file, samples.data(), sf_count_t(samples.size()) / channels);
    // Closing finishes the file, so the bytes are taken only afterwards.
    sf_close(file);
    return buffer.bytes;
}

} // namespace soundtest
