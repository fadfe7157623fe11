#pragma once

#include "game/game/GameData.h"
#include "game/game/PuzzleDraw.h"
#include "game/logic/GeneratorResults.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace game {

/// Chooses each day's puzzle and the marchers' starting arrangement.
///
/// The day and mode of the run set the level (3 to 8 marchers, 2 to 8 clues)
/// and the chances of leaving out far-end and inverted clues. Puzzles of fewer
/// than six marchers are generated on the spot; larger ones are drawn from six
/// puzzle banks read once into memory. The arrangement starts exactly
/// int(n / 2) single moves away from the solution.
///
/// Every pick gives a puzzle: a generator that finds none is asked again with
/// every kind of clue, a missing, empty or damaged bank is replaced by the
/// nearest one that loaded (or by a generated puzzle when none did), and each
/// of these is reported with a trace line. When a replacement has another
/// size than the level, the level takes the puzzle's size, so that the band
/// and the next day's added flags match what the player sees.
///
/// A pick is a PuzzleDraw made from the run state, run, and taken back:
/// `pickNextPuzzle` does all three at once with the shared random source;
/// PuzzlePickJob runs the draw on a worker.
class PuzzlePicker {
public:
    static constexpr std::int32_t MODE_NONE = GameData::MODE_NONE;
    static constexpr std::int32_t MODE_NORMAL = GameData::MODE_NORMAL;
    static constexpr std::int32_t MODE_HARD = GameData::MODE_HARD;

    using Puzzle = PuzzleDraw::Puzzle;
    using Arrangement = std::shared_ptr<std::vector<std::int32_t>>;
    using Bank = PuzzleDraw::Bank;

    /// Attempts of the generator for each request.
    static constexpr std::int32_t GENERATOR_ATTEMPTS = 10000;

    /// Reads the six banks again, checking each: a bank that is missing,
    /// empty or holds anything but playable puzzles of its size is left out.
    static void cachePuzzles();
    /// Sets the level from the run state, draws a puzzle and an arrangement,
    /// and stores both (the same objects) as the run's current ones.
    static void pickNextPuzzle();
    /// The pick for the run's day and mode as they stand, to run anywhere.
    static PuzzleDraw nextDraw();
    /// Makes a pick run from `nextDraw` the run's: sets the level, writes
    /// what the pick reported, and stores its puzzle and arrangement as
    /// `pickNextPuzzle` does.
    static void takePick(PuzzleDraw::Result pick);
    /// Sets the level from the run state and takes its puzzle and arrangement.
    static void continuePuzzle();
    /// Forgets the level, so that the next level setting raises no added flag.
    static void resetLevel();

    static std::int32_t animalsNum() { return _animalsNum; }
    static const Puzzle& results() { return _results; }
    static const Arrangement& order() { return _order; }
    static bool addedAnimal() { return _addedAnimal; }
    static bool addedClue() { return _addedClue; }

    /// The bank of that size as cached; empty when it is not one of the six
    /// or did not load.
    static const Bank& bank(std::int32_t marchers, std::int32_t clues);
    /// The asset id of a bank: "puzzles6-5.puz".
    static std::string bankId(std::int32_t marchers, std::int32_t clues) {
        return PuzzleDraw::bankId(marchers, clues);
    }

    /// A starting arrangement of n marchers drawn from the shared random source.
    static std::vector<std::int32_t> getRandomOrder(std::int32_t n);

    /// Lowers the generator's attempts, so that tests need not wait for ten
    /// thousand failing ones.
    static void setGeneratorAttempts(std::int32_t attempts) { _generatorAttempts = attempts; }
    /// Everything back to its state at start, the banks emptied (for tests).
    static void reset();

private:
    /// The level and chances of the run's day and mode, from the current level.
    static PuzzleDraw::Level levelFromRun();
    static void setLevelFromRun();
    static void setLevel(std::int32_t marchers, std::int32_t clues);
    static void matchLevelTo(const logic::GeneratorResults& puzzle);

    static Bank readBank(std::int32_t marchers, std::int32_t clues);

    static std::int32_t _animalsNum;
    static std::int32_t _cluesNum;
    static double _chanceOfRejectingFrontBack;
    static double _chanceOfRejectingInverseRules;
    static Puzzle _results;
    static Arrangement _order;
    /// Replaced whole by every caching, so that a draw keeps the banks it was made with.
    static std::shared_ptr<const PuzzleDraw::Banks> _puzzleCache;
    static bool _addedAnimal;
    static bool _addedClue;
    static std::int32_t _generatorAttempts;
};

} // namespace game
