/*
 * Checks the byte records of marchers, clues, puzzles and whole banks, both written and read.
 * Fixed byte examples pin down the layout, and a round trip shows that a bank reads back as it was
 * written. Damaged banks must raise a RecordError with a fitting message, and values that a signed
 * byte cannot hold must fail on writing. Most tests share one small puzzle of two marchers and two
 * clues.
 */
#include "game/logic/ByteReader.h"
#include "game/logic/ByteWriter.h"
#include "game/logic/GeneratorResults.h"
#include "game/logic/MarcherGenerator.h"
#include "game/logic/RecordError.h"

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

using namespace game::logic;
using Bytes = std::vector<std::uint8_t>;
using M = MarcherGenerator;

namespace {

template <class Record> Bytes bytesOf(const Record& record) {
    ByteWriter writer;
    record.writeToBytes(writer);
    return writer.take();
}

Element duckWithTrumpet() {
    // A value's position is its property number, so this order must be kept; the colour sits at
    // index 2, which is also the number a clue record stores for PROP_COLOUR.
    return Element({M::ANIMAL_DUCK, M::INSTRUMENT_TRUMPET, M::COLOUR_YELLOW, M::TAIL_NO,
                    M::MOUTH_BEAK, M::SKIN_FEATHERS});
}

Element foxWithDrum() {
    return Element({M::ANIMAL_FOX, M::INSTRUMENT_DRUM, M::COLOUR_RED, M::TAIL_YES,
                    M::MOUTH_SHARP_TEETH, M::SKIN_FUR});
}

// The puzzle serves the record format and need not be solvable: the fox stands first, although the
// second clue denies it the far left. That inverted far-end clue sets both flags and brings -1
// fields into the record.
GeneratorResults twoMarcherPuzzle() {
    return GeneratorResults(
        {Rule(Rule::A_SOMEWHERE_TO_THE_RIGHT_OF_B, false, M::PROP_ANIMAL, M::PROP_COLOUR,
              M::ANIMAL_DUCK, M::COLOUR_RED),
         Rule(Rule::A_ON_FAR_LEFT, true, M::PROP_ANIMAL, -1, M::ANIMAL_FOX, -1)},
        {foxWithDrum(), duckWithTrumpet()});
}

} // namespace

TEST(RecordsTest, MarcherAndClueRecordsMatchTheirByteExamples) {
    // The leading 0x06 is the number of values; the second 0x06 is the duck.
    EXPECT_EQ(bytesOf(duckWithTrumpet()), (Bytes{0x06, 0x06, 0x11, 0x18, 0x1E, 0x20, 0x23}));
    const GeneratorResults puzzle = twoMarcherPuzzle();
    EXPECT_EQ(bytesOf(puzzle.ruleSet[0]), (Bytes{0x02, 0x00, 0x00, 0x02, 0x06, 0x1B}));
    // A field of -1 is stored as 0xFF.
    EXPECT_EQ(bytesOf(puzzle.ruleSet[1]), (Bytes{0x06, 0x01, 0x00, 0xFF, 0x0C, 0xFF}));
    // The four extra bytes are the clue count, the marcher count and the two flags. Clues take 6
    // bytes each and marchers 7, which makes 30.
    EXPECT_EQ(bytesOf(puzzle).size(), 4u + 6 * 2 + 7 * 2);
}

TEST(RecordsTest, ClueReadFromRecordHasDefaultsBesideTheStoredFields) {
    const Bytes bytes{0x06, 0x01, 0x00, 0xFF, 0x0C, 0xFF};
    ByteReader reader(bytes);
    Rule rule;
    rule.readFromBytes(reader);
    EXPECT_EQ(rule.ruleType, Rule::A_ON_FAR_LEFT);
    EXPECT_TRUE(rule.inverted);
    EXPECT_EQ(rule.propA, 0);
    EXPECT_EQ(rule.propB, -1);
    EXPECT_EQ(rule.valA, 12);
    EXPECT_EQ(rule.valB, -1);
    // The uniqueness flags and the solution count are not part of the record, so a clue that was
    // read has them at their defaults.
    EXPECT_FALSE(rule.isUniqueA);
    EXPECT_FALSE(rule.isUniqueB);
    EXPECT_EQ(rule.matchingSolutions, 0);
}

TEST(RecordsTest, BankRoundTripKeepsClueMarchersAndStoredFlags) {
    GeneratorResults first = twoMarcherPuzzle();
    GeneratorResults second({}, {duckWithTrumpet()});
    // The stored flags are kept as stored, not recomputed from the clues.
    second.hasInverseRule = true;
    ByteWriter writer;
    GeneratorResults::writePuzzlesToBytes({first, second}, writer);
    Bytes bytes = writer.take();
    bytes.push_back(0x42); // trailing bytes stay unread

    ByteReader reader(bytes);
    const auto puzzles = GeneratorResults::getPuzzlesFromBytes(reader);
    ASSERT_EQ(puzzles.size(), 2u);
    // Reading must stop right after the last puzzle, which leaves only the added byte.
    EXPECT_EQ(reader.bytesAvailable(), 1u);
    EXPECT_EQ(bytesOf(puzzles[0]), bytesOf(first));
    EXPECT_TRUE(puzzles[0].hasInverseRule);
    EXPECT_TRUE(puzzles[0].hasFarLeftRightRule);
    EXPECT_TRUE(puzzles[1].ruleSet.empty());
    EXPECT_TRUE(puzzles[1].hasInverseRule);
    EXPECT_EQ(puzzles[0].countElementsWithPropValue(M::PROP_COLOUR, M::COLOUR_RED), 1);
    EXPECT_EQ(puzzles[0].countElementsWithPropValue(M::PROP_COLOUR, M::COLOUR_GREY), 0);
}

TEST(RecordsTest, EmptyBankIgnoresWhatFollowsTheCount) {
    // If a puzzle were read here, the 0xFF would be a negative clue count and raise an error.
    const Bytes bytes{0, 0, 0, 0, 0xFF, 0xFF};
    ByteReader reader(bytes);
    EXPECT_TRUE(GeneratorResults::getPuzzlesFromBytes(reader).empty());
}

TEST(RecordsTest, BadBanksRaiseClearErrors) {
    const Bytes good = [] {
        ByteWriter writer;
        GeneratorResults::writePuzzlesToBytes({twoMarcherPuzzle()}, writer);
        return writer.take();
    }();
    const auto withByte = [&](std::size_t at, std::uint8_t value) {
        Bytes bytes = good;
        bytes[at] = value;
        return bytes;
    };
    // These offsets follow the layout: four bytes of bank count, one of clue count, two clues of 6
    // bytes, the marcher count at 17, then the first marcher's value count at 18 and its first
    // value at 19. A change to the record sizes must be carried over here.
    const std::size_t clueCount = 4;
    const std::size_t firstClueType = 5;
    const std::size_t marcherCount = 5 + 12;
    const std::size_t firstMarcherValue = marcherCount + 2;
    // Each message fragment ties a case to its own check, so a bank refused for another reason
    // still fails the test. The bank count is read with the highest byte first: 0x7F, 0xFF, 0xFF,
    // 0xFF is 2147483647, which is positive but far more than the remaining bytes can hold.
    const struct {
        const char* name;
        Bytes bytes;
        const char* message;
    } cases[] = {
        {"ends early", Bytes(good.begin(), good.end() - 1), "end of data"},
        {"no count", Bytes{0, 0}, "end of data"},
        {"negative count", Bytes{0xFF, 0xFF, 0xFF, 0xFF}, "negative"},
        {"count too large", Bytes{0x7F, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0}, "cannot fit"},
        {"negative clue count", withByte(clueCount, 0x80), "negative"},
        {"negative marcher count", withByte(marcherCount, 0xFE), "negative"},
        {"unknown clue type", withByte(firstClueType, 7), "clue type"},
        {"value outside numbering", withByte(firstClueType + 4, 40), "value of A"},
        {"marcher value of another property", withByte(firstMarcherValue, M::SKIN_FUR),
         "no value of property 0"},
        {"too many marcher values", withByte(marcherCount + 1, 7), "0 to 6"},
    };
    for (const auto& c : cases) {
        ByteReader reader(c.bytes);
        try {
            GeneratorResults::getPuzzlesFromBytes(reader);
            // ADD_FAILURE records the failure without throwing, so the remaining cases still run.
            ADD_FAILURE() << c.name << ": read without error";
        } catch (const RecordError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos)
                << c.name << ": " << error.what();
        }
    }
}

TEST(RecordsTest, WritingValuesThatCannotReadBackFails) {
    // As a signed byte, 200 would read back as -56, and the 128 marchers below would read back as
    // a count of -128.
    EXPECT_THROW(bytesOf(Element({200})), RecordError);
    GeneratorResults tooMany({}, std::vector<Element>(128, duckWithTrumpet()));
    EXPECT_THROW(bytesOf(tooMany), RecordError);
}

TEST(RecordsTest, ConstructorSetsFlagsFromClues) {
    const GeneratorResults plain({Rule(Rule::A_NEXT_TO_B, false, 0, 0, 6, 7)}, {});
    EXPECT_FALSE(plain.hasInverseRule);
    EXPECT_FALSE(plain.hasFarLeftRightRule);
    // A far-end clue that is not inverted shows that the two flags are set independently.
    const GeneratorResults farRight({Rule(Rule::A_ON_FAR_RIGHT, false, 0, -1, 6, -1)}, {});
    EXPECT_TRUE(farRight.hasFarLeftRightRule);
    EXPECT_FALSE(farRight.hasInverseRule);
}
