#include "game/game/PuzzlePicker.h"

#include "framework/assets/AssetManager.h"
#include "framework/utils/ArrayUtils.h"
#include "game/game/PuzzleCheck.h"
#include "game/logic/ByteReader.h"
#include "game/logic/RecordError.h"
#include "platform/random/Random.h"
#include "platform/trace/Trace.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <span>
#include <tuple>

namespace game {

using framework::ArrayUtils;
using logic::GeneratorResults;

std::int32_t PuzzlePicker::_animalsNum = 0;
std::int32_t PuzzlePicker::_cluesNum = 0;
double PuzzlePicker::_chanceOfRejectingFrontBack = 0;
double PuzzlePicker::_chanceOfRejectingInverseRules = 0;
PuzzlePicker::Puzzle PuzzlePicker::_results;
PuzzlePicker::Arrangement PuzzlePicker::_order;
decltype(PuzzlePicker::_puzzleCache) PuzzlePicker::_puzzleCache;
bool PuzzlePicker::_addedAnimal = false;
bool PuzzlePicker::_addedClue = false;
std::int32_t PuzzlePicker::_generatorAttempts = PuzzlePicker::GENERATOR_ATTEMPTS;

namespace {

struct LevelStep {
    std::int32_t firstDay;
    std::int32_t marchers;
    std::int32_t clues;
};

constexpr LevelStep NORMAL_LEVELS[] = {
    {0, 3, 2},  {4, 3, 3},  {7, 4, 3},  {14, 4, 4}, {21, 5, 4}, {28, 5, 5},
    {35, 6, 5}, {42, 6, 6}, {49, 7, 6}, {56, 7, 7}, {63, 8, 7}, {70, 8, 8},
};

constexpr LevelStep HARD_LEVELS[] = {
    {0, 4, 3},  {4, 4, 4},  {7, 5, 4},  {14, 5, 5}, {21, 6, 5},
    {28, 6, 6}, {35, 7, 6}, {42, 7, 7}, {49, 8, 7}, {56, 8, 8},
};

/// The six banks the game ships, by marcher and clue count.
constexpr std::pair<std::int32_t, std::int32_t> BANK_SIZES[] = {
    {6, 5}, {6, 6}, {7, 6}, {7, 7}, {8, 7}, {8, 8},
};

template <std::size_t N> const LevelStep& levelOnDay(const LevelStep (&steps)[N], int day) {
    const LevelStep* level = &steps[0];
    for (const LevelStep& step : steps) {
        if (step.firstDay <= day) {
            level = &step;
        }
    }
    return *level;
}

std::string sizeText(std::int32_t marchers, std::int32_t clues) {
    return std::to_string(marchers) + " marchers and " + std::to_string(clues) + " clues";
}

std::string leftOutText(bool allowInverted, bool allowFarEnds) {
    if (!allowInverted && !allowFarEnds) {
        return "inverted and far-end clues";
    }
    return allowInverted ? "far-end clues" : "inverted clues";
}

bool fits(const GeneratorResults& puzzle, bool allowInverted, bool allowFarEnds) {
    return (allowInverted || !puzzle.hasInverseRule) &&
           (allowFarEnds || !puzzle.hasFarLeftRightRule);
}

} // namespace

void PuzzlePicker::cachePuzzles() {
    _puzzleCache = {};
    for (const auto& [marchers, clues] : BANK_SIZES) {
        _puzzleCache[static_cast<std::size_t>(marchers)][static_cast<std::size_t>(clues)] =
            readBank(marchers, clues);
    }
}

void PuzzlePicker::pickNextPuzzle() {
    platform::Trace::line("Pick next puzzle");
    setLevelFromRun();
    // The two draws come in this order.
    const bool allowInverted = random() > _chanceOfRejectingInverseRules;
    const bool allowFarEnds = random() > _chanceOfRejectingFrontBack;
    _results = drawPuzzle(allowInverted, allowFarEnds);
    if (_results) {
        matchLevelTo(*_results);
        _order = std::make_shared<std::vector<std::int32_t>>(
            getRandomOrder(static_cast<std::int32_t>(_results->elementSet.size())));
    } else {
        platform::Trace::line("PuzzlePicker: no puzzle of " + sizeText(_animalsNum, _cluesNum) +
                              " could be made or drawn");
        _order = nullptr;
    }
    GameData::currentPuzzle = _results;
    GameData::currentOrder = _order;
}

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
    static const Bank none;
    if (marchers < 0 || marchers > MAX_MARCHERS || clues < 0 || clues > MAX_CLUES) {
        return none;
    }
    return _puzzleCache[static_cast<std::size_t>(marchers)][static_cast<std::size_t>(clues)];
}

std::string PuzzlePicker::bankId(std::int32_t marchers, std::int32_t clues) {
    return "puzzles" + std::to_string(marchers) + "-" + std::to_string(clues) + ".puz";
}

std::vector<std::int32_t> PuzzlePicker::getRandomOrder(std::int32_t n) {
    std::vector<std::int32_t> solution(static_cast<std::size_t>(std::max(n, 0)));
    std::iota(solution.begin(), solution.end(), 0);
    const int moves = n / 2;
    // Random moves can undo or absorb each other, so a candidate may stand
    // closer than asked; those are drawn again.
    std::vector<std::int32_t> candidate;
    do {
        candidate = ArrayUtils::moveElementsRandomly(solution, moves);
    } while (ArrayUtils::countMovesToSameOrderFast(candidate, solution, moves + 1) != moves);
    return candidate;
}

void PuzzlePicker::reset() {
    resetLevel();
    _chanceOfRejectingFrontBack = 0;
    _chanceOfRejectingInverseRules = 0;
    _results = nullptr;
    _order = nullptr;
    _puzzleCache = {};
    _addedAnimal = false;
    _addedClue = false;
    _generatorAttempts = GENERATOR_ATTEMPTS;
}

void PuzzlePicker::setLevelFromRun() {
    const std::int32_t day = GameData::currentScore.value();
    const bool hard = GameData::currentMode.value() == MODE_HARD;
    // A negative day keeps the level; with no level yet it plays day 0's.
    if (day >= 0 || _animalsNum == 0) {
        const LevelStep& level = hard ? levelOnDay(HARD_LEVELS, std::max(day, 0))
                                      : levelOnDay(NORMAL_LEVELS, std::max(day, 0));
        setLevel(level.marchers, level.clues);
    }
    const double d = day;
    if (hard) {
        _chanceOfRejectingFrontBack = std::min(0.5 + d / 10, 0.9);
        _chanceOfRejectingInverseRules = std::max(0.5 - d / 10, 0.0);
    } else {
        _chanceOfRejectingFrontBack = std::min(d / 60, 0.9);
        _chanceOfRejectingInverseRules = std::max(1 - d / 30, 0.0);
    }
}

void PuzzlePicker::setLevel(std::int32_t marchers, std::int32_t clues) {
    _addedAnimal = marchers > _animalsNum && _animalsNum != 0;
    _addedClue = clues > _cluesNum && _cluesNum != 0;
    _animalsNum = marchers;
    _cluesNum = clues;
}

void PuzzlePicker::matchLevelTo(const GeneratorResults& puzzle) {
    _animalsNum = static_cast<std::int32_t>(puzzle.elementSet.size());
    _cluesNum = static_cast<std::int32_t>(puzzle.ruleSet.size());
}

PuzzlePicker::Puzzle PuzzlePicker::drawPuzzle(bool allowInverted, bool allowFarEnds) {
    if (_animalsNum < FIRST_BANK_MARCHERS) {
        if (Puzzle puzzle = generate(_animalsNum, _cluesNum, allowInverted, allowFarEnds)) {
            return puzzle;
        }
        return drawFromNearestBank(_animalsNum, _cluesNum, allowInverted, allowFarEnds);
    }
    if (Puzzle puzzle = drawFromNearestBank(_animalsNum, _cluesNum, allowInverted, allowFarEnds)) {
        return puzzle;
    }
    const std::int32_t clues = std::min(_cluesNum, MAX_GENERATED_CLUES);
    platform::Trace::line("PuzzlePicker: no puzzle bank loaded; generating a puzzle of " +
                          sizeText(MAX_GENERATED_MARCHERS, clues) + " instead of " +
                          sizeText(_animalsNum, _cluesNum));
    return generate(MAX_GENERATED_MARCHERS, clues, allowInverted, allowFarEnds);
}

PuzzlePicker::Puzzle PuzzlePicker::generate(std::int32_t marchers, std::int32_t clues,
                                            bool allowInverted, bool allowFarEnds) {
    std::optional<GeneratorResults> puzzle = generator().findElementsAndRules(
        marchers, clues, _generatorAttempts, allowInverted, allowFarEnds);
    // Some sizes have (almost) no puzzle without inverted clues: 4 marchers
    // with 4 clues, 5 with 5.
    if (!puzzle && !(allowInverted && allowFarEnds)) {
        platform::Trace::line("PuzzlePicker: no puzzle of " + sizeText(marchers, clues) +
                              " without " + leftOutText(allowInverted, allowFarEnds) + " in " +
                              std::to_string(_generatorAttempts) +
                              " attempts; asking again with every kind of clue");
        puzzle = generator().findElementsAndRules(marchers, clues, _generatorAttempts);
    }
    if (!puzzle) {
        platform::Trace::line("PuzzlePicker: the generator found no puzzle of " +
                              sizeText(marchers, clues));
        return nullptr;
    }
    return std::make_shared<GeneratorResults>(std::move(*puzzle));
}

PuzzlePicker::Puzzle PuzzlePicker::drawFromNearestBank(std::int32_t marchers, std::int32_t clues,
                                                       bool allowInverted, bool allowFarEnds) {
    // Nearest in marchers first, since they fill the band, then in clues; on
    // a tie the smaller bank.
    const std::pair<std::int32_t, std::int32_t>* nearest = nullptr;
    auto distance = [&](const std::pair<std::int32_t, std::int32_t>& size) {
        return std::make_tuple(std::abs(size.first - marchers), std::abs(size.second - clues),
                               size.first, size.second);
    };
    for (const auto& size : BANK_SIZES) {
        if (!bank(size.first, size.second).empty() &&
            (!nearest || distance(size) < distance(*nearest))) {
            nearest = &size;
        }
    }
    if (!nearest) {
        return nullptr;
    }
    const auto [bankMarchers, bankClues] = *nearest;
    if (bankMarchers != marchers || bankClues != clues) {
        platform::Trace::line("PuzzlePicker: no bank of " + sizeText(marchers, clues) +
                              "; drawing from \"" + bankId(bankMarchers, bankClues) + "\"");
    }
    return drawFromBank(bank(bankMarchers, bankClues), bankMarchers, bankClues, allowInverted,
                        allowFarEnds);
}

PuzzlePicker::Puzzle PuzzlePicker::drawFromBank(const Bank& bank, std::int32_t marchers,
                                                std::int32_t clues, bool allowInverted,
                                                bool allowFarEnds) {
    auto draw = [&bank] {
        return bank[static_cast<std::size_t>(random() * static_cast<double>(bank.size()))];
    };
    Puzzle drawn = draw();
    if (marchers != FIRST_BANK_MARCHERS) {
        return drawn;
    }
    int draws = 1;
    while (!fits(*drawn, allowInverted, allowFarEnds) && draws < MAX_BANK_DRAWS) {
        drawn = draw();
        ++draws;
    }
    if (!fits(*drawn, allowInverted, allowFarEnds)) {
        platform::Trace::line("PuzzlePicker: no puzzle without " +
                              leftOutText(allowInverted, allowFarEnds) + " in " +
                              std::to_string(MAX_BANK_DRAWS) + " draws from \"" +
                              bankId(marchers, clues) + "\"; taking the last one");
    }
    return drawn;
}

PuzzlePicker::Bank PuzzlePicker::readBank(std::int32_t marchers, std::int32_t clues) {
    const std::string id = bankId(marchers, clues);
    const framework::AssetManager::Bytes bytes = framework::AssetManager::getByteArray(id);
    if (!bytes) {
        platform::Trace::line("PuzzlePicker: the puzzle bank \"" + id + "\" is missing");
        return {};
    }
    std::vector<GeneratorResults> puzzles;
    try {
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
            platform::Trace::line("PuzzlePicker: the puzzle bank \"" + id +
                                  "\" is damaged: puzzle " + std::to_string(bank.size()) +
                                  " is no playable puzzle of " + sizeText(marchers, clues));
            return {};
        }
        bank.push_back(std::make_shared<GeneratorResults>(std::move(puzzle)));
    }
    return bank;
}

double PuzzlePicker::random() {
    return platform::Random::shared().next();
}

logic::MarcherGenerator& PuzzlePicker::generator() {
    static logic::MarcherGenerator instance(random);
    return instance;
}

} // namespace game
