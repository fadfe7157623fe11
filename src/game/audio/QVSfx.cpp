/*
 * Registers eleven effects by counting ids up from 1 alongside the volume table, so volume entry k
 * belongs to id k + 1.
 */
#include "game/audio/QVSfx.h"

#include <string>

namespace game {

QVSfx::QVSfx() {
    const double volumes[] = {0.5, 0.3, 0.5, 1, 1, 1, 1, 1, 1, 1, 1};
    int id = ANIMAL_BEING_PICKED_UP;
    for (const double volume : volumes) {
        addAudioFile(id, "sounds/sfx" + std::to_string(id) + ".wav", volume);
        ++id;
    }
}

} // namespace game
