/*
 * Accepts or refuses a whole puzzle by its numbers alone. The counts of marchers and clues are
 * checked first, then each marcher, then each clue, and the first failure ends the check.
 */
#include "game/game/PuzzleCheck.h"

#include "game/logic/MarcherGenerator.h"

#include <algorithm>

namespace game {

namespace {

using logic::MarcherGenerator;

/// What the band and the clue feed can show: the screen has band frames for
/// three to eight marchers and dots for two to eight clues.
constexpr std::size_t MIN_MARCHERS = 3;
constexpr std::size_t MAX_MARCHERS = 8;
constexpr std::size_t MIN_CLUES = 2;
constexpr std::size_t MAX_CLUES = 8;

// None is the pair -1 and -1. With only one of them -1, as in property 2 with value -1, the pair
// goes to the generator's own test like any other.
bool holdsValueOrNone(std::int32_t property, std::int32_t value) {
    return (property == -1 && value == -1) || MarcherGenerator::isValueOfProperty(property, value);
}

bool isMarcher(const logic::Element& marcher) {
    if (marcher.properties.size() != MarcherGenerator::PROPERTY_COUNT) {
        return false;
    }
    // The index is the property, so the same value can pass at one index and fail at another.
    for (std::size_t p = 0; p < marcher.properties.size(); ++p) {
        if (!MarcherGenerator::isValueOfProperty(static_cast<std::int32_t>(p),
                                                 marcher.properties[p])) {
            return false;
        }
    }
    return true;
}

} // namespace

bool PuzzleCheck::isPlayable(const logic::GeneratorResults& puzzle) {
    const std::size_t marchers = puzzle.elementSet.size();
    const std::size_t clues = puzzle.ruleSet.size();
    // An empty puzzle fails here, as both minimums are above zero.
    if (marchers < MIN_MARCHERS || marchers > MAX_MARCHERS || clues < MIN_CLUES ||
        clues > MAX_CLUES) {
        return false;
    }
    return std::all_of(puzzle.elementSet.begin(), puzzle.elementSet.end(), isMarcher) &&
           std::all_of(puzzle.ruleSet.begin(), puzzle.ruleSet.end(), [](const logic::Rule& rule) {
               return MarcherGenerator::isValueOfProperty(rule.propA, rule.valA) &&
                      holdsValueOrNone(rule.propB, rule.valB);
           });
}

} // namespace game
