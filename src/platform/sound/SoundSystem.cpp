#include "platform/sound/SoundSystem.h"

#include "platform/sound/NullSoundOutput.h"
#include "platform/time/Time.h"

#include <algorithm>
#include <iterator>

namespace platform {

struct SoundSystem::State {
    std::unique_ptr<SoundOutput> output;
    std::shared_ptr<Mixer> mixer;
    // Kept alive while they play, as a fire-and-forget sound has no other owner.
    std::vector<PlayingSoundPtr> playing;
    Time::Id scheduledUpdate = 0; // 0 for none
};

SoundSystem::State& SoundSystem::state() {
    static State instance = [] {
        State s;
        s.output = std::make_unique<NullSoundOutput>();
        s.mixer = std::make_shared<Mixer>(s.output->sampleRate());
        s.output->attach(s.mixer);
        return s;
    }();
    return instance;
}

void SoundSystem::useOutput(std::unique_ptr<SoundOutput> output) {
    State& s = state();
    for (auto& sound : s.playing) {
        sound->stop();
    }
    s.playing.clear();
    // The old output goes first, so its thread no longer reads the old mixer.
    s.output = output ? std::move(output) : std::make_unique<NullSoundOutput>();
    s.mixer = std::make_shared<Mixer>(s.output->sampleRate());
    s.output->attach(s.mixer);
}

PlayingSoundPtr SoundSystem::play(SoundPtr sound, double startMs, int loops,
                                  SoundTransform transform) {
    catchUp();
    State& s = state();
    auto voice = s.mixer->start(sound, startMs, loops, transform);
    if (!voice) {
        return nullptr;
    }
    s.output->started(sound, startMs, loops, transform);
    auto playing = std::make_shared<PlayingSound>(s.mixer, std::move(voice), transform);
    s.playing.push_back(playing);
    schedule();
    return playing;
}

void SoundSystem::update() {
    catchUp();
    State& s = state();
    std::erase_if(s.playing, [](const PlayingSoundPtr& sound) { return sound->isStopped(); });
    std::vector<PlayingSoundPtr> ended;
    std::copy_if(s.playing.begin(), s.playing.end(), std::back_inserter(ended),
                 [](const PlayingSoundPtr& sound) { return sound->hasEnded(); });
    // Each stays listed until its turn: a completion before it may stop it or
    // reset the system, and then it must not complete.
    for (const auto& sound : ended) {
        const bool listed = std::erase(s.playing, sound) != 0;
        if (listed && !sound->isStopped()) {
            sound->complete().dispatch();
        }
    }
    if (!s.playing.empty()) {
        schedule();
    }
}

void SoundSystem::schedule() {
    // Asked by id, as resetting the clock drops pending timeouts without a word.
    State& s = state();
    if (s.scheduledUpdate == 0 || !Time::isPending(s.scheduledUpdate)) {
        s.scheduledUpdate = Time::post(&SoundSystem::update);
    }
}

void SoundSystem::catchUp() {
    state().output->catchUp();
}

int SoundSystem::sampleRate() {
    return state().output->sampleRate();
}

std::size_t SoundSystem::playingCount() {
    return state().playing.size();
}

} // namespace platform
