/*
 * Rounds a duration to a whole number of samples, sums values into them, then scales the finished
 * mix.
 */
#include "LoopBuffer.h"

#include <algorithm>
#include <cmath>

namespace tools::sounds {

LoopBuffer::LoopBuffer(double seconds, bool looping)
    : _samples(static_cast<std::size_t>(seconds * kRate + 0.5), 0.0f), _looping(looping) {}

void LoopBuffer::add(std::ptrdiff_t index, float value) {
    const auto length = static_cast<std::ptrdiff_t>(_samples.size());
    if (length == 0) {
        return;
    }
    if (_looping) {
        // The second modulo brings negative indices into range: with length 10, index -1 gives 9.
        index = ((index % length) + length) % length;
    } else if (index < 0 || index >= length) {
        return;
    }
    _samples[static_cast<std::size_t>(index)] += value;
}

void LoopBuffer::normalise(float peak) {
    float loudest = 0.0f;
    for (float s : _samples) {
        loudest = std::max(loudest, std::fabs(s));
    }
    if (loudest > 0.0f) {
        const float gain = peak / loudest;
        for (float& s : _samples) {
            s *= gain;
        }
    }
    if (!_looping) {
        // Covers the last 441 samples, or all of a shorter buffer; i counts back from the end, so
        // the final sample is multiplied by 0.
        const std::size_t fade = std::min<std::size_t>(_samples.size(), kRate / 100);
        for (std::size_t i = 0; i < fade; ++i) {
            _samples[_samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
        }
    }
}

} // namespace tools::sounds
