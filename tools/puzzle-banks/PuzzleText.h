#pragma once

#include "game/logic/Element.h"
#include "game/logic/GeneratorResults.h"
#include "game/logic/Rule.h"

#include <cstdint>
#include <string>

namespace puzzle_banks {

/// Puts puzzles into English words, for people reading the tool's output.
class PuzzleText {
public:
    /// The name of a value of the numbering, such as "fox", "tuba" or "red".
    static std::string valueName(std::int32_t value);
    /// "the fox playing the tuba (red, with a tail, sharp teeth, fur)".
    static std::string describeMarcher(const game::logic::Element& marcher);
    /// One clue as a sentence; `puzzle` tells how many marchers hold B's value.
    static std::string describeClue(const game::logic::Rule& clue,
                                    const game::logic::GeneratorResults& puzzle);
    /// The whole puzzle: its clues, then its marchers from the far left.
    static std::string describePuzzle(const game::logic::GeneratorResults& puzzle);

private:
    static std::string objectPhrase(const game::logic::Rule& clue, std::int32_t holders);
};

} // namespace puzzle_banks
