// Feeds arbitrary bytes to the puzzle-bank reader. Whatever reads must write
// and read back the same, and for small bands the fast order counting must
// agree with testing every order one by one, whatever the clues say.
#include "FuzzSupport.h"
#include "game/logic/ByteReader.h"
#include "game/logic/ByteWriter.h"
#include "game/logic/GeneratorResults.h"
#include "game/logic/OrderSet.h"
#include "game/logic/RecordError.h"

#include <cstddef>
#include <cstdint>

namespace {

std::vector<std::uint8_t> bankBytes(const std::vector<game::logic::GeneratorResults>& puzzles) {
    game::logic::ByteWriter writer;
    game::logic::GeneratorResults::writePuzzlesToBytes(puzzles, writer);
    return writer.take();
}

void checkCounting(const game::logic::GeneratorResults& puzzle) {
    using game::logic::OrderSet;
    if (puzzle.elementSet.size() > 5) {
        return;
    }
    const auto rules = game::logic::shareRules(puzzle.ruleSet);
    const auto fast = OrderSet::everyOrder(puzzle.elementSet);
    const auto plain = OrderSet::everyOrder(puzzle.elementSet, OrderSet::Counting::Plain);
    if (fast.countMatchingEach({}, rules, 1000) != plain.countMatchingEach({}, rules, 1000) ||
        fast.countMatching(rules, 0, 1000) != plain.countMatching(rules, 0, 1000)) {
        __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > fuzz::LARGEST_INPUT) {
        return 0;
    }
    using game::logic::GeneratorResults;
    std::vector<GeneratorResults> puzzles;
    try {
        game::logic::ByteReader reader({data, size});
        puzzles = GeneratorResults::getPuzzlesFromBytes(reader);
    } catch (const game::logic::RecordError&) {
        return 0;
    }
    const std::vector<std::uint8_t> first = bankBytes(puzzles);
    game::logic::ByteReader again(first);
    if (bankBytes(GeneratorResults::getPuzzlesFromBytes(again)) != first) {
        __builtin_trap();
    }
    for (const GeneratorResults& puzzle : puzzles) {
        checkCounting(puzzle);
    }
    return 0;
}
