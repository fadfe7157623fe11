#pragma once

#include "platform/geom/Point.h"

namespace framework::kine {

class KinePlayer;

/// A pointer position in stage pixels, in the units of `player`'s own space
/// (the space its clip is drawn in), through the GPU display tree that holds
/// the player's graphic.
platform::Point pointerInPlayer(const KinePlayer& player, platform::Point stagePixels);

} // namespace framework::kine
