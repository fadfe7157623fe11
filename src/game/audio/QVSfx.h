/*
 * Gives the sound effects their ids, which callers use to name a sound and the constructor uses to
 * register it.
 */
#pragma once

#include "framework/audio/AudioList.h"

namespace game {

/// The game's sound effects, each an asset sound file "sounds/sfx<id>.wav".
class QVSfx : public framework::AudioList {
public:
    // The constructor counts up from this id, so the ids must stay without gaps and in the order
    // of its volumes.
    static constexpr int ANIMAL_BEING_PICKED_UP = 1;
    static constexpr int ANIMAL_BEING_CARRIED = 2;
    static constexpr int ANIMAL_BEING_PUT_DOWN = 3;
    static constexpr int ANIMAL_FALL_OVER = 4;
    static constexpr int ANIMAL_GET_BACK_UP = 5;
    static constexpr int BONUS_EARNED = 6;
    static constexpr int MENU_CLICK = 7;
    static constexpr int SCROLL_SOCIAL = 8;
    static constexpr int TIME_EXTENDED = 9;
    static constexpr int WHISTLE = 10;
    static constexpr int CHEER = 11;

    QVSfx();
};

} // namespace game
