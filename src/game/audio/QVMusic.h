#pragma once

#include "framework/audio/AudioList.h"

namespace game {

/// The game's two music loops, asset sound files "sounds/music<id>.wav".
class QVMusic : public framework::AudioList {
public:
    static constexpr int LOOP = 1;
    static constexpr int MENU = 2;

    QVMusic();
};

} // namespace game
