#pragma once

#include "platform/sound/Sound.h"
#include "platform/sound/SoundTransform.h"

#include <memory>

namespace platform {

class Mixer;

/// Where the mix goes: an audio device, or nowhere at the pace of the clock.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;

    /// Frames per second the output consumes.
    virtual int sampleRate() const = 0;
    /// Starts pulling frames from `mixer`; called once, before any sound plays.
    virtual void attach(std::shared_ptr<Mixer> mixer) = 0;
    /// Mixes up to the present on the game thread, for outputs that have no
    /// thread of their own. Called before every read or change of a voice.
    virtual void catchUp() {}
    /// Told of every sound that starts playing on the output's mixer.
    virtual void started(const SoundPtr& /*sound*/, double /*startMs*/, int /*loops*/,
                         SoundTransform /*transform*/) {}
};

} // namespace platform
