#pragma once

#include <cstddef>
#include <vector>

namespace tools::sounds {

// A mono sample buffer that sounds are mixed into. A looping buffer wraps
// writes past its end round to the start, so the tails of the last notes ring
// on into the first bar and the loop joins without a click.
class LoopBuffer {
public:
    static constexpr int kRate = 44100;

    LoopBuffer(double seconds, bool looping);

    void add(std::ptrdiff_t index, float value);
    std::size_t size() const { return _samples.size(); }
    int frameOf(double seconds) const { return static_cast<int>(seconds * kRate + 0.5); }

    // Scales the whole buffer so that its loudest sample reaches peak, and
    // fades a one-shot sound's very end so it stops at silence.
    void normalise(float peak);
    const std::vector<float>& samples() const { return _samples; }

private:
    std::vector<float> _samples;
    bool _looping;
};

} // namespace tools::sounds
