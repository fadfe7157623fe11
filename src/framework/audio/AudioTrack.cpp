/*
 * Plays the sounds of one track: short sounds that are started and left to run, sequences of short
 * sounds, one long sound that can cross-fade, pause and resume, and extra channels addressed by
 * id. Volumes are multiplied by the track factor on their way to a sound, and by the list volume
 * where a list id is known. Sequences advance through completion listeners, whereas fades need the
 * track on the Audio fading list, whose update calls fadeLongAudioUpdate.
 */
#include "framework/audio/AudioTrack.h"

#include "framework/audio/Audio.h"

#include <cmath>
#include <utility>

namespace framework {

using platform::PlayingSoundPtr;
using platform::SoundClass;
using platform::SoundPtr;

namespace {
// Joins several lambdas into one visitor for std::visit, with a handler chosen by the type the
// variant holds.
template <class... Ts> struct Overloaded : Ts... { using Ts::operator()...; };
template <class... Ts> Overloaded(Ts...) -> Overloaded<Ts...>; // clang 14 needs the guide
} // namespace

AudioTrack::AudioTrack(std::shared_ptr<const AudioList> audioList, double volumeMod)
    : _volumeMod(volumeMod), _audioList(std::move(audioList)) {}

AudioTrack::~AudioTrack() {
    Audio::removeFadingTrack(this);
    // The listener holds a bare pointer to this track and must go before it does. The sequence's
    // current sound is left to play out, but nothing follows it.
    stopListeningToShortAudioList();
    stopLongAudio(false);
    for (auto& [id, channel] : _audioChannels) {
        channel->stop();
    }
}

double AudioTrack::trackFactor() const {
    // With volume 0.8, modifier 0.5 and master volume 0.5 the factor is 0.2.
    return _volume * _volumeMod * Audio::masterVolume();
}

double AudioTrack::listVolume(int id) const {
    return _audioList ? _audioList->volume(id) : 1.0;
}

// Short sounds

PlayingSoundPtr AudioTrack::playShortAudioID(int id, double volume, double startOffset,
                                             double pan) {
    if (!_audioList) {
        return nullptr;
    }
    // Only the list volume is multiplied in here, as playShort applies the track factor. A volume
    // of 0.5 with a listed 0.8 passes on 0.4, and a factor of 0.5 then plays it at 0.2.
    const double listed = volume * _audioList->volume(id);
    return std::visit(Overloaded{
                          [&](const SoundClass& soundClass) {
                              return playShortAudioClass(soundClass, listed, startOffset, pan);
                          },
                          [&](const std::string& file) {
                              return playShortAudioFile(file, listed, startOffset, pan);
                          },
                          [](std::monostate) { return PlayingSoundPtr{}; },
                      },
                      _audioList->audio(id));
}

PlayingSoundPtr AudioTrack::playShortAudioClass(const SoundClass& soundClass, double volume,
                                                double startOffset, double pan) {
    return soundClass ? playShort(soundClass(), volume, startOffset, pan) : nullptr;
}

PlayingSoundPtr AudioTrack::playShortAudioFile(const std::string& file, double volume,
                                               double startOffset, double pan) {
    return file.empty() ? nullptr : playShort(Audio::loadSound(file), volume, startOffset, pan);
}

PlayingSoundPtr AudioTrack::playShort(const SoundPtr& sound, double volume, double startOffset,
                                      double pan) {
    if (!sound) {
        return nullptr;
    }
    // The volume is fixed at the start: later changes to the track or master volume don't reach a
    // short sound. The handle kept is that of the latest one, so stopShortAudio leaves earlier
    // ones playing.
    _currentShortAudio = sound->play(startOffset, 0, {volume * trackFactor(), pan});
    return _currentShortAudio;
}

void AudioTrack::stopShortAudio() {
    if (_currentShortAudio) {
        _currentShortAudio->stop();
        _currentShortAudio = nullptr;
    }
}

double AudioTrack::currentShortAudioLevel() const {
    // A zero volume would be a division by zero below. Dividing undoes the track's own volume but
    // not the modifier or master volume: peaks of 0.2 and 0.4 at volume 0.5 give 0.6.
    if (_volume == 0 || !_currentShortAudio) {
        return 0;
    }
    return (_currentShortAudio->leftPeak() + _currentShortAudio->rightPeak()) / 2 / _volume;
}

// Sequences of short sounds

void AudioTrack::playShortAudioList(std::shared_ptr<ShortAudioSequence> sequence, double volume,
                                    std::function<void()> callback) {
    // The listener is removed before the sound is stopped, so the old sequence can't move on. Its
    // callback is replaced below without being called.
    if (const auto playing = stopListeningToShortAudioList()) {
        playing->stop();
    }
    _shortAudioList = std::move(sequence);
    _shortAudioListVolume = volume;
    _shortAudioListCallback = std::move(callback);
    playShortAudioListFirst();
}

void AudioTrack::playShortAudioListFirst() {
    PlayingSoundPtr started;
    if (_shortAudioList && !_shortAudioList->empty()) {
        const double volume = _shortAudioListVolume;
        // An element that is already a playing sound falls to the last handler and starts nothing.
        started = std::visit(
            Overloaded{
                [&](int id) { return playShortAudioID(id, volume); },
                [&](const SoundClass& soundClass) {
                    return playShortAudioClass(soundClass, volume);
                },
                [&](const std::string& file) { return playShortAudioFile(file, volume); },
                [](const auto&) { return PlayingSoundPtr{}; },
            },
            _shortAudioList->front());
    }
    // An element that can't start ends the whole sequence: the ones after it are skipped and the
    // callback still runs.
    if (!started) {
        endShortAudioList();
        return;
    }
    started->complete().add(this, &AudioTrack::onShortAudioListComplete);
    _shortAudioListSound = started;
    // The started sound takes the place of its element, visible to whoever shares the sequence,
    // until completion erases it. For an id followed by a file name, the id's sound plays and is
    // erased, then the file plays, and the emptied sequence runs the callback.
    _shortAudioList->front() = started;
}

PlayingSoundPtr AudioTrack::stopListeningToShortAudioList() {
    if (_shortAudioListSound) {
        _shortAudioListSound->complete().remove(this, &AudioTrack::onShortAudioListComplete);
    }
    return std::exchange(_shortAudioListSound, nullptr);
}

void AudioTrack::onShortAudioListComplete() {
    stopListeningToShortAudioList();
    // The caller shares the sequence and may have emptied it meanwhile.
    if (!_shortAudioList->empty()) {
        _shortAudioList->erase(_shortAudioList->begin());
    }
    if (_shortAudioList->empty()) {
        endShortAudioList();
    } else {
        playShortAudioListFirst();
    }
}

void AudioTrack::endShortAudioList() {
    // Moved to a local, so the function being called stays alive even if it starts a sequence that
    // overwrites the member.
    auto callback = std::move(_shortAudioListCallback);
    _shortAudioList = nullptr;
    _shortAudioListCallback = nullptr;
    if (callback) {
        callback(); // last, as it may start the next sequence
    }
}

// The long sound

void AudioTrack::playLongAudioID(int id, const LongAudioPlay& play) {
    // Asking for the current id again changes nothing, even with other settings. A pause keeps the
    // id, so a paused sound returns through resumeLongAudio, not through here.
    if (id == _currentLongAudioID || !_audioList) {
        return;
    }
    std::visit(Overloaded{
                   [&](const SoundClass& soundClass) { playLongAudioClass(soundClass, play, id); },
                   [&](const std::string& file) {
                       if (!file.empty()) {
                           playLongAudioFile(file, play, id);
                       }
                   },
                   [](std::monostate) {},
               },
               _audioList->audio(id));
}

void AudioTrack::playLongAudioClass(const SoundClass& soundClass, const LongAudioPlay& play,
                                    int id) {
    if (soundClass) {
        playLongAudioSound(soundClass(), play, id);
    }
}

void AudioTrack::playLongAudioFile(const std::string& file, const LongAudioPlay& play, int id) {
    playLongAudioSound(Audio::loadSound(file), play, id);
}

void AudioTrack::playLongAudioSound(SoundPtr sound, const LongAudioPlay& play, int id) {
    // A sound that failed to load leaves the one now playing, and its id, untouched.
    if (!sound) {
        return;
    }
    // Kept without the track factor, because resuming passes it through here and the factor is
    // multiplied in again.
    _currentLongAudioVolume = play.volume;
    double volume = play.volume * trackFactor();
    double startOffset = play.startOffset;
    if (id != NO_ID) {
        volume *= listVolume(id);
        if (play.rememberPosition) {
            const auto stored = _longAudioPositions.find(id);
            // The remembered position replaces the start offset given by the caller; with none
            // stored the sound starts at 0.
            startOffset = stored == _longAudioPositions.end() ? 0 : stored->second;
        }
        _currentLongAudioID = id;
    }
    _longAudioFadingAndStopping = false;
    // The outgoing slot holds one sound, so one still fading out from an earlier cross-fade is cut
    // off here.
    _previousLongAudioChannel.stop();
    if (play.crossFade != 0) {
        if (_currentLongAudioChannel.channel()) {
            // The old sound changes channel before the current one plays the new sound, since play
            // drops its handle without stopping it. Without the transfer the old sound would run
            // on at full level with nothing to fade it.
            _previousLongAudioChannel.transferSoundFrom(_currentLongAudioChannel);
            _previousLongAudioChannel.fadeToVolume(0, play.crossFade);
        }
        _currentLongAudioChannel.play(std::move(sound), 0, play.loops, startOffset,
                                      play.resetStart);
        // The new sound starts silent and climbs: to reach 0.6 over 2 seconds it gains 0.3 per
        // second while the old one falls to 0.
        _currentLongAudioChannel.fadeToVolume(volume, play.crossFade);
        Audio::addFadingTrack(this);
    } else {
        _currentLongAudioChannel.stop();
        _currentLongAudioChannel.play(std::move(sound), volume, play.loops, startOffset,
                                      play.resetStart);
    }
    _isPlayingLongAudio = true;
}

void AudioTrack::stopLongAudio(bool remove, bool forgetLongAudioID) {
    _previousLongAudioChannel.stop();
    _currentLongAudioChannel.stop();
    if (forgetLongAudioID) {
        _currentLongAudioID = NO_ID;
    }
    _longAudioFadingAndStopping = false;
    _isPlayingLongAudio = false;
    // The destructor and fadeLongAudioUpdate pass false, the first having left the fading list
    // already, the second leaving that decision to Audio::update.
    if (remove) {
        Audio::removeFadingTrack(this);
    }
}

void AudioTrack::fadeOutAndStopLongAudio(double fadeTime) {
    fadeLongAudio(0, fadeTime);
    // Forgotten at once, so the same id can be started again during the fade-out; doing so also
    // cancels the pending stop.
    _currentLongAudioID = NO_ID;
    // Has to follow fadeLongAudio, which clears this flag. With a fade time of 0 there is nothing
    // to advance, and the next update stops the sound unless the previous channel is still fading.
    _longAudioFadingAndStopping = true;
}

void AudioTrack::fadeLongAudio(double volume, double fadeTime) {
    _currentLongAudioChannel.fadeToVolume(volume * trackFactor(), fadeTime);
    _longAudioFadingAndStopping = false;
    Audio::addFadingTrack(this);
}

void AudioTrack::pauseLongAudio() {
    if (_isPlayingLongAudio && !_isLongAudioPaused) {
        // Read while the sound still plays, before it is stopped. The id is then kept, as resuming
        // needs it to find the sound and its position.
        storeLongAudioPosition();
        stopLongAudio(true, false);
        _isLongAudioPaused = true;
    }
}

void AudioTrack::resumeLongAudio() {
    if (!_isLongAudioPaused) {
        return;
    }
    const int id = _currentLongAudioID;
    // Cleared first, or playLongAudioID would take the sound for the one already current and
    // return.
    _currentLongAudioID = NO_ID;
    playLongAudioID(id, {.volume = _currentLongAudioVolume,
                         .rememberPosition = true,
                         .resetStart = _currentLongAudioChannel.resetStartTime()});
    _isLongAudioPaused = false;
}

void AudioTrack::storeLongAudioPosition() {
    // A sound started from a class or a file may have no id: nothing to store.
    if (_currentLongAudioID != NO_ID) {
        // Whole milliseconds are stored, rounded down: 1234.7 becomes 1234.
        _longAudioPositions[_currentLongAudioID] =
            static_cast<int>(std::floor(_currentLongAudioChannel.position()));
    }
}

int AudioTrack::getLongAudioPosition() const {
    const auto stored = _longAudioPositions.find(_currentLongAudioID);
    return stored == _longAudioPositions.end() ? 0 : stored->second;
}

bool AudioTrack::fadeLongAudioUpdate(double frameTime) {
    // Both long channels step every time, hence no short-circuit.
    const bool previous = _previousLongAudioChannel.fadeUpdate(frameTime);
    const bool current = _currentLongAudioChannel.fadeUpdate(frameTime);
    bool extra = false;
    for (auto& [id, channel] : _audioChannels) {
        // The update stands left of the "or" so that it runs for each extra channel, even after
        // one has reported a fade.
        extra = channel->fadeUpdate(frameTime) || extra;
    }
    if (previous || current) {
        return false;
    }
    // Reached when neither long channel had a fade to advance, which is one update after the final
    // step, so the sound has already been set to its end level.
    if (_longAudioFadingAndStopping) {
        // Passing true would take the track off the list although extra channels may still be
        // fading, and would shift the list while Audio::update walks it.
        stopLongAudio(false);
    }
    return !extra;
}

void AudioTrack::setVolume(double volume) {
    _volume = volume;
    applyLongAudioVolume();
}

void AudioTrack::setVolumeMod(double volumeMod) {
    _volumeMod = volumeMod;
    applyLongAudioVolume();
}

void AudioTrack::applyLongAudioVolume() {
    double volume = trackFactor();
    const double listed = listVolume(_currentLongAudioID);
    if (listed != 0) {
        volume *= listed;
    }
    // In a cross-fade the incoming sound heads for the new level over the time left instead of
    // jumping, and the outgoing one keeps falling to 0.
    _currentLongAudioChannel.setVolume(volume);
}

// Extra channels

unsigned AudioTrack::createAudioChannel() {
    // The counter moves on and destroying a channel doesn't give its id back, so an old id finds
    // nothing rather than a newer channel.
    ++_audioChannelIDCounter;
    _audioChannels[_audioChannelIDCounter] = std::make_unique<AudioChannel>();
    return _audioChannelIDCounter;
}

void AudioTrack::destroyAudioChannel(unsigned channelId) {
    if (auto* channel = findChannel(channelId)) {
        // Erasing alone would leave the sound playing, because the channel's destructor only
        // removes its listener.
        channel->stop();
        _audioChannels.erase(channelId);
    }
}

void AudioTrack::playAudioChannelID(unsigned channelId, int soundId, double volume, int loops) {
    if (!_audioList) {
        return;
    }
    // Extra channels play sound classes; an id listed with a file name starts nothing here.
    const auto* soundClass = std::get_if<SoundClass>(&_audioList->audio(soundId));
    auto* channel = findChannel(channelId);
    if (soundClass && *soundClass && channel) {
        playAudioChannelClass(channelId, *soundClass, volume * _audioList->volume(soundId), loops);
        // Set after the call, which resets it to 0. The id lets later volume changes include the
        // list volume.
        channel->currentAudioID = soundId;
    }
}

void AudioTrack::playAudioChannelClass(unsigned channelId, const SoundClass& soundClass,
                                       double volume, int loops) {
    auto* channel = findChannel(channelId);
    if (!soundClass || !channel) {
        return;
    }
    // AudioChannel::play doesn't stop the sound it replaces, so the old one would go on beside the
    // new.
    channel->stop();
    channel->play(soundClass(), volume * trackFactor(), loops);
    channel->currentAudioID = 0;
}

void AudioTrack::stopAudioChannel(unsigned channelId) {
    if (auto* channel = findChannel(channelId)) {
        channel->stop();
    }
}

void AudioTrack::setAudioChannelVolume(unsigned channelId, double volume) {
    if (auto* channel = findChannel(channelId)) {
        channel->setVolume(channelVolume(*channel, volume));
    }
}

void AudioTrack::fadeAudioChannelToVolume(unsigned channelId, double volume, double fadeTime) {
    if (auto* channel = findChannel(channelId)) {
        channel->fadeToVolume(channelVolume(*channel, volume), fadeTime);
        // Extra channels have no list of their own: their fades advance in the track's
        // fadeLongAudioUpdate.
        Audio::addFadingTrack(this);
    }
}

const AudioChannel* AudioTrack::audioChannel(unsigned channelId) const {
    const auto it = _audioChannels.find(channelId);
    return it == _audioChannels.end() ? nullptr : it->second.get();
}

AudioChannel* AudioTrack::findChannel(unsigned channelId) {
    return const_cast<AudioChannel*>(std::as_const(*this).audioChannel(channelId));
}

double AudioTrack::channelVolume(const AudioChannel& channel, double volume) const {
    // A sound played from a class has id 0 and no list volume. For a listed sound at 0.8, a
    // requested 0.5 and a track factor of 0.5 give 0.2.
    const double listed = channel.currentAudioID != 0 ? listVolume(channel.currentAudioID) : 1.0;
    return volume * listed * trackFactor();
}

} // namespace framework
