/*
 * Reads and writes banks of puzzles as bytes and derives the two clue flags. A bank is a count
 * followed by records, and a record is read in the order in which it was written: clues, marchers,
 * flags. Bad data raises RecordError in the inner readers, and the bank reader adds the puzzle's
 * index on the way out. The flags are worked out from the clues only in the constructor; a record
 * carries its own.
 */
#include "game/logic/GeneratorResults.h"

#include "game/logic/ByteReader.h"
#include "game/logic/ByteWriter.h"
#include "game/logic/RecordError.h"

#include <algorithm>
#include <string>

namespace game::logic {

namespace {

/// The shortest puzzle record: two empty lists and two flags.
constexpr std::size_t MIN_RECORD_BYTES = 4;
/// A count byte is signed, so a list of a record holds at most this many entries.
constexpr std::size_t MAX_LIST_LENGTH = 127;

// The result is 0 to 127, the non-negative half of a signed byte, so the conversion to size_t in
// readList cannot wrap.
std::int32_t readCount(ByteReader& bytes, const char* what) {
    const std::size_t at = bytes.position();
    const std::int32_t count = bytes.readByte();
    if (count < 0) {
        throw RecordError(std::string(what) + " count " + std::to_string(count) + " at byte " +
                          std::to_string(at) + " is negative");
    }
    return count;
}

template <class Item> std::vector<Item> readList(ByteReader& bytes, const char* what) {
    std::vector<Item> items(static_cast<std::size_t>(readCount(bytes, what)));
    for (Item& item : items) {
        item.readFromBytes(bytes);
    }
    return items;
}

template <class Item>
void writeList(const std::vector<Item>& items, ByteWriter& bytes, const char* what) {
    // Tested before the count goes out: 128 entries would not fit the signed byte that readCount
    // expects.
    if (items.size() > MAX_LIST_LENGTH) {
        throw RecordError(std::string("a puzzle record holds at most 127 ") + std::string(what) +
                          ", not " + std::to_string(items.size()));
    }
    bytes.writeByte(static_cast<std::int32_t>(items.size()));
    for (const Item& item : items) {
        item.writeToBytes(bytes);
    }
}

} // namespace

GeneratorResults::GeneratorResults(std::vector<Rule> ruleSet, std::vector<Element> elementSet)
    : ruleSet(std::move(ruleSet)), elementSet(std::move(elementSet)) {
    // The this-> is needed: the parameters hide the members of the same name and have already been
    // moved from. The flags are set once here and do not follow later changes to the public list.
    hasInverseRule = std::any_of(this->ruleSet.begin(), this->ruleSet.end(),
                                 [](const Rule& rule) { return rule.inverted; });
    hasFarLeftRightRule =
        std::any_of(this->ruleSet.begin(), this->ruleSet.end(), [](const Rule& rule) {
            return rule.ruleType == Rule::A_ON_FAR_LEFT || rule.ruleType == Rule::A_ON_FAR_RIGHT;
        });
}

std::vector<GeneratorResults> GeneratorResults::getPuzzlesFromBytes(ByteReader& bytes) {
    const std::int32_t count = bytes.readInt();
    if (count < 0) {
        throw RecordError(std::string("puzzle count ") + std::to_string(count) + " is negative");
    }
    // Checked before anything is allocated, so a corrupt count cannot ask for gigabytes.
    if (static_cast<std::size_t>(count) > bytes.bytesAvailable() / MIN_RECORD_BYTES) {
        // Reached, for example, by a count of 3 with 11 bytes left, since 11 / 4 gives 2. Dividing
        // the bytes, rather than multiplying the count, keeps the test free of overflow.
        throw RecordError(std::string("puzzle count ") + std::to_string(count) +
                          " cannot fit in the " + std::to_string(bytes.bytesAvailable()) +
                          " bytes that follow");
    }
    std::vector<GeneratorResults> puzzles(static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < puzzles.size(); ++i) {
        try {
            puzzles[i].readFromBytes(bytes);
        } catch (const RecordError& error) {
            // Keeps the inner message and puts the zero-based index before it. The puzzles read so
            // far are dropped as the exception leaves.
            throw RecordError(std::string("puzzle ") + std::to_string(i) + ": " + error.what());
        }
    }
    return puzzles;
}

void GeneratorResults::writePuzzlesToBytes(const std::vector<GeneratorResults>& puzzles,
                                           ByteWriter& bytes) {
    bytes.writeInt(static_cast<std::int32_t>(puzzles.size()));
    for (const GeneratorResults& puzzle : puzzles) {
        puzzle.writeToBytes(bytes);
    }
}

void GeneratorResults::readFromBytes(ByteReader& bytes) {
    // Everything is read into locals, and the members are assigned only after the last read has
    // succeeded, so a throw cannot leave new clues beside old marchers.
    std::vector<Rule> rules = readList<Rule>(bytes, "clue");
    std::vector<Element> elements = readList<Element>(bytes, "marcher");
    // The flags are taken as stored and are not compared with the clues just read.
    const bool inverse = bytes.readBoolean();
    const bool farLeftRight = bytes.readBoolean();
    ruleSet = std::move(rules);
    elementSet = std::move(elements);
    hasInverseRule = inverse;
    hasFarLeftRightRule = farLeftRight;
}

void GeneratorResults::writeToBytes(ByteWriter& bytes) const {
    writeList(ruleSet, bytes, "clues");
    writeList(elementSet, bytes, "marchers");
    bytes.writeBoolean(hasInverseRule);
    bytes.writeBoolean(hasFarLeftRightRule);
}

std::int32_t GeneratorResults::countElementsWithPropValue(std::int32_t property,
                                                          std::int32_t value) const {
    // A marcher whose value list is too short for the index counts as not holding the value.
    return static_cast<std::int32_t>(
        std::count_if(elementSet.begin(), elementSet.end(),
                      [&](const Element& element) { return element.holds(property, value); }));
}

} // namespace game::logic
