/*
 * Holds the audio state shared by the whole program: the master volume, the tracks it owns and a
 * list of plain pointers to tracks with fades to advance. Tracks enter that list when they start a
 * fade, and update drops them when they report that nothing is left to do. The track destructor
 * calls back into this service to leave the list, so no pointer in it outlives its track.
 */
#include "framework/audio/Audio.h"

#include "framework/assets/AssetManager.h"
#include "platform/sound/SoundSystem.h"

#include <algorithm>

namespace framework {

struct Audio::State {
    double masterVolume = 1;
    // Declared before the tracks, so it outlives them: a track leaves it as it goes.
    std::vector<AudioTrack*> fadingTracks;
    std::array<std::unique_ptr<AudioTrack>, TRACK_COUNT> tracks;
};

Audio::State& Audio::state() {
    // Tracks stop their sounds when destroyed at exit, so the sound system has
    // to be made first, and so outlive this.
    static State instance = [] {
        platform::SoundSystem::sampleRate();
        return State{};
    }();
    return instance;
}

double Audio::masterVolume() {
    return state().masterVolume;
}

void Audio::setMasterVolume(double volume) {
    State& s = state();
    // Stored before the loop, because each track reads the master volume back while it reapplies
    // its own.
    s.masterVolume = volume;
    for (auto& track : s.tracks) {
        if (track) {
            track->setVolume(track->volume());
        }
    }
}

AudioTrack* Audio::track(TrackName name) {
    return state().tracks[static_cast<std::size_t>(name)].get();
}

void Audio::setTrack(TrackName name, std::unique_ptr<AudioTrack> track) {
    // A track replaced here is destroyed at once, which stops its long sound and takes it off the
    // fading list. Null leaves the slot empty.
    state().tracks[static_cast<std::size_t>(name)] = std::move(track);
}

void Audio::update(double frameTime) {
    auto& fading = state().fadingTracks;
    for (std::size_t i = 0; i < fading.size();) {
        AudioTrack* track = fading[i];
        if (track->fadeLongAudioUpdate(frameTime)) {
            // Removal moves the next track into slot i, so the index stays; advancing it would
            // skip that track for this frame.
            removeFadingTrack(track);
        } else {
            ++i;
        }
    }
}

void Audio::addFadingTrack(AudioTrack* track) {
    // A track listed twice would have its fades advanced twice in one update and end them in half
    // the time.
    if (!isFading(track)) {
        state().fadingTracks.push_back(track);
    }
}

void Audio::removeFadingTrack(AudioTrack* track) {
    std::erase(state().fadingTracks, track);
}

bool Audio::isFading(const AudioTrack* track) {
    const auto& fading = state().fadingTracks;
    return std::find(fading.begin(), fading.end(), track) != fading.end();
}

platform::SoundPtr Audio::loadSound(const std::string& file) {
    return AssetManager::loadSound(file);
}

void Audio::reset() {
    State& s = state();
    for (auto& track : s.tracks) {
        track.reset();
    }
    s.fadingTracks.clear();
    s.masterVolume = 1;
}

} // namespace framework
