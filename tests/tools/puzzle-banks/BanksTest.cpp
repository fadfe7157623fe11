/*
 * Tests the puzzle banks from both sides. The banks in the source tree must pass the verifier,
 * equal the packaged copies and begin with the puzzles the generator makes; small banks built on
 * the spot then exercise the builder and the verifier themselves. Comparisons of built puzzles use
 * their serialised bytes, so a change to the written format matters here as much as a change to
 * the puzzles.
 */
#include "BankBuilder.h"
#include "BankVerifier.h"
#include "game/logic/ByteWriter.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

using namespace puzzle_banks;
using game::logic::GeneratorResults;
using game::logic::Rule;
namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives an empty vector, not an error, so callers check the size
// before relying on the content. Stream buffer iterators keep whitespace bytes.
std::vector<std::uint8_t> readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::uint8_t> bankBytes(const std::vector<GeneratorResults>& puzzles) {
    game::logic::ByteWriter writer;
    GeneratorResults::writePuzzlesToBytes(puzzles, writer);
    return writer.take();
}

// Five marchers and four clues, with at least 12 puzzles, 6 of them without a far-end clue and 3
// plain. The verifier tests pass the same 5 and 4, and alter the puzzle at index 2, so the bank
// needs three puzzles or more.
const BankSpec smallBank{5, 4, 12, 6, 3};

} // namespace

TEST(ShippedBanksTest, EveryPackagedBankPassesItsCheck) {
    for (const BankSpec& spec : BankBuilder::gameBanks()) {
        SCOPED_TRACE(spec.fileName());
        const auto bytes = readFile(fs::path(MB_SOURCE_DIR) / "assets/puz" / spec.fileName());
        ASSERT_FALSE(bytes.empty());
        const BankReport report = BankVerifier::verify(bytes, spec.marchers, spec.clues);
        EXPECT_GE(report.puzzles, spec.minPuzzles);
        // The report counts puzzles that have a far-end clue, so the rest is found by subtraction:
        // 100 puzzles with 30 such leave 70.
        EXPECT_GE(report.puzzles - report.withFarEnd, spec.minWithoutFarEnd);
        EXPECT_GE(report.plain, spec.minPlain);
        // The build packages the very same bytes.
        EXPECT_EQ(readFile(fs::path(MB_ASSETS_DIR) / "puz" / spec.fileName()), bytes);
    }
}

TEST(ShippedBanksTest, TheirFirstPuzzlesAreWhatTheGeneratorMakesFromTheDefaultSeed) {
    // Any change to the generator's draws, its sort or its limits makes
    // other puzzles from the same seed.
    const BankBuilder builder(BankBuilder::DEFAULT_SEED, 1);
    constexpr std::size_t first = 3;
    for (const BankSpec& spec : BankBuilder::gameBanks()) {
        SCOPED_TRACE(spec.fileName());
        const auto shipped = readFile(fs::path(MB_SOURCE_DIR) / "assets/puz" / spec.fileName());
        std::vector<GeneratorResults> made;
        for (std::size_t i = 0; i < first; ++i) {
            // A puzzle follows from the seed, the spec and its index, so the first few can be made
            // without building the whole bank.
            made.push_back(builder.makePuzzle(spec, i));
        }
        // Both start with a count; the records follow it.
        const auto records = bankBytes(made);
        // std::equal gets no end for `shipped`, so this check keeps it from reading past the
        // buffer.
        ASSERT_GE(shipped.size(), records.size());
        // The four count bytes are skipped because they differ: 3 here, the full number in the
        // shipped bank.
        EXPECT_TRUE(std::equal(records.begin() + 4, records.end(), shipped.begin() + 4));
    }
}

TEST(BankBuilderTest, SameSeedGivesSameBytesOnAnyNumberOfThreads) {
    const auto one = bankBytes(BankBuilder(7, 1).build(smallBank));
    const auto four = bankBytes(BankBuilder(7, 4).build(smallBank));
    EXPECT_EQ(one, four);
    // Another seed must change the bytes, or the equality above would also hold for a builder that
    // ignored its seed.
    EXPECT_NE(one, bankBytes(BankBuilder(8, 4).build(smallBank)));
}

TEST(BankBuilderTest, BankGrowsUntilItHoldsTheAskedKinds) {
    // Four puzzles rarely hold six without inverted and far-end clues.
    const BankSpec demanding{5, 4, 4, 0, 6};
    const auto puzzles = BankBuilder(7, 4).build(demanding);
    EXPECT_TRUE(demanding.accepts(puzzles));
    // Also guarantees that the list is not empty, which `end() - 1` below needs.
    ASSERT_GT(puzzles.size(), demanding.minPuzzles);
    // The shortest accepted run: one puzzle fewer no longer holds enough.
    EXPECT_FALSE(demanding.accepts({puzzles.begin(), puzzles.end() - 1}));
    // With every minimum at zero, no puzzles at all already meet the spec, so the builder adds
    // none.
    const auto noneAsked = BankBuilder(7, 2).build({4, 4, 0, 0, 0});
    EXPECT_TRUE(noneAsked.empty());
}

TEST(BankVerifierTest, NamesGiveTheCounts) {
    EXPECT_EQ(BankVerifier::countsFromName("assets/puz/puzzles6-5.puz"), (std::pair{6, 5}));
    EXPECT_EQ(BankVerifier::countsFromName("puzzles8-8.puz"), (std::pair{8, 8}));
    // A missing second number or text after the extension gives no value.
    EXPECT_FALSE(BankVerifier::countsFromName("puzzles8.puz"));
    EXPECT_FALSE(BankVerifier::countsFromName("puzzles6-5.puz.bak"));
}

TEST(BankVerifierTest, ReportsTheFirstBadPuzzleByIndex) {
    const auto good = BankBuilder(3, 2).build(smallBank);
    // Each case starts from a fresh copy of the good bank and changes only the third puzzle, which
    // the messages call puzzle 2 because they count from zero.
    const auto withFault = [&](auto change) {
        auto puzzles = good;
        change(puzzles[2]);
        return bankBytes(puzzles);
    };
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* message;
    } cases[] = {
        {"clue left out", withFault([](GeneratorResults& p) { p.ruleSet.pop_back(); }),
         "puzzle 2: 5 marchers and 3 clues"},
        {"marchers out of order",
         withFault([](GeneratorResults& p) { std::swap(p.elementSet[0], p.elementSet[1]); }),
         "puzzle 2: the marchers are not stored"},
        {"clue replaced", withFault([](GeneratorResults& p) {
             // The clue is replaced, not removed, so the count stays at four and the verifier must
             // look at what the clues say. The expected text names only the puzzle.
             p.ruleSet.back() =
                 Rule(Rule::A_ON_FAR_LEFT, true, 0, -1, p.elementSet[0].properties[0], -1);
         }),
         "puzzle 2:"},
        {"wrong flag", withFault([](GeneratorResults& p) { p.hasInverseRule = !p.hasInverseRule; }),
         "puzzle 2: flags"},
        {"trait unlike the animal", withFault([](GeneratorResults& p) {
             // Always yields a different value: 35 becomes 34, and anything else becomes 35.
             p.elementSet[1].properties[5] = 35 - (p.elementSet[1].properties[5] == 35);
         }),
         "puzzle 2: a marcher unlike"},
    };
    // The unchanged bank passes, so each failure below comes from its own change.
    EXPECT_NO_THROW(BankVerifier::verify(bankBytes(good), 5, 4));
    for (const auto& c : cases) {
        try {
            BankVerifier::verify(c.bytes, 5, 4);
            // Reached only when `verify` did not throw.
            ADD_FAILURE() << c.name << ": passed";
        } catch (const BankError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos)
                << c.name << ": " << error.what();
        }
    }
    // Faults of the data as a whole: three bytes missing at the end, one byte too many, and a bank
    // without puzzles.
    auto cut = bankBytes(good);
    cut.resize(cut.size() - 3);
    EXPECT_THROW(BankVerifier::verify(cut, 5, 4), BankError);
    auto longer = bankBytes(good);
    longer.push_back(0);
    EXPECT_THROW(BankVerifier::verify(longer, 5, 4), BankError);
    EXPECT_THROW(BankVerifier::verify(bankBytes({}), 5, 4), BankError);
}
