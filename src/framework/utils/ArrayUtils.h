#pragma once

#include "platform/random/Random.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_set>
#include <vector>

namespace framework {

/// Static list operations: random picks and single moves, the factorial
/// numbering of orders, the fewest single moves between two orders, and
/// rearranging a list by an order.
///
/// An order for n elements is a permutation of 0 to n - 1; entry i names the
/// source position of the element that goes to position i. Random indices are
/// the integer part of a random real times the list length; the reals come
/// from the shared random source unless the caller gives its own. Result
/// lists hold copies of the input's elements, so lists of pointers keep
/// pointing at the same objects.
class ArrayUtils {
public:
    using Order = std::vector<std::int32_t>;
    /// Gives uniform reals r with 0 <= r < 1.
    using RandomSource = std::function<double()>;
    static constexpr std::int32_t TOO_MANY_MOVES = 2147483647;

    /// The shared random source of the platform.
    static const RandomSource& sharedRandom() {
        static const RandomSource shared = [] {
            return platform::Random::shared().next();
        };
        return shared;
    }

    /// Prepares the order tables for up to MAX_CACHED_ELEMENTS elements.
    static void init();

    template <typename T> static std::optional<T> getRandomElement(const std::vector<T>& list) {
        if (list.empty()) {
            return std::nullopt;
        }
        return list[randomIndex(list.size(), sharedRandom())];
    }

    template <typename T> static std::optional<T> removeRandomElement(std::vector<T>& list) {
        if (list.empty()) {
            return std::nullopt;
        }
        const auto at =
            list.begin() + static_cast<std::ptrdiff_t>(randomIndex(list.size(), sharedRandom()));
        T element = std::move(*at);
        list.erase(at);
        return element;
    }

    /// The list's elements in a random order: indices are drawn until each has
    /// come once, and the result is filled from the last drawn to the first.
    template <typename T>
    static std::vector<T> getRandomisedOrder(const std::vector<T>& list,
                                             const RandomSource& random = sharedRandom()) {
        std::vector<std::size_t> drawn;
        std::vector<bool> seen(list.size(), false);
        while (drawn.size() < list.size()) {
            const std::size_t index = randomIndex(list.size(), random);
            if (!seen[index]) {
                seen[index] = true;
                drawn.push_back(index);
            }
        }
        std::vector<T> result;
        result.reserve(list.size());
        for (auto index = drawn.rbegin(); index != drawn.rend(); ++index) {
            result.push_back(list[*index]);
        }
        return result;
    }

    /// A copy of the list changed by `moves` random single moves; each run of
    /// list-length moves moves every element once. The elements must be
    /// distinct. A list of fewer than two elements cannot move and is returned
    /// as it is.
    template <typename T>
    static std::vector<T> moveElementsRandomly(const std::vector<T>& list, int moves,
                                               const RandomSource& random = sharedRandom()) {
        std::vector<T> result = list;
        if (result.size() < 2) {
            return result;
        }
        std::vector<T> pool;
        for (int move = 0; move < moves; ++move) {
            if (pool.empty()) {
                pool = getRandomisedOrder(result, random);
            }
            T element = std::move(pool.back());
            pool.pop_back();
            const auto from = static_cast<std::size_t>(
                std::find(result.begin(), result.end(), element) - result.begin());
            std::size_t to = from;
            while (to == from) {
                to = randomIndex(result.size(), random);
            }
            moveElement(result, from, to);
        }
        return result;
    }

    /// n! (1 for n = 0), wrapping as 32-bit arithmetic beyond n = 12.
    static std::int32_t getNumberOfPossibleOrdersFromInt(int n);
    template <typename T>
    static std::int32_t getNumberOfPossibleOrdersFromArray(const std::vector<T>& list) {
        return getNumberOfPossibleOrdersFromInt(static_cast<int>(list.size()));
    }

    /// The order of id `orderId` among the n! orders: id 0 is n - 1, ..., 0
    /// and id n! - 1 is the identity. Other ids throw std::out_of_range.
    static Order getOrderInstructions(std::int32_t orderId, int n);

    template <typename T>
    static std::vector<T> getElementsInOrder(const std::vector<T>& list, std::int32_t orderId) {
        return getElementsInSameOrder(list,
                                      getOrderInstructions(orderId, static_cast<int>(list.size())));
    }

    /// The list in each of its n! orders, by order id from 0.
    template <typename T>
    static std::vector<std::vector<T>> getElementsInEveryOrder(const std::vector<T>& list) {
        const std::int32_t count = getNumberOfPossibleOrdersFromArray(list);
        std::vector<std::vector<T>> result;
        result.reserve(static_cast<std::size_t>(count));
        for (std::int32_t id = 0; id < count; ++id) {
            result.push_back(getElementsInOrder(list, id));
        }
        return result;
    }

    /// Entry i is the list's element at position order[i].
    template <typename T>
    static std::vector<T> getElementsInSameOrder(const std::vector<T>& list, const Order& order) {
        std::vector<T> result;
        result.reserve(order.size());
        for (std::int32_t position : order) {
            result.push_back(list.at(static_cast<std::size_t>(position)));
        }
        return result;
    }

    /// The fewest single moves that turn `list` into `target`: 0 when they are
    /// equal, TOO_MANY_MOVES when more than `greatest` would be needed or the
    /// lengths differ. Both are orders of at most nine positions; other lists
    /// of one length throw std::invalid_argument unless they are equal.
    static std::int32_t countMovesToSameOrder(const Order& list, const Order& target, int greatest);

    /// The same count as countMovesToSameOrder without the search: the
    /// elements of the longest run of `list` that already stands in the
    /// target's relative order can stay, and each other element takes one
    /// move. Any distinct values and lengths; TOO_MANY_MOVES also when the two
    /// are not orders of the same elements.
    static std::int32_t countMovesToSameOrderFast(const Order& list, const Order& target,
                                                  int greatest);

    template <typename T>
    static bool areArraysTheSame(const std::vector<T>& a, const std::vector<T>& b) {
        return a == b;
    }

    /// The order key: entry i times 10^i summed (entry 0 the units digit); 0
    /// for an empty list or one longer than nine.
    static std::int32_t getNumberFromIntArray(const Order& list);

    static constexpr int MAX_CACHED_ELEMENTS = 8;

private:
    /// The keys of the orders reached so far.
    using Memo = std::unordered_set<std::int32_t>;

    static std::size_t randomIndex(std::size_t length, const RandomSource& random) {
        return static_cast<std::size_t>(random() * static_cast<double>(length));
    }

    /// Takes the element at `from` out and inserts it so that it ends at `to`.
    template <typename T>
    static void moveElement(std::vector<T>& list, std::size_t from, std::size_t to) {
        T element = std::move(list[from]);
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(from));
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(to), std::move(element));
    }

    friend struct ArrayUtilsTestAccess;

    /// The position of the k-th entry (from 0) that equals -1, or -1.
    static int findIndexOfNthInt(const Order& list, int k);
    /// Whether `lists` holds a list equal to `list` by areArraysTheSame.
    template <typename T>
    static bool isSameArrayInArrayArray(const std::vector<std::vector<T>>& lists,
                                        const std::vector<T>& list) {
        return getSameArrayIndexInArrayArray(lists, list) != -1;
    }
    /// The index of the first list of `lists` equal to `list`, or -1.
    template <typename T>
    static std::int32_t getSameArrayIndexInArrayArray(const std::vector<std::vector<T>>& lists,
                                                      const std::vector<T>& list) {
        for (std::size_t i = 0; i < lists.size(); ++i) {
            if (areArraysTheSame(lists[i], list)) {
                return static_cast<std::int32_t>(i);
            }
        }
        return -1;
    }
    /// One step of the move search: the orders one move beyond `reached`.
    static std::int32_t tryEveryMove(const std::vector<Order>& reached, std::int32_t targetKey,
                                     int depth, int greatest, Memo& memo);

    static std::vector<std::vector<Order>> _orderInstructions;
};

} // namespace framework
