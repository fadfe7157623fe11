#pragma once

#include "framework/audio/AudioChannel.h"
#include "framework/audio/AudioList.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace framework {

/// Options of a long play; the defaults loop until stopped, at once, from 0.
struct LongAudioPlay {
    double volume = 1;
    /// Seconds to cross-fade from the sound playing before; 0 switches at once.
    double crossFade = 0;
    int loops = platform::Sound::LOOP_FOREVER;
    /// Start where this id was last paused instead of at `startOffset`.
    bool rememberPosition = false;
    /// Milliseconds: where the first pass starts, and where each loop restarts.
    double startOffset = 0;
    double resetStart = 0;
};

/// One item of a sequence of short sounds: an id, a class or a file to play;
/// while it plays, the first item is replaced by its playing sound.
using ShortAudioItem =
    std::variant<std::monostate, int, platform::SoundClass, std::string, platform::PlayingSoundPtr>;
using ShortAudioSequence = std::vector<ShortAudioItem>;

/// A track of the audio service: short sounds, sequences of short sounds, one
/// long looping sound with cross-fades, pauses and fades, and extra channels.
///
/// Every volume given to the platform is the call's volume times the id's list
/// volume (when played by id) times the track volume, `volumeMod` and the
/// master volume at the moment of the call.
class AudioTrack {
public:
    static constexpr int NO_ID = -1;

    explicit AudioTrack(std::shared_ptr<const AudioList> audioList = nullptr, double volumeMod = 1);
    ~AudioTrack();
    AudioTrack(const AudioTrack&) = delete;
    AudioTrack& operator=(const AudioTrack&) = delete;

    // Short sounds: one pass, never faded, not reached by later volume changes.
    platform::PlayingSoundPtr playShortAudioID(int id, double volume = 1, double startOffset = 0,
                                               double pan = 0);
    platform::PlayingSoundPtr playShortAudioClass(const platform::SoundClass& soundClass,
                                                  double volume = 1, double startOffset = 0,
                                                  double pan = 0);
    platform::PlayingSoundPtr playShortAudioFile(const std::string& file, double volume = 1,
                                                 double startOffset = 0, double pan = 0);
    /// Stops the last short sound started.
    void stopShortAudio();
    /// Mean peak level of the last short sound, relative to the track volume.
    double currentShortAudioLevel() const;

    /// Plays the items one after another, changing `sequence` in place, and then
    /// calls `callback`. An item that plays nothing ends the sequence there. A
    /// new sequence stops the one playing, whose callback is then never called.
    /// A sequence its caller empties meanwhile ends when the playing item completes.
    void playShortAudioList(std::shared_ptr<ShortAudioSequence> sequence, double volume = 1,
                            std::function<void()> callback = {});

    // The long sound.
    /// Plays the list's sound `id`, unless it is the current long sound already.
    void playLongAudioID(int id, const LongAudioPlay& play = {});
    void playLongAudioClass(const platform::SoundClass& soundClass, const LongAudioPlay& play = {},
                            int id = NO_ID);
    void playLongAudioFile(const std::string& file, const LongAudioPlay& play = {}, int id = NO_ID);
    void playLongAudioSound(platform::SoundPtr sound, const LongAudioPlay& play = {},
                            int id = NO_ID);
    void stopLongAudio(bool remove = true, bool forgetLongAudioID = true);
    void fadeOutAndStopLongAudio(double fadeTime = 0);
    void fadeLongAudio(double volume = 1, double fadeTime = 0);
    void pauseLongAudio();
    void resumeLongAudio();
    void storeLongAudioPosition();
    /// The stored position of the current id, whole milliseconds.
    int getLongAudioPosition() const;
    /// Advances the fades; true when nothing was left to advance.
    bool fadeLongAudioUpdate(double frameTime);

    double volume() const { return _volume; }
    void setVolume(double volume);
    double volumeMod() const { return _volumeMod; }
    void setVolumeMod(double volumeMod);

    const std::shared_ptr<const AudioList>& audioList() const { return _audioList; }
    bool isPlayingLongAudio() const { return _isPlayingLongAudio; }
    bool isLongAudioPaused() const { return _isLongAudioPaused; }
    int currentLongAudioID() const { return _currentLongAudioID; }
    const AudioChannel& currentLongAudioChannel() const { return _currentLongAudioChannel; }
    const AudioChannel& previousLongAudioChannel() const { return _previousLongAudioChannel; }

    // Extra numbered channels. Their fades advance with the track's.
    /// A new channel; the ids handed out start at 2.
    unsigned createAudioChannel();
    void destroyAudioChannel(unsigned channelId);
    /// Plays the list's class entry of `soundId`; a file entry is not played here.
    void playAudioChannelID(unsigned channelId, int soundId, double volume = 1,
                            int loops = platform::Sound::LOOP_FOREVER);
    void playAudioChannelClass(unsigned channelId, const platform::SoundClass& soundClass,
                               double volume = 1, int loops = platform::Sound::LOOP_FOREVER);
    void stopAudioChannel(unsigned channelId);
    void setAudioChannelVolume(unsigned channelId, double volume);
    void fadeAudioChannelToVolume(unsigned channelId, double volume, double fadeTime);
    /// The extra channel of `channelId`, or null.
    const AudioChannel* audioChannel(unsigned channelId) const;

private:
    /// Track volume x volumeMod x master volume.
    double trackFactor() const;
    double listVolume(int id) const;
    void applyLongAudioVolume();
    platform::PlayingSoundPtr playShort(const platform::SoundPtr& sound, double volume,
                                        double startOffset, double pan);
    void playShortAudioListFirst();
    void onShortAudioListComplete();
    /// Drops the completion listener of the sequence's playing item; returns that item.
    platform::PlayingSoundPtr stopListeningToShortAudioList();
    void endShortAudioList();
    AudioChannel* findChannel(unsigned channelId);
    double channelVolume(const AudioChannel& channel, double volume) const;

    double _volume = 1;
    double _volumeMod;
    std::shared_ptr<const AudioList> _audioList;
    platform::PlayingSoundPtr _currentShortAudio;
    std::shared_ptr<ShortAudioSequence> _shortAudioList;
    // Held apart from the sequence, which its caller may change while it plays.
    platform::PlayingSoundPtr _shortAudioListSound;
    double _shortAudioListVolume = 1;
    std::function<void()> _shortAudioListCallback;
    unsigned _audioChannelIDCounter = 1;
    int _currentLongAudioID = NO_ID;
    double _currentLongAudioVolume = 1;
    AudioChannel _currentLongAudioChannel;
    AudioChannel _previousLongAudioChannel;
    bool _longAudioFadingAndStopping = false;
    bool _isPlayingLongAudio = false;
    bool _isLongAudioPaused = false;
    std::map<unsigned, std::unique_ptr<AudioChannel>> _audioChannels;
    std::map<int, int> _longAudioPositions;
};

} // namespace framework
