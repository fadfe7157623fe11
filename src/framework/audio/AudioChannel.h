#pragma once

#include "platform/sound/PlayingSound.h"
#include "platform/sound/Sound.h"

namespace framework {

/// One playing sound of an audio track, with a linear volume fade.
///
/// A sound can start at an offset and then loop from a separate restart
/// point: the first pass plays alone, and its completion starts the loops at
/// the reset start. A fade belongs to the channel and is advanced by
/// `fadeUpdate`; `play` and `stop` end a running fade, so a later volume change
/// always takes effect. A channel can take over another's playing sound, which
/// is how a track cross-fades.
class AudioChannel {
public:
    AudioChannel() = default;
    ~AudioChannel();
    AudioChannel(const AudioChannel&) = delete;
    AudioChannel& operator=(const AudioChannel&) = delete;

    /// Plays `sound` at `volume`: from 0 with `loops`, or, with an offset, one
    /// pass from `startOffset` ms and then `loops` from `resetStart` ms. The sound
    /// held before is not stopped: stop it or hand it over first.
    void play(platform::SoundPtr sound, double volume, int loops, double startOffset = 0,
              double resetStart = 0);
    /// Stops the sound; the handle and the volume stay.
    void stop();

    double volume() const { return _volume; }
    /// Redirects a running fade to end at `volume`; otherwise applies it to the
    /// sound at once (and is not kept when there is no sound).
    void setVolume(double volume);
    /// Fades linearly to `volume` over `seconds`; 0 seconds ends any fade. A time
    /// that is no positive finite number counts as 0, and a NaN volume as 0.
    void fadeToVolume(double volume, double seconds);
    /// Advances the fade by `seconds`; false when there was nothing to advance.
    bool fadeUpdate(double seconds);
    bool isFading() const { return _fadeTimeToGo > 0; }

    /// Takes over the playing sound of `other`, with its pending restart.
    void transferSoundFrom(AudioChannel& other);

    const platform::SoundPtr& sound() const { return _sound; }
    const platform::PlayingSoundPtr& channel() const { return _channel; }
    int loops() const { return _loops; }
    double resetStartTime() const { return _resetStartTime; }
    bool inFirstPlay() const { return _inFirstPlay; }
    /// Milliseconds into the sound; 0 without one.
    double position() const { return _channel ? _channel->position() : 0.0; }

    /// On a track's extra channels: the list id played, 0 when played from a class.
    int currentAudioID = 0;

private:
    void onSoundComplete();
    void listenTo(const platform::PlayingSoundPtr& sound);
    void stopListening();

    platform::SoundPtr _sound;
    platform::PlayingSoundPtr _channel;
    platform::PlayingSoundPtr _listening; // the first pass whose completion restarts the sound
    double _volume = 0;
    double _volumeSpeed = 0;
    double _volumeTarget = 0;
    double _fadeTimeToGo = 0;
    int _loops = 0;
    double _resetStartTime = 0;
    bool _inFirstPlay = false;
};

} // namespace framework
