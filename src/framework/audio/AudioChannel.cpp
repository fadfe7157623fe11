/*
 * Drives one playing sound through its start, an optional first pass from an offset, and volume
 * fades. While a first pass runs, the channel listens for its completion and then starts the
 * loops. Fades move only when fadeUpdate is called, each step changing the volume by speed times
 * elapsed seconds.
 */
#include "framework/audio/AudioChannel.h"

#include <algorithm>
#include <cmath>

namespace framework {

AudioChannel::~AudioChannel() {
    // The playing sound can outlive the channel through other handles, and its listener holds a
    // bare pointer to this. The sound itself is not stopped.
    stopListening();
}

void AudioChannel::play(platform::SoundPtr sound, double volume, int loops, double startOffset,
                        double resetStart) {
    // Must come before the new values are stored: completion of an old first pass would otherwise
    // start the new sound's loops.
    stopListening();
    _fadeTimeToGo = 0;
    _sound = std::move(sound);
    _volume = volume;
    _loops = loops;
    _resetStartTime = resetStart;
    _inFirstPlay = startOffset != 0;
    if (!_sound) {
        _channel = nullptr;
        return;
    }
    // With an offset of 5000, 3 loops and a restart at 2000, one pass runs from 5000 ms and
    // onSoundComplete then plays from 2000 ms with 3 loops.
    if (_inFirstPlay) {
        _channel = _sound->play(startOffset, 0, {volume, 0.0});
        listenTo(_channel);
    } else {
        _channel = _sound->play(0, loops, {volume, 0.0});
    }
}

void AudioChannel::stop() {
    _fadeTimeToGo = 0;
    if (_channel) {
        _channel->stop();
    }
}

void AudioChannel::onSoundComplete() {
    // A listener called before this one may have stopped the pass.
    if (_listening->isStopped()) {
        return;
    }
    stopListening();
    _inFirstPlay = false;
    _channel = _sound->play(_resetStartTime, _loops, {_volume, 0.0});
}

void AudioChannel::setVolume(double volume) {
    if (_fadeTimeToGo > 0) {
        _volumeTarget = volume;
        // The time left stays the same and only the slope changes: at 0.5 with 2 seconds to go, a
        // new target of 1 gives 0.25 per second.
        _volumeSpeed = (volume - _volume) / _fadeTimeToGo;
    } else if (_channel) {
        _volume = volume;
        auto transform = _channel->soundTransform();
        transform.volume = volume;
        _channel->setSoundTransform(transform);
    }
}

void AudioChannel::fadeToVolume(double volume, double seconds) {
    // Odd values still end: a NaN or endless fade would never leave the track's fading list.
    _fadeTimeToGo = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
    // With no time to fade, the volume stays where it is; the target is not applied.
    if (_fadeTimeToGo > 0) {
        _volumeTarget = std::isnan(volume) ? 0 : volume;
        _volumeSpeed = (_volumeTarget - _volume) / _fadeTimeToGo;
    }
}

bool AudioChannel::fadeUpdate(double seconds) {
    if (_fadeTimeToGo <= 0 || !_channel) {
        return false;
    }
    _volume = std::max(_volume + _volumeSpeed * seconds, 0.0);
    // A step may overshoot: from 0 to 1 over one second in steps of 0.4, the volume goes 0.4, 0.8,
    // then 1.2, held at 1. That last step still returns true, and the call after it returns false.
    if ((_volumeSpeed > 0 && _volume > _volumeTarget) ||
        (_volumeSpeed < 0 && _volume < _volumeTarget)) {
        _volume = _volumeTarget;
    }
    _channel->setSoundTransform({_volume, 0.0});
    _fadeTimeToGo = std::max(_fadeTimeToGo - seconds, 0.0);
    return true;
}

void AudioChannel::transferSoundFrom(AudioChannel& other) {
    _channel = other._channel;
    if (_channel) {
        // Taken from the sound itself, so a fade set next starts at the level being heard.
        _volume = _channel->soundTransform().volume;
    }
    if (other._inFirstPlay) {
        other._inFirstPlay = false;
        _inFirstPlay = true;
        _resetStartTime = other._resetStartTime;
        _sound = other._sound;
        _loops = other._loops;
        // The completion listener moves along with the sound; if both channels listened, the loops
        // would start twice.
        other.stopListening();
        listenTo(_channel);
    }
}

void AudioChannel::listenTo(const platform::PlayingSoundPtr& sound) {
    stopListening();
    if (sound) {
        sound->complete().add(this, &AudioChannel::onSoundComplete);
        _listening = sound;
    }
}

void AudioChannel::stopListening() {
    if (_listening) {
        _listening->complete().remove(this, &AudioChannel::onSoundComplete);
        _listening = nullptr;
    }
}

} // namespace framework
