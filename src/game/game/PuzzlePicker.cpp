/*
 * Turns the run's score and mode into a level, and copies a finished draw into both the static
 * state here and GameData. Control passes from nextDraw through the draw's run to takePick.
 * levelFromRun only computes a level, while setLevelFromRun stores it and refreshes the added
 * flags. takePick works the level out afresh, so the run's day and mode must still be the ones the
 * draw was made from. Banks are checked as they are loaded, and a bank that fails is stored empty.
 */
#include "game/game/PuzzlePicker.h"

#include "framework/assets/AssetManager.h"
#include "framework/utils/ArrayUtils.h"
#include "game/game/PuzzleCheck.h"
#include "game/logic/ByteReader.h"
#include "game/logic/RecordError.h"
#include "platform/trace/Trace.h"

#include <algorithm>
#include <span>
#include <string>
#include <utility>

namespace game {

using logic::GeneratorResults;

// Zero sizes stand for no level yet: setLevel then raises no flag, and levelFromRun looks up a
// step whatever the day.
std::int32_t PuzzlePicker::_animalsNum = 0;
std::int32_t PuzzlePicker::_cluesNum = 0;
double PuzzlePicker::_chanceOfRejectingFrontBack = 0;
double PuzzlePicker::_chanceOfRejectingInverseRules = 0;
PuzzlePicker::Puzzle PuzzlePicker::_results;
PuzzlePicker::Arrangement PuzzlePicker::_order;
std::shared_ptr<const PuzzleDraw::Banks> PuzzlePicker::_puzzleCache;
bool PuzzlePicker::_addedAnimal = false;
bool PuzzlePicker::_addedClue = false;
std::int32_t PuzzlePicker::_generatorAttempts = PuzzlePicker::GENERATOR_ATTEMPTS;

namespace {

struct LevelStep {
    std::int32_t firstDay;
    std::int32_t marchers;
    std::int32_t clues;
};

// Rows must ascend by firstDay, since levelOnDay keeps the last one that fits. Each row adds
// either one marcher or one clue to the row before, so stepping to the next row raises a single
// added flag.
constexpr LevelStep NORMAL_LEVELS[] = {
    {0, 3, 2},  {4, 3, 3},  {7, 4, 3},  {14, 4, 4}, {21, 5, 4}, {28, 5, 5},
    {35, 6, 5}, {42, 6, 6}, {49, 7, 6}, {56, 7, 7}, {63, 8, 7}, {70, 8, 8},
};

constexpr LevelStep HARD_LEVELS[] = {
    {0, 4, 3},  {4, 4, 4},  {7, 5, 4},  {14, 5, 5}, {21, 6, 5},
    {28, 6, 6}, {35, 7, 6}, {42, 7, 7}, {49, 8, 7}, {56, 8, 8},
};

// Keeps the last step whose firstDay is not after the day: day 10 in the normal table passes 0, 4
// and 7 but not 14, which gives 4 marchers and 3 clues. Starting from the first row means there is
// a result even when no row fits.
template <std::size_t N> const LevelStep& levelOnDay(const LevelStep (&steps)[N], int day) {
    const LevelStep* level = &steps[0];
    for (const LevelStep& step : steps) {
        if (step.firstDay <= day) {
            level = &step;
        }
    }
    return *level;
}

} // namespace

void PuzzlePicker::cachePuzzles() {
    auto banks = std::make_shared<PuzzleDraw::Banks>();
    // readBank reports its own failures and returns an empty bank, so one bad asset does not stop
    // the other sizes from loading.
    for (const auto& [marchers, clues] : PuzzleDraw::BANK_SIZES) {
        (*banks)[static_cast<std::size_t>(marchers)][static_cast<std::size_t>(clues)] =
            readBank(marchers, clues);
    }
    _puzzleCache = std::move(banks);
}

void PuzzlePicker::pickNextPuzzle() {
    takePick(nextDraw().run(framework::ArrayUtils::sharedRandom()));
}

std::vector<std::int32_t> PuzzlePicker::getRandomOrder(std::int32_t n) {
    return PuzzleDraw::getRandomOrder(n, framework::ArrayUtils::sharedRandom());
}

// Leaves the stored level and the added flags alone. They change in takePick, so a draw that is
// dropped has no effect on them.
PuzzleDraw PuzzlePicker::nextDraw() {
    return PuzzleDraw(levelFromRun(), _puzzleCache, _generatorAttempts);
}

void PuzzlePicker::takePick(PuzzleDraw::Result pick) {
    platform::Trace::line("Pick next puzzle");
    // Must come before matchLevelTo: the added flags compare the day's level with the sizes left
    // by the previous puzzle. It also supplies the sizes named in the trace below when there is no
    // puzzle.
    setLevelFromRun();
    for (const std::string& line : pick.traces) {
        platform::Trace::line(line);
    }
    _results = std::move(pick.puzzle);
    if (_results) {
        matchLevelTo(*_results);
        _order = std::make_shared<std::vector<std::int32_t>>(std::move(pick.order));
    } else {
        platform::Trace::line("PuzzlePicker: no puzzle of " +
                              PuzzleDraw::sizeText(_animalsNum, _cluesNum) +
                              " could be made or drawn");
        // Cleared together with the puzzle, so that GameData does not pair an old arrangement with
        // no puzzle.
        _order = nullptr;
    }
    GameData::currentPuzzle = _results;
    GameData::currentOrder = _order;
}

// The stored puzzle's own sizes win over the day's level. When there is no stored puzzle, the
// day's level stands.
void PuzzlePicker::continuePuzzle() {
    setLevelFromRun();
    _results = GameData::currentPuzzle;
    _order = GameData::currentOrder;
    if (_results) {
        matchLevelTo(*_results);
    }
}

void PuzzlePicker::resetLevel() {
    _animalsNum = 0;
    _cluesNum = 0;
}

const PuzzlePicker::Bank& PuzzlePicker::bank(std::int32_t marchers, std::int32_t clues) {
    return PuzzleDraw::bank(_puzzleCache.get(), marchers, clues);
}

void PuzzlePicker::reset() {
    resetLevel();
    _chanceOfRejectingFrontBack = 0;
    _chanceOfRejectingInverseRules = 0;
    _results = nullptr;
    _order = nullptr;
    _puzzleCache = nullptr;
    _addedAnimal = false;
    _addedClue = false;
    _generatorAttempts = GENERATOR_ATTEMPTS;
}

PuzzleDraw::Level PuzzlePicker::levelFromRun() {
    const std::int32_t day = GameData::currentScore.value();
    const bool hard = GameData::currentMode.value() == MODE_HARD;
    PuzzleDraw::Level level{_animalsNum, _cluesNum};
    // A negative day keeps the level; with no level yet it plays day 0's.
    if (day >= 0 || _animalsNum == 0) {
        const LevelStep& step = hard ? levelOnDay(HARD_LEVELS, std::max(day, 0))
                                     : levelOnDay(NORMAL_LEVELS, std::max(day, 0));
        level.marchers = step.marchers;
        level.clues = step.clues;
    }
    // A double, so that the divisions below keep their fractions; as integers, day / 60 would stay
    // 0 until day 60.
    const double d = day;
    if (hard) {
        // Day 2 gives 0.7 and 0.3. The first chance reaches its cap of 0.9 on day 4, the second
        // its floor of 0 on day 5.
        level.chanceOfRejectingFrontBack = std::min(0.5 + d / 10, 0.9);
        level.chanceOfRejectingInverseRules = std::max(0.5 - d / 10, 0.0);
    } else {
        // Day 15 gives 0.25 and 0.5. The cap is reached on day 54, the floor on day 30.
        level.chanceOfRejectingFrontBack = std::min(d / 60, 0.9);
        level.chanceOfRejectingInverseRules = std::max(1 - d / 30, 0.0);
    }
    return level;
}

void PuzzlePicker::setLevelFromRun() {
    const PuzzleDraw::Level level = levelFromRun();
    setLevel(level.marchers, level.clues);
    _chanceOfRejectingFrontBack = level.chanceOfRejectingFrontBack;
    _chanceOfRejectingInverseRules = level.chanceOfRejectingInverseRules;
}

void PuzzlePicker::setLevel(std::int32_t marchers, std::int32_t clues) {
    // Both flags need the old sizes, so they are set before the sizes are overwritten. Going from
    // 3 marchers to 4 raises the flag; an equal or smaller number clears it.
    _addedAnimal = marchers > _animalsNum && _animalsNum != 0;
    _addedClue = clues > _cluesNum && _cluesNum != 0;
    _animalsNum = marchers;
    _cluesNum = clues;
}

// Writes the sizes directly instead of through setLevel, which would recompute the added flags. If
// the level asks for 7 marchers and the puzzle has 6, the level becomes 6, and a later level of 7
// counts as an added marcher again.
void PuzzlePicker::matchLevelTo(const GeneratorResults& puzzle) {
    _animalsNum = static_cast<std::int32_t>(puzzle.elementSet.size());
    _cluesNum = static_cast<std::int32_t>(puzzle.ruleSet.size());
}

// All or nothing: a single unplayable or wrongly sized puzzle discards the whole bank.
PuzzlePicker::Bank PuzzlePicker::readBank(std::int32_t marchers, std::int32_t clues) {
    const std::string id = PuzzleDraw::bankId(marchers, clues);
    const framework::AssetManager::Bytes bytes = framework::AssetManager::getByteArray(id);
    if (!bytes) {
        platform::Trace::line("PuzzlePicker: the puzzle bank \"" + id + "\" is missing");
        return {};
    }
    std::vector<GeneratorResults> puzzles;
    try {
        // The span only borrows the asset's bytes, so the parsing has to finish while `bytes` is
        // in scope.
        logic::ByteReader reader(std::span<const std::uint8_t>(bytes->data()));
        puzzles = GeneratorResults::getPuzzlesFromBytes(reader);
    } catch (const logic::RecordError& error) {
        platform::Trace::line("PuzzlePicker: the puzzle bank \"" + id +
                              "\" is damaged: " + error.what());
        return {};
    }
    if (puzzles.empty()) {
        platform::Trace::line("PuzzlePicker: the puzzle bank \"" + id + "\" is empty");
        return {};
    }
    Bank bank;
    bank.reserve(puzzles.size());
    for (GeneratorResults& puzzle : puzzles) {
        if (puzzle.elementSet.size() != static_cast<std::size_t>(marchers) ||
            puzzle.ruleSet.size() != static_cast<std::size_t>(clues) ||
            !PuzzleCheck::isPlayable(puzzle)) {
            // Every earlier puzzle has been pushed by now, so the bank's size is the index, from
            // 0, of the puzzle that failed.
            platform::Trace::line("PuzzlePicker: the puzzle bank \"" + id +
                                  "\" is damaged: puzzle " + std::to_string(bank.size()) +
                                  " is no playable puzzle of " +
                                  PuzzleDraw::sizeText(marchers, clues));
            return {};
        }
        bank.push_back(std::make_shared<GeneratorResults>(std::move(puzzle)));
    }
    return bank;
}

} // namespace game
