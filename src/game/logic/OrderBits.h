#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace game::logic {

/// A set of order ids of one band size, one bit per order.
class OrderBits {
public:
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);
    using Row = std::span<const std::uint64_t>;

    OrderBits() = default;
    /// `size` orders, none of them in the set, or all of them when `filled`.
    explicit OrderBits(std::size_t size, bool filled = false);

    static std::size_t wordsFor(std::size_t size) { return (size + 63) / 64; }

    std::size_t size() const { return _size; }
    bool test(std::size_t id) const { return (_words[id / 64] >> (id % 64)) & 1U; }
    void set(std::size_t id) { _words[id / 64] |= std::uint64_t{1} << (id % 64); }
    /// How many orders the set holds.
    std::size_t count() const;
    /// The smallest id in the set, or npos.
    std::size_t first() const;
    /// The ids in the set, smallest first.
    std::vector<std::uint32_t> ids() const;

    Row words() const { return _words; }

    OrderBits& operator&=(Row row);
    OrderBits& operator|=(Row row);
    /// Removes every order of the row.
    OrderBits& subtract(Row row);
    /// Takes every order out that it holds and puts in every one it lacks.
    OrderBits& invert();

    /// How many orders lie both in the set and in the row.
    std::size_t countCommon(Row row) const;

private:
    void clearUnused();

    std::vector<std::uint64_t> _words;
    std::size_t _size = 0;
};

} // namespace game::logic
