/*
 * Builds, for each band size asked for, bit rows telling in which order ids a marcher stands at a
 * position or a pair stands in a given relation. forBandSize constructs the tables on first
 * request and hands out the same object afterwards; the constructor goes through the order ids
 * once and sets the id's bit in each row that applies.
 */
#include "game/logic/PositionTables.h"

#include "game/logic/ArrayUtils.h"

#include <array>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace game::logic {

const PositionTables& PositionTables::forBandSize(std::int32_t n) {
    if (n < 0 || n > MAX_BAND_SIZE) {
        throw std::out_of_range(std::string("no position tables for ") + std::to_string(n) +
                                " marchers");
    }
    static std::array<std::once_flag, MAX_BAND_SIZE + 1> built;
    static std::array<std::unique_ptr<PositionTables>, MAX_BAND_SIZE + 1> tables;
    const auto index = static_cast<std::size_t>(n);
    // If the constructor throws, call_once leaves the flag unset and the next call tries again.
    std::call_once(built[index], [&] { tables[index] = std::make_unique<PositionTables>(n); });
    return *tables[index];
}

PositionTables::PositionTables(std::int32_t n)
    : _n(n),
      _orderCount(static_cast<std::size_t>(ArrayUtils::getNumberOfPossibleOrdersFromLength(n))),
      _wordCount(OrderBits::wordsFor(_orderCount)),
      _bits(KIND_COUNT * static_cast<std::size_t>(n * n) * _wordCount, 0) {
    const auto size = static_cast<std::size_t>(n);
    std::vector<std::size_t> position(size);
    for (std::size_t id = 0; id < _orderCount; ++id) {
        const auto instructions =
            ArrayUtils::getOrderInstructions(static_cast<std::int32_t>(id), n);
        for (std::size_t p = 0; p < size; ++p) {
            // Inverts the order: instructions 2, 0, 1 give marcher 2 position 0, marcher 0
            // position 1 and marcher 1 position 2.
            position[static_cast<std::size_t>(instructions[p])] = p;
        }
        for (std::size_t x = 0; x < size; ++x) {
            set(AT, x, position[x], id);
            for (std::size_t y = 0; y < size; ++y) {
                if (position[x] < position[y]) {
                    set(BEFORE, x, y, id);
                }
                if (position[x] + 1 == position[y]) {
                    set(DIRECTLY_LEFT, x, y, id);
                    set(NEXT_TO, x, y, id);
                    set(NEXT_TO, y, x, id);
                }
            }
        }
    }
}

void PositionTables::set(Kind kind, std::size_t i, std::size_t j, std::size_t id) {
    const std::size_t n = static_cast<std::size_t>(_n);
    // Must match the layout in row(): with n = 3 and one word per row, BEFORE for 0 and 2 is row
    // (1 * 3 + 0) * 3 + 2 = 11.
    _bits[((kind * n + i) * n + j) * _wordCount + id / 64] |= std::uint64_t{1} << (id % 64);
}

} // namespace game::logic
