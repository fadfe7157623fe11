#pragma once

#include "framework/audio/AudioTrack.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace framework {

/// The audio service: the master volume, the five tracks and the fades.
///
/// The screen manager calls `update` once a frame with the frame time, which
/// advances the fades of every track whose long sound is fading. Tracks are
/// made by the app's audio start-up step; until then they are null.
class Audio {
public:
    enum class TrackName { Music, Speech, Ambient, Sfx, Video };
    static constexpr std::size_t TRACK_COUNT = 5;
    static constexpr double DEFAULT_FRAME_TIME = 1.0 / 30;

    static double masterVolume();
    /// Applies the new master volume to the long sound of every track at once.
    static void setMasterVolume(double volume);

    static AudioTrack* music() { return track(TrackName::Music); }
    static AudioTrack* speech() { return track(TrackName::Speech); }
    static AudioTrack* ambient() { return track(TrackName::Ambient); }
    static AudioTrack* sfx() { return track(TrackName::Sfx); }
    static AudioTrack* video() { return track(TrackName::Video); }
    static AudioTrack* track(TrackName name);
    static void setTrack(TrackName name, std::unique_ptr<AudioTrack> track);

    /// Advances the fading tracks by `frameTime` seconds, dropping those whose fade is over.
    static void update(double frameTime = DEFAULT_FRAME_TIME);
    static void addFadingTrack(AudioTrack* track);
    static void removeFadingTrack(AudioTrack* track);
    static bool isFading(const AudioTrack* track);

    /// The sound of an asset file through the asset manager, or null when it is
    /// missing or cannot be decoded.
    static platform::SoundPtr loadSound(const std::string& file);

    /// No tracks, master volume 1, nothing fading: the state at start, for tests.
    static void reset();

private:
    struct State;
    static State& state();
};

} // namespace framework
