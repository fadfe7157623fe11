#pragma once

#include "game/logic/OrderBits.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace game::logic {

/// For one band size n, where the band's marchers stand in each order id of
/// the factorial numbering, as rows of bits over the n! orders. Marchers are
/// named by their index in the band.
class PositionTables {
public:
    /// The largest band size with tables; eight marchers make 40,320 orders.
    static constexpr std::int32_t MAX_BAND_SIZE = 8;

    /// The tables of that size (0 to MAX_BAND_SIZE), built once on first use
    /// and safe to share between threads.
    static const PositionTables& forBandSize(std::int32_t n);

    /// Builds the tables of n marchers; forBandSize keeps one of each size.
    explicit PositionTables(std::int32_t n);

    std::int32_t bandSize() const { return _n; }
    std::size_t orderCount() const { return _orderCount; }

    /// Orders in which marcher m stands at position p.
    OrderBits::Row at(std::size_t m, std::size_t p) const { return row(AT, m, p); }
    /// Orders in which x stands somewhere to the left of y.
    OrderBits::Row before(std::size_t x, std::size_t y) const { return row(BEFORE, x, y); }
    /// Orders in which x stands directly to the left of y.
    OrderBits::Row directlyLeft(std::size_t x, std::size_t y) const {
        return row(DIRECTLY_LEFT, x, y);
    }
    /// Orders in which x and y stand next to each other.
    OrderBits::Row nextTo(std::size_t x, std::size_t y) const { return row(NEXT_TO, x, y); }

private:
    enum Kind : std::size_t { AT, BEFORE, DIRECTLY_LEFT, NEXT_TO, KIND_COUNT };

    OrderBits::Row row(Kind kind, std::size_t i, std::size_t j) const {
        const std::size_t n = static_cast<std::size_t>(_n);
        return {_bits.data() + ((kind * n + i) * n + j) * _wordCount, _wordCount};
    }
    void set(Kind kind, std::size_t i, std::size_t j, std::size_t id);

    std::int32_t _n;
    std::size_t _orderCount;
    std::size_t _wordCount;
    std::vector<std::uint64_t> _bits;
};

} // namespace game::logic
