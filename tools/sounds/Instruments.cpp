/*
 * Renders tones and filtered noise sample by sample and adds them into a LoopBuffer. playNote and
 * playNoise share one scheme: place the start frame, run for length plus release, and scale each
 * sample by gain and by the common envelope. Tones take their shape from waveSample, noise from a
 * seeded generator behind a low-pass filter.
 */
#include "Instruments.h"

#include <cmath>
#include <numbers>

namespace tools::sounds {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Rises linearly over the attack, decays exponentially up to length, then fades linearly over the
// release. With attack 0.1, decay 0, length 1 and release 0.5, the level is 0.5 at t = 0.05, 1 at
// t = 1 and 0.5 at t = 1.25.
double envelope(double t, double length, double attack, double release, double decay) {
    if (t < 0.0) {
        return 0.0;
    }
    double level = attack > 0.0 && t < attack ? t / attack : 1.0;
    level *= std::exp(-decay * std::min(t, length));
    if (t > length) {
        if (release <= 0.0) {
            return 0.0;
        }
        const double r = (t - length) / release;
        level *= r >= 1.0 ? 0.0 : 1.0 - r;
    }
    return level;
}

double waveSample(Wave wave, double phase, double frequency) {
    // Counts the harmonics that fit below half the sample rate, since higher ones would alias. At
    // a rate of 44100, a 3000 Hz tone gives 7, so a square sums harmonics 1, 3, 5 and 7. The
    // fundamental is kept in any case.
    const int limit = std::max(1, static_cast<int>(LoopBuffer::kRate / 2.0 / frequency));
    switch (wave) {
    case Wave::Sine:
        return std::sin(phase);
    case Wave::Square: {
        double sum = 0.0;
        for (int k = 1; k <= std::min(limit, 15); k += 2) {
            sum += std::sin(phase * k) / k;
        }
        return sum * 4.0 / std::numbers::pi * 0.7;
    }
    case Wave::Saw: {
        double sum = 0.0;
        for (int k = 1; k <= std::min(limit, 12); ++k) {
            sum += std::sin(phase * k) / k;
        }
        return sum * 0.55;
    }
    case Wave::Triangle: {
        double sum = 0.0;
        double sign = 1.0;
        for (int k = 1; k <= std::min(limit, 9); k += 2) {
            sum += sign * std::sin(phase * k) / (k * k);
            sign = -sign;
        }
        return sum * 8.0 / (std::numbers::pi * std::numbers::pi);
    }
    }
    return 0.0;
}

} // namespace

double midi(double note) {
    // Note 69 is 440 Hz and 12 steps double it, so 81 gives 880; fractions give pitches in
    // between.
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

void playNote(LoopBuffer& buffer, const Note& note) {
    const double total = note.length + note.release;
    const int first = buffer.frameOf(note.start);
    const int count = static_cast<int>(total * LoopBuffer::kRate);
    double phase = 0.0;
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / LoopBuffer::kRate;
        const double glide = note.length > 0.0 ? std::min(1.0, t / note.length) : 1.0;
        // The glide is even in pitch, not in hertz: from 220 to 880, the halfway point is 440. The
        // end pitch is held during the release. Both frequencies need to be positive for the ratio
        // to work.
        double frequency = note.from * std::pow(note.to / note.from, glide);
        if (note.vibratoHz > 0.0) {
            frequency *= 1.0 + note.vibratoDepth * std::sin(kTwoPi * note.vibratoHz * t);
        }
        // Phase is accumulated step by step, so a changing frequency bends the wave without jumps.
        phase += kTwoPi * frequency / LoopBuffer::kRate;
        const double level = envelope(t, note.length, note.attack, note.release, note.decay);
        buffer.add(first + i,
                   static_cast<float>(note.gain * level * waveSample(note.wave, phase, frequency)));
    }
}

void playNoise(LoopBuffer& buffer, const Noise& noise) {
    const double total = noise.length + noise.release;
    const int first = buffer.frameOf(noise.start);
    const int count = static_cast<int>(total * LoopBuffer::kRate);
    // The sequence depends on the seed alone, so equal seeds repeat the same noise; the unsigned
    // arithmetic wraps by design.
    std::uint32_t state = noise.seed * 2654435761u + 1u;
    double filtered = 0.0;
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / LoopBuffer::kRate;
        double cutoff = noise.cutoff;
        if (noise.cutoffEnd > 0.0 && noise.length > 0.0) {
            // Sweeps the cutoff by ratio: from 4000 to 1000, it is 2000 halfway. An end value of 0
            // keeps it constant.
            cutoff *= std::pow(noise.cutoffEnd / noise.cutoff, std::min(1.0, t / noise.length));
        }
        const double k = 1.0 - std::exp(-kTwoPi * cutoff / LoopBuffer::kRate);
        state = state * 1664525u + 1013904223u;
        // The upper 24 bits are scaled to the range from -1 up to, but not including, 1.
        const double white =
            static_cast<double>(state >> 8) / static_cast<double>(1u << 24) * 2.0 - 1.0;
        // A one-pole low-pass: the value moves by the share k towards the new sample, so a lower
        // cutoff gives a smaller k and duller noise.
        filtered += k * (white - filtered);
        const double level = envelope(t, noise.length, noise.attack, noise.release, noise.decay);
        buffer.add(first + i, static_cast<float>(noise.gain * level * filtered));
    }
}

} // namespace tools::sounds
