#pragma once

#include "game/logic/GeneratorResults.h"
#include "game/logic/RandomSource.h"

#include <array>
#include <cstdint>
#include <memory>
#include <stop_token>
#include <string>
#include <utility>
#include <vector>

namespace game {

/// One pick of a day's puzzle and its starting arrangement.
///
/// Everything a pick reads is fixed when the draw is made: the level and its
/// chances, the banks as they were cached and the generator's attempts. Every
/// random choice comes from the source given to `run`, and what the pick has
/// to report is kept in its result instead of being traced, so a draw runs
/// alike on the game thread and on a worker. The banks are shared read-only.
class PuzzleDraw {
public:
    using Puzzle = std::shared_ptr<logic::GeneratorResults>;
    /// The puzzles of one bank; empty when the bank did not load.
    using Bank = std::vector<Puzzle>;

    static constexpr std::int32_t MAX_MARCHERS = 8;
    static constexpr std::int32_t MAX_CLUES = 8;
    /// Banks by marcher count, then clue count.
    using Banks = std::array<std::array<Bank, MAX_CLUES + 1>, MAX_MARCHERS + 1>;
    /// The six banks the game ships, by marcher and clue count.
    static constexpr std::pair<std::int32_t, std::int32_t> BANK_SIZES[] = {
        {6, 5}, {6, 6}, {7, 6}, {7, 7}, {8, 7}, {8, 8},
    };
    /// Levels of this many marchers and more come from the banks.
    static constexpr std::int32_t FIRST_BANK_MARCHERS = 6;
    /// Draws from a six-marcher bank before the last draw is taken as it is.
    static constexpr int MAX_BANK_DRAWS = 1000;

    /// The size of a day's puzzle and the chances of leaving out two kinds of clue.
    struct Level {
        std::int32_t marchers = 0;
        std::int32_t clues = 0;
        double chanceOfRejectingFrontBack = 0;
        double chanceOfRejectingInverseRules = 0;

        bool operator==(const Level&) const = default;
    };

    struct Result {
        /// None when no puzzle could be made or drawn, or the pick was stopped.
        Puzzle puzzle;
        std::vector<std::int32_t> order;
        /// The lines the pick reports, in order.
        std::vector<std::string> traces;
    };

    PuzzleDraw(Level level, std::shared_ptr<const Banks> banks, std::int32_t generatorAttempts)
        : _level(level), _banks(std::move(banks)), _generatorAttempts(generatorAttempts) {}

    const Level& level() const { return _level; }
    /// The generator's attempts for each request.
    std::int32_t generatorAttempts() const { return _generatorAttempts; }

    /// Decides with two draws, in this order, whether inverted and then
    /// far-end clues are allowed; then makes or draws the puzzle and scrambles
    /// its arrangement. A requested stop ends the pick between two attempts
    /// of the generator, with no puzzle.
    Result run(const logic::RandomSource& random, std::stop_token stop = {}) const;

    /// The bank of that size; empty when it is not one of the six or did not load.
    static const Bank& bank(const Banks* banks, std::int32_t marchers, std::int32_t clues);
    /// "6 marchers and 5 clues", for trace lines.
    static std::string sizeText(std::int32_t marchers, std::int32_t clues);
    /// The asset id of a bank: "puzzles6-5.puz".
    static std::string bankId(std::int32_t marchers, std::int32_t clues);

    /// The ids 0 to n - 1 changed by random single moves until they stand
    /// exactly int(n / 2) moves from that solution.
    static std::vector<std::int32_t> getRandomOrder(std::int32_t n,
                                                    const logic::RandomSource& random);

private:
    Level _level;
    std::shared_ptr<const Banks> _banks;
    std::int32_t _generatorAttempts;
};

} // namespace game
