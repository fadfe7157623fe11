#pragma once

#include "game/logic/GeneratorResults.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace puzzle_banks {

/// A bank that fails its check; the message names the first bad puzzle.
class BankError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What a bank that passes its check holds.
struct BankReport {
    std::size_t puzzles = 0;
    std::size_t withInverted = 0;
    std::size_t withFarEnd = 0;
    /// Neither an inverted nor a far-end clue.
    std::size_t plain = 0;
};

/// Checks banks the way the game reads them: each puzzle has the marcher and
/// clue counts of the bank's name, proper marchers, exactly one admitted order
/// (the stored one, with the clues on the path a bank's clues take), every clue
/// needed, and flags that tell its clues' kinds.
class BankVerifier {
public:
    /// The marcher and clue counts in a name such as "puzzles6-5.puz".
    static std::optional<std::pair<std::int32_t, std::int32_t>>
    countsFromName(const std::string& fileName);

    /// Raises BankError for the first bad puzzle, or for bytes that do not read.
    static BankReport verify(std::span<const std::uint8_t> bytes, std::int32_t marchers,
                             std::int32_t clues);

    /// Why the puzzle is bad, or none when it is good.
    static std::optional<std::string> findFault(const game::logic::GeneratorResults& puzzle,
                                                std::int32_t marchers, std::int32_t clues);
};

} // namespace puzzle_banks
