/*
 * Forwards each request to the effects track, which is looked up afresh on every call; while there
 * is none, the call does nothing.
 */
#include "game/audio/Sfx.h"

#include "framework/audio/Audio.h"

namespace game {

using framework::Audio;

void Sfx::play(int id) {
    if (Audio::sfx() != nullptr) {
        Audio::sfx()->playShortAudioID(id);
    }
}

void Sfx::startLoop(int id) {
    if (Audio::sfx() != nullptr) {
        Audio::sfx()->playLongAudioID(id);
    }
}

void Sfx::stopLoop() {
    if (Audio::sfx() != nullptr) {
        Audio::sfx()->stopLongAudio();
    }
}

} // namespace game
