/*
 * Builds the real sound book and checks its samples for level, for the joins of the loops and for
 * the ends of the one-shots. The limits depend on the scaling and fade in LoopBuffer::normalise.
 */
#include "SoundBook.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

namespace {

using tools::sounds::makeSoundBook;
using tools::sounds::NamedSound;

// The largest step between neighbouring samples inside the sound.
float largestStep(const std::vector<float>& s) {
    float step = 0.0f;
    // Starts at 1 and leaves out the step from last to first, which the loop test measures
    // separately.
    for (std::size_t i = 1; i < s.size(); ++i) {
        step = std::max(step, std::fabs(s[i] - s[i - 1]));
    }
    return step;
}

// The name must exist in the book, as the result is dereferenced unchecked. The reference is valid
// only while the book lives.
const NamedSound& find(const std::vector<NamedSound>& book, const std::string& name) {
    return *std::find_if(book.begin(), book.end(),
                         [&](const NamedSound& sound) { return sound.name == name; });
}

TEST(SoundBook, HasEveryEffectAndBothLoopsAudibleAndWithinRange) {
    const auto book = makeSoundBook();
    ASSERT_EQ(book.size(), 13u);
    for (const NamedSound& sound : book) {
        const auto& s = sound.buffer.samples();
        ASSERT_FALSE(s.empty()) << sound.name;
        // Compares magnitudes because the loudest sample may be negative.
        const float peak = std::fabs(*std::max_element(
            s.begin(), s.end(), [](float a, float b) { return std::fabs(a) < std::fabs(b); }));
        EXPECT_GT(peak, 0.5f) << sound.name;
        EXPECT_LE(peak, 1.0f) << sound.name;
    }
}

TEST(SoundBook, LoopsJoinWithoutAClick) {
    const auto book = makeSoundBook();
    for (const char* name : {"sfx2", "music1", "music2"}) {
        const auto& s = find(book, name).buffer.samples();
        const float seam = std::fabs(s.front() - s.back());
        // The jump from the last sample back to the first is no bigger than
        // the steps the sound takes anyway.
        EXPECT_LE(seam, largestStep(s) * 1.01f) << name;
    }
}

TEST(SoundBook, OneShotsEndInSilence) {
    for (const NamedSound& sound : makeSoundBook()) {
        // Loops are not faded, so they may end at a nonzero sample.
        if (sound.name == "sfx2" || sound.name.starts_with("music")) {
            continue;
        }
        EXPECT_NEAR(sound.buffer.samples().back(), 0.0f, 1e-3f) << sound.name;
    }
}

} // namespace
