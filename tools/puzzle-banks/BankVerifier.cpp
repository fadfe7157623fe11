/*
 * Turns the raw bytes of a puzzle bank into puzzles, checks them one after another and tallies
 * what they contain. Control runs from verify, which reads the bytes and stops at the first fault,
 * into findFault, which returns a reason as text instead of throwing. The checks in findFault go
 * from cheap structural ones to the search over orders, and later ones lean on what earlier ones
 * have established. No state is kept between calls.
 */
#include "BankVerifier.h"

#include "game/logic/ByteReader.h"
#include "game/logic/Generator.h"
#include "game/logic/MarcherGenerator.h"
#include "game/logic/RecordError.h"

#include <algorithm>
#include <filesystem>
#include <set>

namespace puzzle_banks {

using game::logic::GeneratorResults;
using game::logic::Rule;
using M = game::logic::MarcherGenerator;

std::optional<std::pair<std::int32_t, std::int32_t>>
BankVerifier::countsFromName(const std::string& fileName) {
    // "puzzles" + one digit + "-" + one digit + ".puz", after any folders.
    const std::string name = std::filesystem::path(fileName).filename().string();
    const auto isDigit = [&](std::size_t at) {
        return name[at] >= '0' && name[at] <= '9';
    };
    // The length test must come first: the digit and dash tests index up to position 9 and rely on
    // the short circuit for shorter names. Fourteen is 7 letters, a digit, a dash, a digit and the
    // 4 characters of the ending, so counts of two digits are refused.
    if (name.size() != 14 || !name.starts_with("puzzles") || !isDigit(7) || name[8] != '-' ||
        !isDigit(9) || !name.ends_with(".puz")) {
        return std::nullopt;
    }
    return std::pair{name[7] - '0', name[9] - '0'};
}

std::optional<std::string> BankVerifier::findFault(const GeneratorResults& puzzle,
                                                   std::int32_t marchers, std::int32_t clues) {
    const auto& band = puzzle.elementSet;
    const auto& rules = puzzle.ruleSet;
    if (band.size() != static_cast<std::size_t>(marchers) ||
        rules.size() != static_cast<std::size_t>(clues)) {
        return std::to_string(band.size()) + " marchers and " + std::to_string(rules.size()) +
               " clues, not " + std::to_string(marchers) + " and " + std::to_string(clues);
    }
    // Sets drop duplicates, so a set smaller than the band means that two marchers share a value:
    // four marchers with animals 1, 2, 2, 3 leave a set of three.
    std::set<std::int32_t> animals;
    std::set<std::int32_t> instruments;
    for (const auto& marcher : band) {
        // This has to precede the indexing below, which assumes that the animal and instrument
        // slots exist.
        if (marcher.properties.size() != static_cast<std::size_t>(M::PROPERTY_COUNT)) {
            return "a marcher without six values";
        }
        const std::int32_t animal = marcher.properties[M::PROP_ANIMAL];
        const std::int32_t instrument = marcher.properties[M::PROP_INSTRUMENT];
        // The remaining traits are not free: the marcher is rebuilt from its animal and
        // instrument, and any difference in the stored values is a fault.
        if (marcher.properties !=
                M::getElementFromAnimalInstrument(animal, instrument).properties ||
            !M::isValueOfProperty(M::PROP_INSTRUMENT, instrument)) {
            return "a marcher unlike its animal: " + marcher.prettyPrint();
        }
        animals.insert(animal);
        instruments.insert(instrument);
    }
    if (animals.size() != band.size() || instruments.size() != band.size()) {
        return std::string("two marchers share an animal or an instrument");
    }
    const bool anyInverted =
        std::any_of(rules.begin(), rules.end(), [](const Rule& rule) { return rule.inverted; });
    const bool anyFarEnd = std::any_of(rules.begin(), rules.end(), [](const Rule& rule) {
        return rule.ruleType == Rule::A_ON_FAR_LEFT || rule.ruleType == Rule::A_ON_FAR_RIGHT;
    });
    // Both flags are recomputed from the clues, so a flag set without such a clue is refused as
    // much as a missing one. The tallies in verify count by these flags.
    if (puzzle.hasInverseRule != anyInverted || puzzle.hasFarLeftRightRule != anyFarEnd) {
        return std::string("flags that do not tell the kinds of its clues");
    }
    const auto orders = game::logic::OrderSet::everyOrder(band);
    const auto shared = game::logic::shareRules(rules);
    const std::int32_t admitted = game::logic::Generator::countMatchingOrders(shared, orders, 2);
    if (admitted != 1) {
        return std::string(admitted == 0 ? "no order" : "more than one order") +
               " satisfies the clues";
    }
    const auto solved = game::logic::Generator::findSolvedOrder(shared, orders);
    // The dereference relies on the check above, which has already returned unless exactly one
    // order satisfies the clues.
    if (*solved != game::logic::orderOf(orders.band())) {
        return std::string("the marchers are not stored in the solution order");
    }
    if (!game::logic::Generator::getMatchResults(shared, 2, orders)) {
        return std::string("a clue that is not needed");
    }
    return std::nullopt;
}

BankReport BankVerifier::verify(std::span<const std::uint8_t> bytes, std::int32_t marchers,
                                std::int32_t clues) {
    std::vector<GeneratorResults> puzzles;
    try {
        game::logic::ByteReader reader(bytes);
        puzzles = GeneratorResults::getPuzzlesFromBytes(reader);
        // Bytes left over after a successful read count as a fault, so a bank with something
        // appended does not pass.
        if (reader.bytesAvailable() != 0) {
            throw BankError(std::to_string(reader.bytesAvailable()) +
                            " bytes follow the last puzzle");
        }
    } catch (const game::logic::RecordError& error) {
        // Read errors are rethrown as BankError, so that callers see one type for malformed bytes
        // and for bad puzzles.
        throw BankError(error.what());
    }
    if (puzzles.empty()) {
        throw BankError("the bank holds no puzzles");
    }
    BankReport report;
    for (std::size_t i = 0; i < puzzles.size(); ++i) {
        if (const auto fault = findFault(puzzles[i], marchers, clues)) {
            throw BankError("puzzle " + std::to_string(i) + ": " + *fault);
        }
        const GeneratorResults& puzzle = puzzles[i];
        ++report.puzzles;
        // A puzzle with both kinds of clue is counted in both tallies, so they can overlap. Of 10
        // puzzles, 4 with an inverted clue and 3 with a far-end clue, one of them in both groups,
        // leave 10 - (4 + 3 - 1) = 4 plain ones.
        report.withInverted += puzzle.hasInverseRule ? 1 : 0;
        report.withFarEnd += puzzle.hasFarLeftRightRule ? 1 : 0;
        report.plain += !puzzle.hasInverseRule && !puzzle.hasFarLeftRightRule ? 1 : 0;
    }
    return report;
}

} // namespace puzzle_banks
