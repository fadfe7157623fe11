#pragma once

#include "game/logic/RandomSource.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace game::logic {

/// Static list operations of the puzzle logic: random picks and moves, the
/// factorial numbering of orders, and the fewest single moves between orders.
///
/// Order instructions for n elements are a permutation of 0 to n-1 whose entry
/// i names the source position of the element that goes to position i. Order
/// id 0 is the reverse order and id n! - 1 the identity.
class ArrayUtils {
public:
    /// What the move search returns when the target is not within reach.
    static constexpr std::int32_t NOT_WITHIN_REACH = 2147483647;

    /// Keys and move counts of the orders a move search has reached.
    struct MoveMemo {
        std::vector<std::int32_t> keys;
        std::vector<std::int32_t> moves;
    };

    /// The integer part of r times the length, kept below the length.
    static std::size_t randomIndex(const RandomSource& random, std::size_t length);

    template <class T>
    static std::optional<T> getRandomElement(const std::vector<T>& list,
                                             const RandomSource& random) {
        if (list.empty()) {
            return std::nullopt;
        }
        return list[randomIndex(random, list.size())];
    }

    template <class T>
    static std::optional<T> removeRandomElement(std::vector<T>& list, const RandomSource& random) {
        if (list.empty()) {
            return std::nullopt;
        }
        // Rotated to the back rather than erased: gcc 12 at -O3 warns wrongly on erase.
        const auto at =
            list.begin() + static_cast<std::ptrdiff_t>(randomIndex(random, list.size()));
        std::rotate(at, std::next(at), list.end());
        T element = std::move(list.back());
        list.pop_back();
        return element;
    }

    template <class T>
    static std::vector<T> getRandomisedOrder(const std::vector<T>& list,
                                             const RandomSource& random) {
        const std::size_t m = list.size();
        std::vector<std::size_t> drawn;
        std::vector<bool> seen(m, false);
        while (drawn.size() < m) {
            const std::size_t index = randomIndex(random, m);
            if (!seen[index]) {
                seen[index] = true;
                drawn.push_back(index);
            }
        }
        std::vector<T> result;
        result.reserve(m);
        for (std::size_t j = 0; j < m; ++j) {
            result.push_back(list[drawn[m - 1 - j]]);
        }
        return result;
    }

    /// A copy changed by that many random single moves; within each run of m
    /// moves every element moves once. The elements must be distinct. A list
    /// of fewer than two elements has nowhere to move and comes back as it is.
    template <class T>
    static std::vector<T> moveElementsRandomly(const std::vector<T>& list, std::int32_t moves,
                                               const RandomSource& random) {
        std::vector<T> copy = list;
        if (copy.size() < 2) {
            return copy;
        }
        std::vector<T> pool;
        for (std::int32_t move = 0; move < moves; ++move) {
            if (pool.empty()) {
                pool = getRandomisedOrder(copy, random);
            }
            T element = pool.back();
            pool.pop_back();
            const auto from = static_cast<std::size_t>(
                std::find(copy.begin(), copy.end(), element) - copy.begin());
            std::size_t to = from;
            while (to == from) {
                to = randomIndex(random, copy.size());
            }
            moveElement(copy, from, to);
        }
        return copy;
    }

    /// n! in 32 bits: exact up to n = 12; 1 for n = 0.
    static std::int32_t getNumberOfPossibleOrdersFromLength(std::int32_t n);

    template <class T>
    static std::int32_t getNumberOfPossibleOrdersFromArray(const std::vector<T>& list) {
        return getNumberOfPossibleOrdersFromLength(static_cast<std::int32_t>(list.size()));
    }

    /// The instructions of order id 0 to n! - 1; other ids throw std::out_of_range.
    static std::vector<std::int32_t> getOrderInstructions(std::int32_t orderId, std::int32_t n);

    /// Writes the list in the order of that id into `output` and returns it.
    template <class T>
    static std::vector<T>& getElementsInOrder(const std::vector<T>& list, std::int32_t orderId,
                                              std::vector<T>& output) {
        const auto instructions =
            getOrderInstructions(orderId, static_cast<std::int32_t>(list.size()));
        output.resize(list.size());
        for (std::size_t i = 0; i < list.size(); ++i) {
            output[i] = list[static_cast<std::size_t>(instructions[i])];
        }
        return output;
    }

    template <class T>
    static std::vector<T> getElementsInOrder(const std::vector<T>& list, std::int32_t orderId) {
        std::vector<T> output;
        getElementsInOrder(list, orderId, output);
        return output;
    }

    /// The list in every order, by order id from 0.
    template <class T>
    static std::vector<std::vector<T>> getElementsInEveryOrder(const std::vector<T>& list) {
        const std::int32_t count = getNumberOfPossibleOrdersFromArray(list);
        std::vector<std::vector<T>> orders(static_cast<std::size_t>(count));
        for (std::int32_t id = 0; id < count; ++id) {
            getElementsInOrder(list, id, orders[static_cast<std::size_t>(id)]);
        }
        return orders;
    }

    /// The position of the k-th entry (from 0) that is -1, or -1 when there are fewer.
    static std::int32_t findIndexOfNthInt(const std::vector<std::int32_t>& list, std::int32_t k);

    /// Precomputes the instructions of every order of 1 to num elements.
    static void generateOrderInstructionsUpTo(std::int32_t num);

    /// The fewest single moves that turn the first order into the second;
    /// NOT_WITHIN_REACH when the lengths differ. Different lists of one length
    /// that are not both at most nine single digits throw
    /// std::invalid_argument: their order keys would not tell them apart.
    static std::int32_t countMovesToSameOrder(const std::vector<std::int32_t>& list,
                                              const std::vector<std::int32_t>& target);
    /// One step of that search: the fewest moves from `current`, counting this
    /// step as `depth`, or NOT_WITHIN_REACH beyond `greatestDepth` or when
    /// the lengths differ. Lists that are not both at most nine single digits
    /// throw std::invalid_argument, with or without a memo of the caller's.
    static std::int32_t tryEveryMove(const std::vector<std::int32_t>& current,
                                     const std::vector<std::int32_t>& target, std::int32_t depth,
                                     std::int32_t greatestDepth, MoveMemo* memo = nullptr);

    /// Packs up to nine single digits into one key, entry 0 the units; 0 for
    /// an empty list or one longer than nine.
    static std::int32_t getNumberFromIntArray(const std::vector<std::int32_t>& list);

    static bool areArraysTheSame(const std::vector<std::int32_t>& a,
                                 const std::vector<std::int32_t>& b) {
        return a == b;
    }
    static bool isSameArrayInArrayArray(const std::vector<std::vector<std::int32_t>>& lists,
                                        const std::vector<std::int32_t>& list) {
        return getSameArrayIndexInArrayArray(lists, list) != -1;
    }
    static std::int32_t
    getSameArrayIndexInArrayArray(const std::vector<std::vector<std::int32_t>>& lists,
                                  const std::vector<std::int32_t>& list);

private:
    /// Takes the element at `from` out and inserts it so that it ends at `to`.
    template <class T>
    static void moveElement(std::vector<T>& list, std::size_t from, std::size_t to) {
        const auto first = list.begin();
        if (from < to) {
            std::rotate(first + static_cast<std::ptrdiff_t>(from),
                        first + static_cast<std::ptrdiff_t>(from) + 1,
                        first + static_cast<std::ptrdiff_t>(to) + 1);
        } else {
            std::rotate(first + static_cast<std::ptrdiff_t>(to),
                        first + static_cast<std::ptrdiff_t>(from),
                        first + static_cast<std::ptrdiff_t>(from) + 1);
        }
    }
};

} // namespace game::logic
