/*
 * Numbers the orders of a list with a factorial code and searches for the fewest single moves
 * between two lists. getOrderInstructions answers from a shared precomputed table when it holds
 * the order and otherwise decodes the id; generateOrderInstructionsUpTo builds that table through
 * the same function. The move search goes depth first and packs each list into a decimal key. One
 * memo of keys serves the whole recursion, so an order is expanded again only when it is reached
 * in fewer moves.
 */
#include "game/logic/ArrayUtils.h"

#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>

namespace game::logic {

namespace {

/// Entry n lists the instructions of every order of n elements by order id.
using InstructionTable = std::vector<std::vector<std::vector<std::int32_t>>>;

/// The table that generateOrderInstructionsUpTo stores; none until it runs.
/// Guarded, because the puzzle-bank tool generates on several threads.
struct StoredInstructions {
    // Guards the pointer only. A stored table is const and is read without the lock.
    std::mutex mutex;
    std::shared_ptr<const InstructionTable> table;
};

StoredInstructions& storedInstructions() {
    static StoredInstructions stored;
    return stored;
}

// Returns a copy of the shared pointer, so the caller's table stays alive even if another replaces
// it once the lock is released.
std::shared_ptr<const InstructionTable> currentTable() {
    StoredInstructions& stored = storedInstructions();
    const std::lock_guard lock(stored.mutex);
    return stored.table;
}

/// Whether the order key names `list` among all lists the search can meet:
/// at most nine entries, each a single digit.
bool hasOrderKey(const std::vector<std::int32_t>& list) {
    return list.size() <= 9 &&
           std::all_of(list.begin(), list.end(), [](std::int32_t e) { return e >= 0 && e <= 9; });
}

} // namespace

// The length must be above 0; for 0 the result is 0, which names no element. A draw of 0.99 with
// length 8 gives 7.92 and so index 7, and the cap covers a product that reaches the length itself.
std::size_t ArrayUtils::randomIndex(const RandomSource& random, std::size_t length) {
    const auto index = static_cast<std::size_t>(random() * static_cast<double>(length));
    return std::min(index, length - 1);
}

// Any n below 2, negative ones included, gives 1.
std::int32_t ArrayUtils::getNumberOfPossibleOrdersFromLength(std::int32_t n) {
    // Unsigned, so that lengths beyond 12 wrap like 32-bit integers instead of overflowing.
    std::uint32_t product = 1;
    for (std::int32_t k = 2; k <= n; ++k) {
        product *= static_cast<std::uint32_t>(k);
    }
    return static_cast<std::int32_t>(product);
}

std::vector<std::int32_t> ArrayUtils::getOrderInstructions(std::int32_t orderId, std::int32_t n) {
    // n! is exact up to n = 12; beyond it every id of 0 or more names an order.
    if (orderId < 0 || (n <= 12 && orderId >= getNumberOfPossibleOrdersFromLength(n))) {
        throw std::out_of_range("[ArrayUtils.getOrderInstructions] No order " +
                                std::to_string(orderId) + " of " + std::to_string(n) + " elements");
    }
    // The range check comes first, so an id is refused alike whether or not a table is stored.
    if (const auto table = currentTable()) {
        if (n >= 0 && static_cast<std::size_t>(n) < table->size()) {
            const auto& byId = (*table)[static_cast<std::size_t>(n)];
            if (orderId >= 0 && static_cast<std::size_t>(orderId) < byId.size()) {
                return byId[static_cast<std::size_t>(orderId)];
            }
        }
    }
    std::vector<std::int32_t> slots(static_cast<std::size_t>(std::max(n, 0)), -1);
    std::int64_t id = orderId;
    // Peels one digit off the id for each element, the largest first: the remainder r says which
    // of the k free slots takes k - 1. For id 3 of 3 elements, r = 0 puts 2 in slot 0, r = 1 puts
    // 1 in the second free slot, slot 2, and 0 goes to slot 1, giving {2, 0, 1}. As r is below k,
    // a free slot is always found.
    for (std::int32_t k = n; k >= 1; --k) {
        const std::int64_t r = id % k;
        id = (id - r) / k;
        slots[static_cast<std::size_t>(findIndexOfNthInt(slots, static_cast<std::int32_t>(r)))] =
            k - 1;
    }
    return slots;
}

std::int32_t ArrayUtils::findIndexOfNthInt(const std::vector<std::int32_t>& list, std::int32_t k) {
    std::int32_t seen = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // `seen` advances only on entries of -1, because && skips the right side for the others.
        // In {2, -1, -1}, k = 1 gives position 2.
        if (list[i] == -1 && seen++ == k) {
            return static_cast<std::int32_t>(i);
        }
    }
    return -1;
}

void ArrayUtils::generateOrderInstructionsUpTo(std::int32_t num) {
    auto table = std::make_shared<InstructionTable>(static_cast<std::size_t>(std::max(num, 0)) + 1);
    for (std::int32_t n = 1; n <= num; ++n) {
        const std::int32_t count = getNumberOfPossibleOrdersFromLength(n);
        auto& byId = (*table)[static_cast<std::size_t>(n)];
        byId.reserve(static_cast<std::size_t>(count));
        for (std::int32_t id = 0; id < count; ++id) {
            byId.push_back(getOrderInstructions(id, n));
        }
    }
    StoredInstructions& stored = storedInstructions();
    // Locked only after the table is built: getOrderInstructions takes the same mutex through
    // currentTable, and std::mutex cannot be locked twice by one thread.
    const std::lock_guard lock(stored.mutex);
    stored.table = std::move(table);
}

std::int32_t ArrayUtils::countMovesToSameOrder(const std::vector<std::int32_t>& list,
                                               const std::vector<std::int32_t>& target) {
    if (areArraysTheSame(list, target)) {
        return 0;
    }
    // The depth limit cuts off no answer, since any order of n elements can be reached in at most
    // n - 1 single moves.
    return tryEveryMove(list, target, 1, static_cast<std::int32_t>(target.size()));
}

// Does not compare `current` itself with the target, so equal lists must be ruled out beforehand:
// {1, 2} against itself would give 2, one move away and one back.
std::int32_t ArrayUtils::tryEveryMove(const std::vector<std::int32_t>& current,
                                      const std::vector<std::int32_t>& target, std::int32_t depth,
                                      std::int32_t greatestDepth, MoveMemo* memo) {
    // No moves change a length, and the keys of such lists can still coincide.
    if (depth > greatestDepth || current.size() != target.size()) {
        return NOT_WITHIN_REACH;
    }
    // Checked whoever holds the memo: keys that collide would give a wrong answer.
    if (!hasOrderKey(current) || !hasOrderKey(target)) {
        throw std::invalid_argument("[ArrayUtils.tryEveryMove] The search compares order keys, "
                                    "which stand only for up to nine single digits");
    }
    const std::int32_t targetKey = getNumberFromIntArray(target);
    MoveMemo ownMemo;
    if (memo == nullptr) {
        // The start counts as reached in 0 moves, so no path back to it is kept.
        ownMemo.keys.push_back(getNumberFromIntArray(current));
        ownMemo.moves.push_back(0);
        memo = &ownMemo;
    }
    // Collected first and searched later, so that a target one move away is found before any
    // deeper search begins.
    std::vector<std::vector<std::int32_t>> kept;
    for (std::size_t i = 0; i < current.size(); ++i) {
        for (std::size_t j = 0; j < current.size(); ++j) {
            if (j == i) {
                continue;
            }
            std::vector<std::int32_t> moved = current;
            moveElement(moved, i, j);
            const std::int32_t key = getNumberFromIntArray(moved);
            if (key == targetKey) {
                return depth;
            }
            const auto found = std::find(memo->keys.begin(), memo->keys.end(), key);
            if (found == memo->keys.end()) {
                memo->keys.push_back(key);
                memo->moves.push_back(depth);
                kept.push_back(std::move(moved));
                continue;
            }
            std::int32_t& moves = memo->moves[static_cast<std::size_t>(found - memo->keys.begin())];
            // Going depth first, the search may meet an order on a long path before a shorter one.
            // It must then be expanded again with the smaller count, or the result could be too
            // high.
            if (moves > depth) {
                moves = depth;
                kept.push_back(std::move(moved));
            }
        }
    }
    // NOT_WITHIN_REACH is the largest 32-bit value, so any real count replaces it.
    std::int32_t fewest = NOT_WITHIN_REACH;
    for (const auto& order : kept) {
        fewest = std::min(fewest, tryEveryMove(order, target, depth + 1, greatestDepth, memo));
    }
    return fewest;
}

// {3, 1, 2} becomes 3 + 10 + 200 = 213. Compare keys only between lists of one length: {1} and {1,
// 0} both give 1.
std::int32_t ArrayUtils::getNumberFromIntArray(const std::vector<std::int32_t>& list) {
    if (list.size() > 9) {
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

// With duplicates the lowest index is returned.
std::int32_t
ArrayUtils::getSameArrayIndexInArrayArray(const std::vector<std::vector<std::int32_t>>& lists,
                                          const std::vector<std::int32_t>& list) {
    for (std::size_t i = 0; i < lists.size(); ++i) {
        if (areArraysTheSame(lists[i], list)) {
            return static_cast<std::int32_t>(i);
        }
    }
    return -1;
}

} // namespace game::logic
