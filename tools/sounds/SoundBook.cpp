/*
 * Builds each sound by mixing notes and noise bursts into a buffer of its own, then scales them
 * all to one common peak. Layers simply add up, so their order within a sound does not matter and
 * a gain only sets the balance between layers of the same sound. In a one-shot, start plus length
 * plus release has to stay within the buffer, because later samples are dropped; the two music
 * loops let their last tails run over the end on purpose. Noise and random choices use fixed
 * seeds, so they repeat on every run.
 */
#include "SoundBook.h"

#include "Instruments.h"

#include <array>
#include <cstdint>

namespace tools::sounds {

namespace {

LoopBuffer pickUp() {
    LoopBuffer b(0.22, false);
    // The longer layer is over at 0.12 + 0.08 = 0.20 s, just ahead of the 10 ms fade that
    // normalise puts on the end of the 0.22 s buffer.
    playNote(b, {.length = 0.12,
                 .from = 330,
                 .to = 780,
                 .wave = Wave::Triangle,
                 .gain = 0.6,
                 .release = 0.08});
    playNote(b,
             {.start = 0.03, .length = 0.1, .from = 660, .to = 1400, .gain = 0.2, .release = 0.06});
    return b;
}

// One second, every component a whole number of periods long, so it repeats
// seamlessly while a marcher is carried.
LoopBuffer carried() {
    // The length is tied to the frequencies: 220 and 330 tone cycles and 6 and 4 vibrato cycles
    // all fit into 1.0 s. At 0.9 s the first vibrato would stop after 5.4 cycles and the seam
    // would jump. Attack and release are zero because a ramp at either end would be heard as a dip
    // on each repeat.
    LoopBuffer b(1.0, true);
    playNote(b, {.length = 1.0,
                 .from = 220,
                 .to = 220,
                 .wave = Wave::Triangle,
                 .gain = 0.4,
                 .attack = 0.0,
                 .release = 0.0,
                 .vibratoHz = 6,
                 .vibratoDepth = 0.03});
    playNote(b, {.length = 1.0,
                 .from = 330,
                 .to = 330,
                 .gain = 0.2,
                 .attack = 0.0,
                 .release = 0.0,
                 .vibratoHz = 4,
                 .vibratoDepth = 0.02});
    return b;
}

LoopBuffer putDown() {
    LoopBuffer b(0.25, false);
    playNote(b, {.length = 0.1,
                 .from = 700,
                 .to = 260,
                 .wave = Wave::Triangle,
                 .gain = 0.5,
                 .release = 0.06});
    // The low thump enters at 0.08 s, before the falling glide starts its release at 0.1 s, so the
    // two run together without a gap.
    playNote(b, {.start = 0.08,
                 .length = 0.05,
                 .from = 120,
                 .to = 60,
                 .gain = 0.8,
                 .release = 0.08,
                 .decay = 20});
    return b;
}

LoopBuffer fallOver() {
    LoopBuffer b(0.6, false);
    playNote(b, {.length = 0.35,
                 .from = 900,
                 .to = 180,
                 .wave = Wave::Sine,
                 .gain = 0.45,
                 .release = 0.05,
                 .vibratoHz = 12,
                 .vibratoDepth = 0.02});
    // The impact is a low note and a noise burst sharing the start 0.36 s, just after the glide's
    // held part ends at 0.35 s. Move both together. The burst lasts longest, to 0.36 + 0.12 + 0.1
    // = 0.58 s of the 0.6 s buffer.
    playNote(b, {.start = 0.36,
                 .length = 0.1,
                 .from = 110,
                 .to = 45,
                 .gain = 0.9,
                 .release = 0.1,
                 .decay = 15});
    playNoise(b, {.start = 0.36,
                  .length = 0.12,
                  .cutoff = 900,
                  .gain = 0.6,
                  .release = 0.1,
                  .decay = 20,
                  .seed = 4});
    return b;
}

LoopBuffer getBackUp() {
    LoopBuffer b(0.5, false);
    // MIDI numbers of a rising C major arpeggio. They are doubles because each note glides up by
    // 0.3 of a semitone.
    const std::array<double, 4> steps{60, 64, 67, 72};
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // Notes start 0.07 s apart but are held for 0.08 s, so each overlaps the next. The last
        // one ends at 0.21 + 0.08 + 0.06 = 0.35 s.
        playNote(b, {.start = 0.07 * static_cast<double>(i),
                     .length = 0.08,
                     .from = midi(steps[i]),
                     .to = midi(steps[i] + 0.3),
                     .wave = Wave::Square,
                     .gain = 0.25,
                     .release = 0.06});
    }
    return b;
}

LoopBuffer bonusEarned() {
    LoopBuffer b(1.1, false);
    const std::array<double, 6> steps{79, 84, 88, 91, 96, 100};
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const double start = 0.06 * static_cast<double>(i);
        // The long release lets the earlier notes ring on under the later ones, building up a
        // chord. The sixth starts at 0.30 s and is gone by 0.85 s, which the 1.1 s buffer has to
        // hold.
        playNote(b, {.start = start,
                     .length = 0.05,
                     .from = midi(steps[i]),
                     .to = midi(steps[i]),
                     .gain = 0.35,
                     .attack = 0.002,
                     .release = 0.5,
                     .decay = 3});
        // A quiet overtone at a ratio that is not a whole number lies outside the harmonic series,
        // which makes the note sound like struck metal. It releases in 0.2 s against 0.5 s, so the
        // brightness goes first.
        playNote(b, {.start = start,
                     .length = 0.05,
                     .from = midi(steps[i]) * 2.76,
                     .to = midi(steps[i]) * 2.76,
                     .gain = 0.08,
                     .attack = 0.002,
                     .release = 0.2});
    }
    return b;
}

LoopBuffer menuClick() {
    LoopBuffer b(0.08, false);
    playNote(b, {.length = 0.015,
                 .from = 1500,
                 .to = 1100,
                 .wave = Wave::Triangle,
                 .gain = 0.6,
                 .attack = 0.001,
                 .release = 0.03});
    // A few milliseconds of bright noise sharpen the start of the click; the tone outlasts it and
    // ends at 0.045 s.
    playNoise(b, {.length = 0.004,
                  .cutoff = 8000,
                  .gain = 0.3,
                  .attack = 0.0005,
                  .release = 0.01,
                  .seed = 7});
    return b;
}

LoopBuffer scrollSocial() {
    LoopBuffer b(0.3, false);
    // The swish comes from the cutoff opening from 600 to 6000 Hz while the level swells over 0.08
    // s. The other noises leave cutoffEnd negative and keep one cutoff.
    playNoise(b, {.length = 0.2,
                  .cutoff = 600,
                  .cutoffEnd = 6000,
                  .gain = 0.9,
                  .attack = 0.08,
                  .release = 0.08,
                  .seed = 11});
    return b;
}

LoopBuffer timeExtended() {
    LoopBuffer b(0.8, false);
    playNote(b, {.length = 0.05,
                 .from = midi(84),
                 .to = midi(84),
                 .gain = 0.4,
                 .release = 0.3,
                 .decay = 4});
    // Seven semitones above the first note, a perfect fifth. It enters while the first is still
    // releasing, which lasts until 0.35 s.
    playNote(b, {.start = 0.15,
                 .length = 0.05,
                 .from = midi(91),
                 .to = midi(91),
                 .gain = 0.4,
                 .release = 0.45,
                 .decay = 4});
    return b;
}

LoopBuffer whistle() {
    LoopBuffer b(0.75, false);
    // A pea whistle: a bright tone whose pitch and level flutter with the pea.
    playNote(b, {.length = 0.6,
                 .from = 2900,
                 .to = 2800,
                 .gain = 0.45,
                 .attack = 0.02,
                 .release = 0.08,
                 .vibratoHz = 28,
                 .vibratoDepth = 0.035});
    // The breath noise has the same length, attack and release as the tone, so both swell and stop
    // as one; change them together.
    playNoise(
        b,
        {.length = 0.6, .cutoff = 5000, .gain = 0.12, .attack = 0.02, .release = 0.08, .seed = 13});
    return b;
}

LoopBuffer cheer() {
    LoopBuffer b(2.0, false);
    playNoise(
        b,
        {.length = 1.4, .cutoff = 2500, .gain = 0.5, .attack = 0.15, .release = 0.5, .seed = 21});
    // A small linear congruential generator scatters the voices. Unsigned arithmetic wraps modulo
    // 2^32, which the sequence relies on.
    std::uint32_t state = 5;
    for (int i = 0; i < 14; ++i) {
        state = state * 1664525u + 1013904223u;
        // Takes the upper 16 bits, since the low bits of such a generator repeat quickly, and maps
        // them to 0 up to but not including 1. The first state, 1022226848, gives 15597 / 65536,
        // about 0.238: a start near 0.31 s and a pitch near 519 Hz.
        const double pick = static_cast<double>(state >> 16) / 65536.0;
        const double start = 0.05 + pick * 1.1;
        const double pitch = 400 + pick * 500;
        // One pick sets both start and pitch, so later voices are also higher. The latest possible
        // one ends by 1.15 + 0.25 + 0.15 = 1.55 s, under the crowd noise that lasts until 1.9 s.
        playNote(b, {.start = start,
                     .length = 0.25,
                     .from = pitch,
                     .to = pitch * 1.4,
                     .wave = Wave::Saw,
                     .gain = 0.07,
                     .attack = 0.03,
                     .release = 0.15,
                     .vibratoHz = 7,
                     .vibratoDepth = 0.04});
    }
    return b;
}

// A parade march: 8 bars at 120 beats a minute, tuba oom-pah, drums and a
// trumpet tune. Everything is mixed into a looping buffer, so the last notes'
// tails wrap into the first bar.
LoopBuffer marchLoop() {
    constexpr double beat = 0.5;
    LoopBuffer b(32 * beat, true);
    const std::array<int, 8> roots{48, 53, 55, 48, 48, 53, 55, 48};
    // Start and length are in beats counted from the top of the loop, and pitch is a MIDI number.
    // The member beat is a position, while the outer constant beat is the seconds per beat.
    struct MelodyNote {
        double beat;
        double length;
        int pitch;
    };
    // The array size has to match the list: a missing entry would be filled with zeros and played
    // as a note of pitch 0 at beat 0.
    const std::array<MelodyNote, 32> melody{{
        {0, 1, 72},    {1, 1, 72},      {2, 1, 76},  {3, 1, 79},  {4, 1, 81},    {5, 1, 79},
        {6, 1, 76},    {7, 1, 72},      {8, 1, 74},  {9, 1, 74},  {10, 1, 77},   {11, 1, 81},
        {12, 2, 79},   {14, 1, 76},     {15, 1, 74}, {16, 1, 72}, {17, 1, 72},   {18, 1, 76},
        {19, 1, 79},   {20, 1, 84},     {21, 1, 83}, {22, 1, 81}, {23, 1, 79},   {24, 1, 77},
        {25, 1, 81},   {26, 1, 79},     {27, 1, 74}, {28, 2, 72}, {30, 0.5, 67}, {30.5, 0.5, 71},
        {31, 0.5, 74}, {31.5, 0.5, 67},
    }};
    for (const MelodyNote& n : melody) {
        // Holding 0.8 of the written length separates repeated notes: one beat sounds for 0.4 s
        // plus 0.06 s of release, within its 0.5 s. The last note starts at 15.75 s and ends at
        // 16.01 s, so 10 ms wrap to the start.
        playNote(b, {.start = n.beat * beat,
                     .length = n.length * beat * 0.8,
                     .from = midi(n.pitch),
                     .to = midi(n.pitch),
                     .wave = Wave::Saw,
                     .gain = 0.22,
                     .attack = 0.02,
                     .release = 0.06,
                     .decay = 0.8,
                     .vibratoHz = 5.5,
                     .vibratoDepth = 0.006});
    }
    for (std::size_t bar = 0; bar < roots.size(); ++bar) {
        const double start = static_cast<double>(bar) * 4 * beat;
        const int root = roots[bar];
        playNote(b, {.start = start,
                     .length = beat * 0.7,
                     .from = midi(root - 12),
                     .to = midi(root - 12),
                     .wave = Wave::Square,
                     .gain = 0.3,
                     .attack = 0.01,
                     .release = 0.05,
                     .decay = 1.5});
        // The second bass note is root - 5, a fifth above the first at root - 12. For root 48 the
        // pair is 36 and 43.
        playNote(b, {.start = start + 2 * beat,
                     .length = beat * 0.7,
                     .from = midi(root - 5),
                     .to = midi(root - 5),
                     .wave = Wave::Square,
                     .gain = 0.26,
                     .attack = 0.01,
                     .release = 0.05,
                     .decay = 1.5});
        for (int offbeat : {1, 3}) {
            // Third, fifth and octave of a major chord: root 48 gives 52, 55 and 60. Three of
            // these sound at once, hence the small gain for each.
            for (int interval : {4, 7, 12}) {
                const double pitch = midi(root + interval);
                playNote(b, {.start = start + offbeat * beat,
                             .length = beat * 0.25,
                             .from = pitch,
                             .to = pitch,
                             .wave = Wave::Triangle,
                             .gain = 0.06,
                             .attack = 0.005,
                             .release = 0.04});
            }
        }
        for (int drum : {0, 2}) {
            playNote(b, {.start = start + drum * beat,
                         .length = 0.12,
                         .from = 110,
                         .to = 45,
                         .gain = 0.7,
                         .attack = 0.001,
                         .release = 0.05,
                         .decay = 12});
        }
        for (int snare : {1, 3}) {
            // The seed differs for each hit, running over the odd numbers 1 to 31, so no two hits
            // are the same burst. The roll below starts at 100 to stay clear of them.
            playNoise(b, {.start = start + snare * beat,
                          .length = 0.05,
                          .cutoff = 5000,
                          .gain = 0.35,
                          .attack = 0.001,
                          .release = 0.08,
                          .decay = 20,
                          .seed = static_cast<std::uint32_t>(bar * 4 + snare)});
        }
    }
    for (int roll = 0; roll < 8; ++roll) {
        // Eight hits a quarter beat apart fill beats 30 to 32, leading back into the first bar.
        // Each lasts 0.07 s of its 0.125 s slot, so they stay distinct.
        playNoise(b, {.start = (30 + roll * 0.25) * beat,
                      .length = 0.03,
                      .cutoff = 5000,
                      .gain = 0.2,
                      .attack = 0.001,
                      .release = 0.04,
                      .decay = 30,
                      .seed = static_cast<std::uint32_t>(100 + roll)});
    }
    return b;
}

// The menu loop: a calm glockenspiel over a soft bass, 8 bars at 96 beats a
// minute.
LoopBuffer menuLoop() {
    constexpr double beat = 60.0 / 96.0;
    LoopBuffer b(32 * beat, true);
    // The four chords, C major, A minor, F major and G major, are played twice over the eight
    // bars. The first entry of each must be its root, since the bass and the octave note are
    // derived from it.
    const std::array<std::array<int, 3>, 4> chords{
        {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}}};
    for (int bar = 0; bar < 8; ++bar) {
        const auto& chord = chords[static_cast<std::size_t>(bar % 4)];
        const double start = bar * 4 * beat;
        // Held for 2.25 s with a 0.3 s release, the bass runs 0.05 s past its 2.5 s bar and blends
        // into the next one; in the last bar it wraps to the start.
        playNote(b, {.start = start,
                     .length = 3.6 * beat,
                     .from = midi(chord[0] - 24),
                     .to = midi(chord[0] - 24),
                     .wave = Wave::Triangle,
                     .gain = 0.3,
                     .attack = 0.05,
                     .release = 0.3});
        const std::array<int, 8> pattern{0, 1, 2, 3, 2, 1, 2, 3};
        for (std::size_t step = 0; step < pattern.size(); ++step) {
            const int index = pattern[step];
            // Index 3 is not a chord entry but stands for the root an octave up, so it has to be
            // caught before the lookup. In the first bar it gives 60 + 12 = 72, played at 84 after
            // the shift below.
            const int pitch = index == 3 ? chord[0] + 12 : chord[static_cast<std::size_t>(index)];
            const double frequency = midi(pitch + 12);
            const double at = start + static_cast<double>(step) * beat * 0.5;
            // Steps are 0.3125 s apart and a note rings for 0.73 s, so neighbours overlap. The
            // last one starts at 19.6875 s and carries about 0.42 s into the first bar.
            playNote(b, {.start = at,
                         .length = 0.03,
                         .from = frequency,
                         .to = frequency,
                         .gain = 0.18,
                         .attack = 0.002,
                         .release = 0.7,
                         .decay = 2});
            playNote(b, {.start = at,
                         .length = 0.03,
                         .from = frequency * 2.76,
                         .to = frequency * 2.76,
                         .gain = 0.04,
                         .attack = 0.002,
                         .release = 0.2});
        }
    }
    return b;
}

} // namespace

std::vector<NamedSound> makeSoundBook() {
    std::vector<NamedSound> book;
    book.push_back({"sfx1", pickUp()});
    book.push_back({"sfx2", carried()});
    book.push_back({"sfx3", putDown()});
    book.push_back({"sfx4", fallOver()});
    book.push_back({"sfx5", getBackUp()});
    book.push_back({"sfx6", bonusEarned()});
    book.push_back({"sfx7", menuClick()});
    book.push_back({"sfx8", scrollSocial()});
    book.push_back({"sfx9", timeExtended()});
    book.push_back({"sfx10", whistle()});
    book.push_back({"sfx11", cheer()});
    book.push_back({"music1", marchLoop()});
    book.push_back({"music2", menuLoop()});
    for (NamedSound& sound : book) {
        // Runs once the mix is complete, as summed layers may exceed 1.0. The peak of 0.8 leaves
        // headroom in the 16-bit files.
        sound.buffer.normalise(0.8f);
    }
    return book;
}

} // namespace tools::sounds
