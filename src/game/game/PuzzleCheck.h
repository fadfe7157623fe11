#pragma once

#include "game/logic/GeneratorResults.h"

namespace game {

/// Whether a puzzle that came from outside the generator (a save, a bank) can
/// be put on the screen.
class PuzzleCheck {
public:
    /// Three to eight marchers, two to eight clues, each with a value of its own property at every
    /// property index, and clues whose subjects and objects are values of the
    /// properties they name (or none, for the far ends).
    static bool isPlayable(const logic::GeneratorResults& puzzle);
};

} // namespace game
