#pragma once

#include "game/logic/Element.h"
#include "game/logic/Rule.h"

#include <cstdint>
#include <vector>

namespace game::logic {

class ByteReader;
class ByteWriter;

/// One puzzle: its clues in display order and its marchers in solution order,
/// with flags that tell which kinds of clue it holds.
class GeneratorResults {
public:
    /// Keeps the lists and sets both flags from the clues.
    explicit GeneratorResults(std::vector<Rule> ruleSet = {}, std::vector<Element> elementSet = {});

    std::vector<Rule> ruleSet;
    /// At least one clue is inverted.
    bool hasInverseRule = false;
    /// At least one clue is about the far left or the far right.
    bool hasFarLeftRightRule = false;
    std::vector<Element> elementSet;

    /// Reads a bank from the reader's position: a big-endian 32-bit count, then
    /// that many puzzle records. Bytes after the last record stay unread.
    /// Raises RecordError, naming the puzzle's index, on bad or missing bytes.
    static std::vector<GeneratorResults> getPuzzlesFromBytes(ByteReader& bytes);
    /// Writes a bank that getPuzzlesFromBytes reads back.
    static void writePuzzlesToBytes(const std::vector<GeneratorResults>& puzzles,
                                    ByteWriter& bytes);

    /// Replaces both lists and both flags with one puzzle record's; on failure
    /// the puzzle is left as it was.
    void readFromBytes(ByteReader& bytes);
    /// Writes one puzzle record: clue count, clues, marcher count, marchers,
    /// then the two flags.
    void writeToBytes(ByteWriter& bytes) const;

    /// How many marchers hold the value at the property index.
    std::int32_t countElementsWithPropValue(std::int32_t property, std::int32_t value) const;
};

} // namespace game::logic
