#include "game/logic/OrderBits.h"

// Counting bits is most of the generator's work. Without a target flag the
// compiler calls a library routine per word; on x86-64 a copy built for the
// popcount instruction is picked at load time where the processor has one.
// ThreadSanitizer's runtime starts after that choice is made and crashes in
// it, so a build under it keeps the plain copy.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__SANITIZE_THREAD__)
#define MB_WITH_POPCOUNT __attribute__((target_clones("popcnt", "default")))
#else
#define MB_WITH_POPCOUNT
#endif

namespace game::logic {

namespace {

MB_WITH_POPCOUNT std::size_t countBits(OrderBits::Row words) {
    std::size_t total = 0;
    for (std::uint64_t word : words) {
        total += static_cast<std::size_t>(std::popcount(word));
    }
    return total;
}

MB_WITH_POPCOUNT std::size_t countCommonBits(OrderBits::Row a, OrderBits::Row b) {
    std::size_t total = 0;
    for (std::size_t w = 0; w < a.size(); ++w) {
        total += static_cast<std::size_t>(std::popcount(a[w] & b[w]));
    }
    return total;
}

} // namespace

OrderBits::OrderBits(std::size_t size, bool filled)
    : _words(wordsFor(size), filled ? ~std::uint64_t{0} : 0), _size(size) {
    clearUnused();
}

void OrderBits::clearUnused() {
    if (_size % 64 != 0) {
        _words.back() &= (std::uint64_t{1} << (_size % 64)) - 1;
    }
}

std::size_t OrderBits::count() const {
    return countBits(_words);
}

std::size_t OrderBits::first() const {
    for (std::size_t w = 0; w < _words.size(); ++w) {
        if (_words[w] != 0) {
            return w * 64 + static_cast<std::size_t>(std::countr_zero(_words[w]));
        }
    }
    return npos;
}

std::vector<std::uint32_t> OrderBits::ids() const {
    std::vector<std::uint32_t> result;
    for (std::size_t w = 0; w < _words.size(); ++w) {
        for (std::uint64_t word = _words[w]; word != 0; word &= word - 1) {
            result.push_back(static_cast<std::uint32_t>(w * 64 + std::countr_zero(word)));
        }
    }
    return result;
}

OrderBits& OrderBits::operator&=(Row row) {
    for (std::size_t w = 0; w < _words.size(); ++w) {
        _words[w] &= row[w];
    }
    return *this;
}

OrderBits& OrderBits::operator|=(Row row) {
    for (std::size_t w = 0; w < _words.size(); ++w) {
        _words[w] |= row[w];
    }
    return *this;
}

OrderBits& OrderBits::subtract(Row row) {
    for (std::size_t w = 0; w < _words.size(); ++w) {
        _words[w] &= ~row[w];
    }
    return *this;
}

OrderBits& OrderBits::invert() {
    for (std::uint64_t& word : _words) {
        word = ~word;
    }
    clearUnused();
    return *this;
}

std::size_t OrderBits::countCommon(Row row) const {
    return countCommonBits(_words, row);
}

} // namespace game::logic
