/*
 * Makes one puzzle for a level and a scrambled starting order for it. Small levels go to the
 * generator first and fall back on a bank; larger ones go to the banks first and fall back on a
 * smaller generated puzzle. A fresh `Pick` carries each run, so nothing is kept between runs. All
 * random choices take from one stream, so adding, dropping or moving a draw changes every result
 * after it for the same seed.
 */
#include "game/game/PuzzleDraw.h"

#include "framework/utils/ArrayUtils.h"
#include "game/logic/MarcherGenerator.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <optional>
#include <tuple>

namespace game {

using logic::GeneratorResults;

namespace {

/// The largest level that the generator serves when no bank loaded.
constexpr std::int32_t MAX_GENERATED_MARCHERS = 5;
constexpr std::int32_t MAX_GENERATED_CLUES = 5;

// Names the kinds that are not allowed. The last line is reached with at least one kind refused,
// so callers ask only after a refusal.
std::string leftOutText(bool allowInverted, bool allowFarEnds) {
    if (!allowInverted && !allowFarEnds) {
        return "inverted and far-end clues";
    }
    return allowInverted ? "far-end clues" : "inverted clues";
}

// A puzzle fails only by holding a kind that is not allowed; allowing a kind does not demand it.
bool fits(const GeneratorResults& puzzle, bool allowInverted, bool allowFarEnds) {
    return (allowInverted || !puzzle.hasInverseRule) &&
           (allowFarEnds || !puzzle.hasFarLeftRightRule);
}

/// The steps of one run of a draw, with the random source, the stop and the
/// trace lines they share.
class Pick {
public:
    // The generator's lambda and `_random` refer to the caller's one source, not to copies, so the
    // source must outlive the pick and both advance the same stream.
    Pick(const PuzzleDraw::Banks* banks, std::int32_t attempts, const logic::RandomSource& random,
         std::stop_token stop)
        : _banks(banks), _attempts(attempts), _random(random), _stop(std::move(stop)),
          _generator([&random] { return random(); }) {}

    PuzzleDraw::Result run(const PuzzleDraw::Level& level) {
        // The two draws come in this order.
        const bool allowInverted = _random() > level.chanceOfRejectingInverseRules;
        // A draw above the chance allows the kind: with a chance of 0.3, a draw of 0.8 allows
        // far-end clues and one of 0.25 leaves them out.
        const bool allowFarEnds = _random() > level.chanceOfRejectingFrontBack;
        PuzzleDraw::Result result;
        result.puzzle = drawPuzzle(level.marchers, level.clues, allowInverted, allowFarEnds);
        // A stop drops everything, a finished puzzle and the gathered trace lines included, so the
        // caller never gets half a result.
        if (_stop.stop_requested()) {
            return {};
        }
        // The order is sized by the puzzle itself, since a fallback may differ from the level: a
        // level of 7 marchers served by the generator gets 5 ids.
        if (result.puzzle) {
            result.order = PuzzleDraw::getRandomOrder(
                static_cast<std::int32_t>(result.puzzle->elementSet.size()), _random);
        }
        result.traces = std::move(_traces);
        return result;
    }

private:
    // Decides which source is asked first. The allowed kinds are passed on to either source, but
    // each may give them up rather than return nothing.
    PuzzleDraw::Puzzle drawPuzzle(std::int32_t marchers, std::int32_t clues, bool allowInverted,
                                  bool allowFarEnds) {
        if (marchers < PuzzleDraw::FIRST_BANK_MARCHERS) {
            if (PuzzleDraw::Puzzle puzzle =
                    generate(marchers, clues, allowInverted, allowFarEnds)) {
                return puzzle;
            }
            return drawFromNearestBank(marchers, clues, allowInverted, allowFarEnds);
        }
        if (PuzzleDraw::Puzzle puzzle =
                drawFromNearestBank(marchers, clues, allowInverted, allowFarEnds)) {
            return puzzle;
        }
        // The clue count is only ever lowered: 8 marchers with 7 clues become 5 with 5.
        const std::int32_t generatedClues = std::min(clues, MAX_GENERATED_CLUES);
        _traces.push_back("PuzzlePicker: no puzzle bank loaded; generating a puzzle of " +
                          PuzzleDraw::sizeText(MAX_GENERATED_MARCHERS, generatedClues) +
                          " instead of " + PuzzleDraw::sizeText(marchers, clues));
        return generate(MAX_GENERATED_MARCHERS, generatedClues, allowInverted, allowFarEnds);
    }

    // Returns a puzzle of exactly the size asked for, or null. It may run the full number of
    // attempts twice, the second time with both kinds of clue allowed.
    PuzzleDraw::Puzzle generate(std::int32_t marchers, std::int32_t clues, bool allowInverted,
                                bool allowFarEnds) {
        std::optional<GeneratorResults> puzzle =
            findElementsAndRules(marchers, clues, allowInverted, allowFarEnds);
        // Some sizes have (almost) no puzzle without inverted clues: 4 marchers
        // with 4 clues, 5 with 5.
        if (!puzzle && !(allowInverted && allowFarEnds)) {
            _traces.push_back(
                "PuzzlePicker: no puzzle of " + PuzzleDraw::sizeText(marchers, clues) +
                " without " + leftOutText(allowInverted, allowFarEnds) + " in " +
                std::to_string(_attempts) + " attempts; asking again with every kind of clue");
            puzzle = findElementsAndRules(marchers, clues, true, true);
        }
        if (!puzzle) {
            _traces.push_back("PuzzlePicker: the generator found no puzzle of " +
                              PuzzleDraw::sizeText(marchers, clues));
            return nullptr;
        }
        // A generated puzzle is a new object of its own, unlike one from a bank, which is shared
        // with the bank.
        return std::make_shared<GeneratorResults>(std::move(*puzzle));
    }

    /// The generator's attempts one call at a time, so that a stop is heard
    /// between two. Attempts draw nothing but their own random choices, so the
    /// stream runs exactly as in one call for all of them.
    std::optional<GeneratorResults> findElementsAndRules(std::int32_t marchers, std::int32_t clues,
                                                         bool allowInverted, bool allowFarEnds) {
        for (std::int32_t attempt = 0; attempt < _attempts && !_stop.stop_requested(); ++attempt) {
            if (auto puzzle = _generator.findElementsAndRules(marchers, clues, 1, allowInverted,
                                                              allowFarEnds)) {
                return puzzle;
            }
        }
        return std::nullopt;
    }

    PuzzleDraw::Puzzle drawFromNearestBank(std::int32_t marchers, std::int32_t clues,
                                           bool allowInverted, bool allowFarEnds) {
        // Nearest in marchers first, since they fill the band, then in clues;
        // on a tie the smaller bank.
        const std::pair<std::int32_t, std::int32_t>* nearest = nullptr;
        // Tuples compare from left to right, so marchers outweigh clues. For 7 marchers and 7
        // clues with only the 6-6 and 8-8 banks loaded, both start with (1, 1) and the 6 decides
        // for the smaller.
        auto distance = [&](const std::pair<std::int32_t, std::int32_t>& size) {
            return std::make_tuple(std::abs(size.first - marchers), std::abs(size.second - clues),
                                   size.first, size.second);
        };
        for (const auto& size : PuzzleDraw::BANK_SIZES) {
            // Skipping empty banks means the chosen one holds at least one puzzle, which
            // `drawFromBank` relies on.
            if (!PuzzleDraw::bank(_banks, size.first, size.second).empty() &&
                (!nearest || distance(size) < distance(*nearest))) {
                // Points into the static table, so it stays valid after the loop.
                nearest = &size;
            }
        }
        if (!nearest) {
            return nullptr;
        }
        const auto [bankMarchers, bankClues] = *nearest;
        if (bankMarchers != marchers || bankClues != clues) {
            _traces.push_back("PuzzlePicker: no bank of " + PuzzleDraw::sizeText(marchers, clues) +
                              "; drawing from \"" + PuzzleDraw::bankId(bankMarchers, bankClues) +
                              "\"");
        }
        return drawFromBank(PuzzleDraw::bank(_banks, bankMarchers, bankClues), bankMarchers,
                            bankClues, allowInverted, allowFarEnds);
    }

    // `bank` must not be empty. The kinds of clue are honoured only for six-marcher banks; for
    // larger ones the first draw is final, whatever clues it holds.
    PuzzleDraw::Puzzle drawFromBank(const PuzzleDraw::Bank& bank, std::int32_t marchers,
                                    std::int32_t clues, bool allowInverted, bool allowFarEnds) {
        auto draw = [&] {
            // Cutting off the fraction gives an index: 0.37 in a bank of 250 is 92.5, so puzzle
            // 92. The source has to stay below 1 to keep the index inside. Puzzles are put back,
            // so one may come up again.
            return bank[static_cast<std::size_t>(_random() * static_cast<double>(bank.size()))];
        };
        PuzzleDraw::Puzzle drawn = draw();
        if (marchers != PuzzleDraw::FIRST_BANK_MARCHERS) {
            return drawn;
        }
        // The draw above counts as the first, so the limit covers all draws and not just the
        // repeats.
        int draws = 1;
        while (!fits(*drawn, allowInverted, allowFarEnds) && draws < PuzzleDraw::MAX_BANK_DRAWS) {
            drawn = draw();
            ++draws;
        }
        // The loop also ends when the limit is reached, so the last draw has to be tested again.
        // It is returned even when it does not fit.
        if (!fits(*drawn, allowInverted, allowFarEnds)) {
            _traces.push_back("PuzzlePicker: no puzzle without " +
                              leftOutText(allowInverted, allowFarEnds) + " in " +
                              std::to_string(PuzzleDraw::MAX_BANK_DRAWS) + " draws from \"" +
                              PuzzleDraw::bankId(marchers, clues) + "\"; taking the last one");
        }
        return drawn;
    }

    const PuzzleDraw::Banks* _banks;
    std::int32_t _attempts;
    const logic::RandomSource& _random;
    std::stop_token _stop;
    logic::MarcherGenerator _generator;
    std::vector<std::string> _traces;
};

} // namespace

// The raw pointer is enough because this draw holds the banks for as long as the run lasts.
PuzzleDraw::Result PuzzleDraw::run(const logic::RandomSource& random, std::stop_token stop) const {
    return Pick(_banks.get(), _generatorAttempts, random, std::move(stop)).run(_level);
}

const PuzzleDraw::Bank& PuzzleDraw::bank(const Banks* banks, std::int32_t marchers,
                                         std::int32_t clues) {
    // Static because a reference to it is returned and must stay valid after the call.
    static const Bank none;
    if (banks == nullptr || marchers < 0 || marchers > MAX_MARCHERS || clues < 0 ||
        clues > MAX_CLUES) {
        return none;
    }
    // The arrays have one place more than the largest count, so counts serve directly as indexes,
    // without subtracting one.
    return (*banks)[static_cast<std::size_t>(marchers)][static_cast<std::size_t>(clues)];
}

std::string PuzzleDraw::sizeText(std::int32_t marchers, std::int32_t clues) {
    return std::to_string(marchers) + " marchers and " + std::to_string(clues) + " clues";
}

std::string PuzzleDraw::bankId(std::int32_t marchers, std::int32_t clues) {
    return "puzzles" + std::to_string(marchers) + "-" + std::to_string(clues) + ".puz";
}

std::vector<std::int32_t> PuzzleDraw::getRandomOrder(std::int32_t n,
                                                     const logic::RandomSource& random) {
    using framework::ArrayUtils;
    std::vector<std::int32_t> solution(static_cast<std::size_t>(std::max(n, 0)));
    std::iota(solution.begin(), solution.end(), 0);
    // Whole division: 5 marchers stand 2 moves away, 8 stand 4.
    const int moves = n / 2;
    // Random moves can undo or absorb each other, so a candidate may stand
    // closer than asked; those are drawn again.
    std::vector<std::int32_t> candidate;
    do {
        candidate = ArrayUtils::moveElementsRandomly(solution, moves, random);
    } while (ArrayUtils::countMovesToSameOrderFast(candidate, solution, moves + 1) != moves);
    return candidate;
}

} // namespace game
