/*
 * Forwards reads and changes of one voice to its mixer, after letting the output catch up so that
 * they act at the present moment. The handle shares ownership of mixer and voice, so both outlive
 * a change of output.
 */
#include "platform/sound/PlayingSound.h"

#include "platform/sound/SoundSystem.h"

namespace platform {

PlayingSound::PlayingSound(std::shared_ptr<Mixer> mixer, Mixer::VoicePtr voice,
                           SoundTransform transform)
    : _mixer(std::move(mixer)), _voice(std::move(voice)), _transform(transform) {}

double PlayingSound::position() const {
    SoundSystem::catchUp();
    return _mixer->position(*_voice);
}

float PlayingSound::leftPeak() const {
    SoundSystem::catchUp();
    return _mixer->leftPeak(*_voice);
}

float PlayingSound::rightPeak() const {
    SoundSystem::catchUp();
    return _mixer->rightPeak(*_voice);
}

void PlayingSound::setSoundTransform(SoundTransform transform) {
    SoundSystem::catchUp();
    _transform = transform;
    _mixer->setTransform(*_voice, transform);
}

void PlayingSound::stop() {
    SoundSystem::catchUp();
    // Set even when the voice has already ended, which keeps a pending `complete` from firing.
    _stopped = true;
    _mixer->stop(*_voice);
}

bool PlayingSound::hasEnded() const {
    SoundSystem::catchUp();
    return _mixer->hasEnded(*_voice);
}

} // namespace platform
