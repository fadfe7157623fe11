#pragma once

#include "platform/signals/Signal.h"
#include "platform/sound/Mixer.h"
#include "platform/sound/SoundTransform.h"

#include <memory>

namespace platform {

/// The handle of one play of a sound.
///
/// `complete` fires on the game thread, on a turn of the loop after the sound
/// played its last pass; a stopped sound never completes. The handle stays
/// readable after the sound ends or stops: its position freezes there.
class PlayingSound {
public:
    PlayingSound(std::shared_ptr<Mixer> mixer, Mixer::VoicePtr voice, SoundTransform transform);
    PlayingSound(const PlayingSound&) = delete;
    PlayingSound& operator=(const PlayingSound&) = delete;

    /// Milliseconds into the sound; each repeat starts again at the play's start offset.
    double position() const;
    float leftPeak() const;
    float rightPeak() const;

    SoundTransform soundTransform() const { return _transform; }
    void setSoundTransform(SoundTransform transform);

    void stop();
    bool isStopped() const { return _stopped; }
    bool hasEnded() const;

    Signal<>& complete() { return _complete; }

private:
    std::shared_ptr<Mixer> _mixer;
    Mixer::VoicePtr _voice;
    SoundTransform _transform;
    bool _stopped = false;
    Signal<> _complete;
};

using PlayingSoundPtr = std::shared_ptr<PlayingSound>;

} // namespace platform
