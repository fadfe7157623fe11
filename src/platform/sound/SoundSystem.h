#pragma once

#include "platform/sound/PlayingSound.h"
#include "platform/sound/Sound.h"
#include "platform/sound/SoundOutput.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace platform {

/// The process's sound playback: one mixer feeding one output.
///
/// Starts with a NullSoundOutput; the desktop host installs the audio device
/// with `useOutput`. Completions are delivered on the game thread by `update`,
/// which runs by itself on the next turn of the loop (through `Time::post`)
/// while any sound plays, so a host needs no call of its own. Test fixtures
/// call `reset` for a fresh mixer.
class SoundSystem {
public:
    /// Replaces the output (a silent one when null); sounds playing on the old one stop.
    static void useOutput(std::unique_ptr<SoundOutput> output);
    /// A fresh null output, no sounds playing, nothing scheduled.
    static void reset() { useOutput(nullptr); }

    /// Plays through the current output; null when no voice is free.
    static PlayingSoundPtr play(SoundPtr sound, double startMs, int loops,
                                SoundTransform transform);

    /// Fires `complete` of every sound that has played to its end since the last
    /// call, skipping one that an earlier completion stopped (or reset away).
    static void update();
    /// Mixes up to the present when the output has no thread of its own.
    static void catchUp();

    static int sampleRate();
    /// Sounds started and neither ended nor stopped.
    static std::size_t playingCount();

private:
    struct State;
    static State& state();
    static void schedule();
};

} // namespace platform
