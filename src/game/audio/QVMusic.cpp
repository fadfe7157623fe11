/*
 * Registers the two music loops, both at volume 0.5.
 */
#include "game/audio/QVMusic.h"

namespace game {

QVMusic::QVMusic() {
    addAudioFile(LOOP, "sounds/music1.wav", 0.5);
    addAudioFile(MENU, "sounds/music2.wav", 0.5);
}

} // namespace game
