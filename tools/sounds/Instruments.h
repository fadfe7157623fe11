#pragma once

#include "LoopBuffer.h"

#include <cstdint>

namespace tools::sounds {

enum class Wave { Sine, Square, Saw, Triangle };

// One synthesised note: a frequency glide from `from` to `to` Hz under an
// attack / exponential-decay envelope. Harmonic waves are built additively
// below the Nyquist limit, so even high notes stay clean.
struct Note {
    double start = 0.0;  // seconds
    double length = 0.1; // seconds, the envelope then releases for `release`
    double from = 440.0; // Hz
    double to = 440.0;   // Hz
    Wave wave = Wave::Sine;
    double gain = 0.5;
    double attack = 0.005; // seconds
    double release = 0.05; // seconds
    double decay = 0.0;    // per second, exponential fall while held
    double vibratoHz = 0.0;
    double vibratoDepth = 0.0; // fraction of the frequency
};

void playNote(LoopBuffer& buffer, const Note& note);

// Band-limited noise: white noise through a one-pole low pass (cutoff in Hz),
// under the same envelope shape as a note.
struct Noise {
    double start = 0.0;
    double length = 0.1;
    double cutoff = 4000.0;
    double cutoffEnd = -1.0; // < 0: fixed cutoff
    double gain = 0.5;
    double attack = 0.002;
    double release = 0.05;
    double decay = 0.0;
    std::uint32_t seed = 1;
};

void playNoise(LoopBuffer& buffer, const Noise& noise);

// Frequency of a MIDI note number (69 is A4).
double midi(double note);

} // namespace tools::sounds
