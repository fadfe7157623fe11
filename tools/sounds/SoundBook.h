#pragma once

#include "LoopBuffer.h"

#include <string>
#include <vector>

namespace tools::sounds {

// The game's sounds by file name: the eleven effects "sfx1" to "sfx11" and the
// two music loops "music1" and "music2", numbered by their ids in the game's
// sound lists.
struct NamedSound {
    std::string name;
    LoopBuffer buffer;
};

std::vector<NamedSound> makeSoundBook();

} // namespace tools::sounds
