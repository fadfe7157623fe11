#pragma once

#include "game/logic/GeneratorResults.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace puzzle_banks {

/// What one bank holds: puzzles of one marcher and clue count, at least
/// `minPuzzles` of them, with at least the asked number of puzzles free of
/// far-end clues and free of both inverted and far-end clues.
struct BankSpec {
    std::int32_t marchers = 0;
    std::int32_t clues = 0;
    std::size_t minPuzzles = 0;
    std::size_t minWithoutFarEnd = 0;
    std::size_t minPlain = 0;

    /// "puzzles" + marchers + "-" + clues + ".puz".
    std::string fileName() const;
    bool accepts(const std::vector<game::logic::GeneratorResults>& puzzles) const;
};

/// Builds banks from a seed on several threads. Each puzzle has its own seed,
/// made from the bank's seed, size and the puzzle's index, and the results
/// are kept in index order: the same seed gives the same bytes on any machine
/// with any number of threads.
class BankBuilder {
public:
    /// Told the bank, the puzzles made so far and the puzzles asked for.
    using Progress = std::function<void(const BankSpec&, std::size_t done, std::size_t total)>;

    /// The seed that made the packaged banks.
    static constexpr std::uint64_t DEFAULT_SEED = 20261231;

    /// The six banks the game packages.
    static std::vector<BankSpec> gameBanks(std::size_t minPuzzles = 1000);

    BankBuilder(std::uint64_t seed, unsigned threads) : _seed(seed), _threads(threads) {}

    /// The shortest run of puzzles, from index 0, that meets every minimum the bank asks for.
    std::vector<game::logic::GeneratorResults> build(const BankSpec& spec,
                                                     const Progress& progress = {}) const;

    /// The seed of one puzzle of a bank.
    std::uint64_t puzzleSeed(const BankSpec& spec, std::size_t index) const;
    /// The puzzle of that index, the same however it is reached.
    game::logic::GeneratorResults makePuzzle(const BankSpec& spec, std::size_t index) const;

private:
    /// Makes puzzles [first, end) into `puzzles`, spread over the threads.
    void makePuzzles(const BankSpec& spec, std::size_t first, std::size_t end,
                     std::vector<game::logic::GeneratorResults>& puzzles,
                     const Progress& progress) const;

    std::uint64_t _seed;
    unsigned _threads;
};

} // namespace puzzle_banks
