#include "BankBuilder.h"

#include "game/logic/MarcherGenerator.h"
#include "platform/random/Random.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <stdexcept>
#include <thread>

namespace puzzle_banks {

using game::logic::GeneratorResults;

namespace {

/// More puzzles are made in steps of this many when the first ones do not
/// hold enough of the asked kinds.
constexpr std::size_t EXTRA_STEP = 250;
/// A bank that would need more than this many times its size gives up.
constexpr std::size_t MAX_GROWTH = 20;
/// Attempts per call of the generator; a puzzle calls it until it succeeds.
constexpr std::int32_t ATTEMPTS = 1000;

std::uint64_t mix(std::uint64_t value) {
    // splitmix64's finaliser: nearby inputs give unrelated seeds.
    value += 0x9E3779B97F4A7C15ULL;
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ULL;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EBULL;
    return value ^ (value >> 31);
}

bool hasFarEnd(const GeneratorResults& puzzle) {
    return puzzle.hasFarLeftRightRule;
}

bool isPlain(const GeneratorResults& puzzle) {
    return !puzzle.hasInverseRule && !puzzle.hasFarLeftRightRule;
}

/// The length of the shortest prefix of at least `spec.minPuzzles` puzzles
/// that holds the asked kinds, or none when there is none.
std::optional<std::size_t> acceptedLength(const BankSpec& spec,
                                          const std::vector<GeneratorResults>& puzzles) {
    std::size_t withoutFarEnd = 0;
    std::size_t plain = 0;
    for (std::size_t length = 0;; ++length) {
        if (length >= spec.minPuzzles && withoutFarEnd >= spec.minWithoutFarEnd &&
            plain >= spec.minPlain) {
            return length;
        }
        if (length == puzzles.size()) {
            return std::nullopt;
        }
        withoutFarEnd += hasFarEnd(puzzles[length]) ? 0 : 1;
        plain += isPlain(puzzles[length]) ? 1 : 0;
    }
}

} // namespace

std::string BankSpec::fileName() const {
    return "puzzles" + std::to_string(marchers) + "-" + std::to_string(clues) + ".puz";
}

bool BankSpec::accepts(const std::vector<GeneratorResults>& puzzles) const {
    return acceptedLength(*this, puzzles).has_value();
}

std::vector<BankSpec> BankBuilder::gameBanks(std::size_t minPuzzles) {
    // Puzzle picking redraws six-marcher puzzles until their flags fit, so those
    // banks carry puzzles without far-end clues, and "puzzles6-5.puz" puzzles
    // without inverted ones too. No six-marcher, six-clue puzzle lacks an
    // inverted clue, so that bank cannot carry the second kind.
    const std::size_t withoutFarEnd = minPuzzles / 10;
    const std::size_t plain = minPuzzles / 20;
    return {
        {6, 5, minPuzzles, withoutFarEnd, plain},
        {6, 6, minPuzzles, withoutFarEnd, 0},
        {7, 6, minPuzzles, 0, 0},
        {7, 7, minPuzzles, 0, 0},
        {8, 7, minPuzzles, 0, 0},
        {8, 8, minPuzzles, 0, 0},
    };
}

std::uint64_t BankBuilder::puzzleSeed(const BankSpec& spec, std::size_t index) const {
    std::uint64_t seed = mix(_seed);
    for (std::uint64_t part :
         {static_cast<std::uint64_t>(spec.marchers), static_cast<std::uint64_t>(spec.clues),
          static_cast<std::uint64_t>(index)}) {
        seed = mix(seed ^ part);
    }
    return seed;
}

GeneratorResults BankBuilder::makePuzzle(const BankSpec& spec, std::size_t index) const {
    platform::Random random(puzzleSeed(spec, index));
    game::logic::MarcherGenerator generator([&random] { return random.next(); });
    // Sizes that the generator can make always succeed within a few calls.
    for (int call = 0; call < 1000; ++call) {
        if (auto puzzle = generator.findElementsAndRules(spec.marchers, spec.clues, ATTEMPTS)) {
            return *std::move(puzzle);
        }
    }
    throw std::runtime_error("the generator makes no puzzles of " + std::to_string(spec.marchers) +
                             " marchers and " + std::to_string(spec.clues) + " clues");
}

void BankBuilder::makePuzzles(const BankSpec& spec, std::size_t first, std::size_t end,
                              std::vector<GeneratorResults>& puzzles,
                              const Progress& progress) const {
    puzzles.resize(end);
    std::atomic<std::size_t> next = first;
    std::atomic<std::size_t> done = first;
    std::atomic<bool> failed = false;
    std::string failure;
    const auto work = [&] {
        for (std::size_t i = next++; i < end && !failed; i = next++) {
            try {
                puzzles[i] = makePuzzle(spec, i);
            } catch (const std::exception& error) {
                if (!failed.exchange(true)) {
                    failure = error.what();
                }
            }
            ++done;
        }
    };
    std::vector<std::jthread> workers;
    for (unsigned t = 0; t < std::max(_threads, 1U); ++t) {
        workers.emplace_back(work);
    }
    while (done < end && !failed) {
        if (progress) {
            progress(spec, done, end);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    workers.clear(); // joins
    if (failed) {
        throw std::runtime_error(failure);
    }
    if (progress) {
        progress(spec, end, end);
    }
}

std::vector<GeneratorResults> BankBuilder::build(const BankSpec& spec,
                                                 const Progress& progress) const {
    std::vector<GeneratorResults> puzzles;
    std::size_t target = spec.minPuzzles;
    while (true) {
        makePuzzles(spec, puzzles.size(), target, puzzles, progress);
        if (const auto length = acceptedLength(spec, puzzles)) {
            puzzles.resize(*length);
            return puzzles;
        }
        if (target >= std::max<std::size_t>(spec.minPuzzles, EXTRA_STEP) * MAX_GROWTH) {
            throw std::runtime_error(spec.fileName() + ": " + std::to_string(target) +
                                     " puzzles do not hold enough of the asked kinds");
        }
        target += EXTRA_STEP;
    }
}

} // namespace puzzle_banks
