/*
 * Numbers the possible orders of n elements and counts the fewest single-element moves that turn
 * one order into another. `init` stores the small orders in a table, which `getOrderInstructions`
 * reads when it can and otherwise does without by computing the order. Moves are counted in two
 * ways: a breadth-first search over decimal keys, limited to nine single digits, and a faster
 * count from the longest increasing run, which needs distinct elements.
 */
#include "framework/utils/ArrayUtils.h"

#include <stdexcept>
#include <string>

namespace framework {

std::vector<std::vector<ArrayUtils::Order>> ArrayUtils::_orderInstructions;

void ArrayUtils::init() {
    if (!_orderInstructions.empty()) {
        return;
    }
    // Filled locally and moved in last: `getOrderInstructions` sees an empty cache meanwhile and
    // computes each order instead of reading a half-built table.
    std::vector<std::vector<Order>> tables(MAX_CACHED_ELEMENTS + 1);
    for (int n = 0; n <= MAX_CACHED_ELEMENTS; ++n) {
        const std::int32_t count = getNumberOfPossibleOrdersFromInt(n);
        tables[static_cast<std::size_t>(n)].reserve(static_cast<std::size_t>(count));
        for (std::int32_t id = 0; id < count; ++id) {
            tables[static_cast<std::size_t>(n)].push_back(getOrderInstructions(id, n));
        }
    }
    _orderInstructions = std::move(tables);
}

std::int32_t ArrayUtils::getNumberOfPossibleOrdersFromInt(int n) {
    // Unsigned, so the product wraps instead of overflowing: 13! comes out as 1932053504. Any n
    // below 2 gives 1, the single order of an empty or one-element list.
    std::uint32_t product = 1;
    for (int k = 2; k <= n; ++k) {
        product *= static_cast<std::uint32_t>(k);
    }
    return static_cast<std::int32_t>(product);
}

// Counts free slots, marked -1, from zero; `k` drops only at a free one. In {-1, 2, -1} with k = 1
// the answer is index 2.
int ArrayUtils::findIndexOfNthInt(const Order& list, int k) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i] == -1 && k-- == 0) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

ArrayUtils::Order ArrayUtils::getOrderInstructions(std::int32_t orderId, int n) {
    // n! is exact up to n = 12; beyond it every id of 0 or more names an order.
    if (orderId < 0 || (n <= 12 && orderId >= getNumberOfPossibleOrdersFromInt(n))) {
        throw std::out_of_range("[ArrayUtils.getOrderInstructions] No order " +
                                std::to_string(orderId) + " of " + std::to_string(n) + " elements");
    }
    if (n >= 0 && static_cast<std::size_t>(n) < _orderInstructions.size()) {
        const std::vector<Order>& table = _orderInstructions[static_cast<std::size_t>(n)];
        if (orderId >= 0 && static_cast<std::size_t>(orderId) < table.size()) {
            return table[static_cast<std::size_t>(orderId)];
        }
    }
    Order order(static_cast<std::size_t>(std::max(n, 0)), -1);
    std::int32_t id = orderId;
    // Reads `orderId` as digits of changing base, placing the largest element first. For n = 3 and
    // id 4: k = 3 gives r = 1, so slot 1 gets 2 and id becomes 1; k = 2 gives r = 1, the second
    // free slot, so slot 2 gets 1; slot 0 gets 0. The result is {0, 2, 1}. As r is below k and k
    // slots are free, a slot is always found.
    for (int k = n; k >= 1; --k) {
        const std::int32_t r = id % k;
        id = (id - r) / k;
        const int slot = findIndexOfNthInt(order, r);
        if (slot >= 0) {
            order[static_cast<std::size_t>(slot)] = k - 1;
        }
    }
    return order;
}

// The first entry is the ones digit: {2, 0, 1} gives 102. Nine digits stay within 32 bits. Lists
// of different lengths can share a key, as {1} and {1, 0} do, so compare keys only between equal
// lengths.
std::int32_t ArrayUtils::getNumberFromIntArray(const Order& list) {
    if (list.empty() || list.size() > 9) {
        return 0;
    }
    // Unsigned, so that entries that are no single digit wrap instead of overflowing.
    std::uint32_t key = 0;
    std::uint32_t power = 1;
    for (std::int32_t entry : list) {
        key += static_cast<std::uint32_t>(entry) * power;
        power *= 10;
    }
    return static_cast<std::int32_t>(key);
}

std::int32_t ArrayUtils::countMovesToSameOrder(const Order& list, const Order& target,
                                               int greatest) {
    // Comes before the key check, so equal lists answer 0 whatever their length or entries.
    if (areArraysTheSame(list, target)) {
        return 0;
    }
    // No moves change a length, and the keys of such lists can still coincide.
    if (list.size() != target.size()) {
        return TOO_MANY_MOVES;
    }
    const auto isKeyed = [](const Order& order) {
        return order.size() <= 9 && std::all_of(order.begin(), order.end(),
                                                [](std::int32_t e) { return e >= 0 && e <= 9; });
    };
    if (!isKeyed(list) || !isKeyed(target)) {
        throw std::invalid_argument("[ArrayUtils.countMovesToSameOrder] The search compares "
                                    "order keys, which stand only for up to nine single digits");
    }
    // Seeded with the starting order, so that moves leading back to it are not searched again.
    Memo memo{getNumberFromIntArray(list)};
    return tryEveryMove({list}, getNumberFromIntArray(target), 1, greatest, memo);
}

std::int32_t ArrayUtils::countMovesToSameOrderFast(const Order& list, const Order& target,
                                                   int greatest) {
    if (list.size() != target.size()) {
        return TOO_MANY_MOVES;
    }
    // Patience sorting over the elements' target positions: tails[k] is the
    // smallest last position of an increasing run of length k + 1.
    std::vector<bool> placed(target.size(), false);
    Order tails;
    for (std::int32_t element : list) {
        const auto found = std::find(target.begin(), target.end(), element);
        const auto position = static_cast<std::size_t>(found - target.begin());
        // A repeated element finds the same first position again and ends the count, just like one
        // the target lacks.
        if (found == target.end() || placed[position]) {
            return TOO_MANY_MOVES;
        }
        placed[position] = true;
        const auto tail =
            std::lower_bound(tails.begin(), tails.end(), static_cast<std::int32_t>(position));
        if (tail == tails.end()) {
            tails.push_back(static_cast<std::int32_t>(position));
        } else {
            *tail = static_cast<std::int32_t>(position);
        }
    }
    // Elements of the longest increasing run stay put and each other one moves once. For target
    // {0, 1, 2, 3} and list {3, 0, 1, 2} the positions are 3, 0, 1, 2, `tails` ends as {0, 1, 2},
    // and 4 - 3 gives one move.
    const auto moves = static_cast<std::int32_t>(list.size() - tails.size());
    return moves > 0 && moves > greatest ? TOO_MANY_MOVES : moves;
}

// Breadth first: every order of `reached` is depth - 1 moves from the start,
// so the first depth at which the target turns up is the fewest.
std::int32_t ArrayUtils::tryEveryMove(const std::vector<Order>& reached, std::int32_t targetKey,
                                      int depth, int greatest, Memo& memo) {
    // An empty `reached` means the last round found no new order, so going deeper cannot help.
    if (depth > greatest || reached.empty()) {
        return TOO_MANY_MOVES;
    }
    std::vector<Order> next;
    // One scratch order, so that a move that reaches nothing new allocates nothing.
    Order moved;
    for (const Order& list : reached) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            for (std::size_t j = 0; j < list.size(); ++j) {
                if (i == j) {
                    continue;
                }
                moved = list;
                moveElement(moved, i, j);
                const std::int32_t key = getNumberFromIntArray(moved);
                if (key == targetKey) {
                    return depth;
                }
                // An order met before was reached in no more moves, so only new keys go on to the
                // next depth.
                if (memo.insert(key).second) {
                    next.push_back(moved);
                }
            }
        }
    }
    return tryEveryMove(next, targetKey, depth + 1, greatest, memo);
}

} // namespace framework
