/*
 * Checks the order arithmetic of ArrayUtils, where an order is a list of positions and a move
 * takes one element out and puts it back at some place. Small cases pin results worked out by
 * hand. After that, countMovesToSameOrder, countMovesToSameOrderFast and a breadth first search
 * written here are held against each other over whole sets of orders. The local search tells
 * orders apart by getNumberFromIntArray alone, so it relies on lists for which that key is unique.
 * Tests that draw random numbers seed the shared source first.
 */
#include "framework/utils/ArrayUtils.h"

#include <stdexcept>
#include <string>
#include <unordered_map>

#include <gtest/gtest.h>

using framework::ArrayUtils;
using Order = ArrayUtils::Order;

namespace {
// Puts element i at position i, which is the goal of most move counts below; an n of 0 gives an
// empty order.
Order identity(int n) {
    Order order(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        order[static_cast<std::size_t>(i)] = i;
    }
    return order;
}
} // namespace

TEST(ArrayUtils, OrderIdsFollowTheFactorialNumberingWithAndWithoutTheCache) {
    // The position in this table is the id. The last id, 3! - 1 = 5, is the unchanged order, just
    // as 8! - 1 = 40319 is for eight elements.
    const std::vector<Order> expected = {{2, 1, 0}, {1, 2, 0}, {1, 0, 2},
                                         {2, 0, 1}, {0, 2, 1}, {0, 1, 2}};
    // The pass without init() has to come first, because nothing in this test undoes that call.
    for (bool cached : {false, true}) {
        if (cached) {
            ArrayUtils::init();
        }
        for (std::int32_t id = 0; id < 6; ++id) {
            EXPECT_EQ(ArrayUtils::getOrderInstructions(id, 3),
                      expected[static_cast<std::size_t>(id)]);
        }
        EXPECT_EQ(ArrayUtils::getOrderInstructions(40319, 8), identity(8));
    }
    EXPECT_EQ(ArrayUtils::getNumberOfPossibleOrdersFromInt(0), 1);
    // 12! is the largest factorial that fits a signed 32-bit integer.
    EXPECT_EQ(ArrayUtils::getNumberOfPossibleOrdersFromInt(12), 479001600);
    const std::vector<std::string> abc = {"a", "b", "c"};
    // The lists come back in id order, so entry 0 is the reversal {2, 1, 0} and entry 5 leaves the
    // input as it was.
    const auto every = ArrayUtils::getElementsInEveryOrder(abc);
    ASSERT_EQ(every.size(), 6u);
    EXPECT_EQ(every[0], (std::vector<std::string>{"c", "b", "a"}));
    EXPECT_EQ(every[5], abc);
}

TEST(ArrayUtils, OrderIdsOutsideTheNumberingAreRefused) {
    // The first pair names its type so that the braced ones after it can convert to it. The lowest
    // int is written as a subtraction because 2147483648 does not fit an int. 6 and 40320 are 3!
    // and 8!, the first ids past the end.
    for (const auto& [id, n] : {std::pair{-1, 3}, {-2147483647 - 1, 8}, {6, 3}, {40320, 8}}) {
        SCOPED_TRACE(testing::Message() << id << " of " << n);
        EXPECT_THROW(ArrayUtils::getOrderInstructions(id, n), std::out_of_range);
    }
    // At 13 elements there are 6227020800 orders, more than an int can count, so even the largest
    // int is a valid id and must not be refused.
    EXPECT_EQ(ArrayUtils::getOrderInstructions(2147483647, 13).size(), 13u) << "13! is larger";
}

TEST(ArrayUtils, GetElementsInSameOrderPicksByPosition) {
    const std::vector<std::string> abc = {"a", "b", "c"};
    // Entry i of the result is the element at position order[i]: 2, 0, 1 picks c, a, b.
    EXPECT_EQ(ArrayUtils::getElementsInSameOrder(abc, {2, 0, 1}),
              (std::vector<std::string>{"c", "a", "b"}));
}

TEST(ArrayUtils, CountsTheFewestSingleMovesWithinTheGreatest) {
    // The field greatest is the limit on moves, and moves is the expected answer under that limit.
    struct Case {
        Order from;
        int greatest;
        std::int32_t moves;
    };
    // The fewest moves equal the length minus the longest run of elements, not necessarily
    // adjacent, already in target order. {1, 2, 0} keeps 1 and 2, so one move does; {1, 0, 3, 2,
    // 5, 4, 7, 6} keeps one of each pair, so 8 - 4 = 4. {2, 1, 0} needs two, which a limit of 1
    // turns into TOO_MANY_MOVES.
    const Case cases[] = {
        {{0, 1, 2}, 0, 0},          {{1, 2, 0}, 3, 1},
        {{2, 1, 0}, 3, 2},          {{2, 1, 0}, 1, ArrayUtils::TOO_MANY_MOVES},
        {{5, 4, 3, 2, 1, 0}, 6, 5}, {{1, 0, 3, 2, 5, 4, 7, 6}, 5, 4},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ArrayUtils::countMovesToSameOrder(
                      c.from, identity(static_cast<int>(c.from.size())), c.greatest),
                  c.moves);
    }
}

TEST(ArrayUtils, RandomMovesGiveTheStartingOrdersOfAPuzzle) {
    platform::Random::shared().seed(7);
    // A count of exactly 1 shows that the random move did change the order instead of putting the
    // element back where it was.
    EXPECT_EQ(ArrayUtils::countMovesToSameOrder(ArrayUtils::moveElementsRandomly(identity(3), 1),
                                                identity(3), 3),
              1);
    for (int n : {3, 8}) {
        const int m = n / 2;
        Order start;
        // A later move can undo part of an earlier one, so an order made with m moves may be fewer
        // than m away. Drawing is repeated until the distance is exactly m: 1 for three elements,
        // 4 for eight.
        do {
            start = ArrayUtils::moveElementsRandomly(identity(n), m);
        } while (ArrayUtils::countMovesToSameOrder(start, identity(n), m + 1) != m);
        std::vector<std::int32_t> sorted = start;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, identity(n)) << "moves keep every element once";
    }
    // A single element has nowhere else to go, so asking for three moves returns the list
    // unchanged.
    EXPECT_EQ(ArrayUtils::moveElementsRandomly(Order{5}, 3), Order{5});
}

TEST(ArrayUtils, RandomPicksStayInsideTheList) {
    platform::Random::shared().seed(11);
    std::vector<int> list = {4, 5, 6};
    // An empty list yields an empty result, not an error; the dereferences below rely on the list
    // having entries.
    EXPECT_FALSE(ArrayUtils::getRandomElement(std::vector<int>{}));
    const int picked = *ArrayUtils::getRandomElement(list);
    EXPECT_TRUE(picked >= 4 && picked <= 6);
    const int removed = *ArrayUtils::removeRandomElement(list);
    EXPECT_EQ(list.size(), 2u);
    // The values are distinct, so a count of 0 proves that the element returned is the one taken
    // out.
    EXPECT_EQ(std::count(list.begin(), list.end(), removed), 0);
    auto shuffled = ArrayUtils::getRandomisedOrder(list);
    std::sort(shuffled.begin(), shuffled.end());
    // Both sides are sorted because only the contents must match, not the order.
    std::sort(list.begin(), list.end());
    EXPECT_EQ(shuffled, list);
}

TEST(ArrayUtils, OrderKeysAndEquality) {
    // Entry i counts 10 to the power i, so the first entry is the lowest digit: 3 + 10 + 400 =
    // 413.
    EXPECT_EQ(ArrayUtils::getNumberFromIntArray({3, 1, 4}), 413);
    // Ten entries give 0 whatever they hold, the same key as an empty list, so a key of 0 does not
    // identify a list.
    EXPECT_EQ(ArrayUtils::getNumberFromIntArray(Order(10, 1)), 0);
    EXPECT_EQ(ArrayUtils::getNumberFromIntArray({}), 0);
    EXPECT_FALSE(ArrayUtils::areArraysTheSame(Order{1}, Order{1, 2}));
    EXPECT_TRUE(ArrayUtils::areArraysTheSame(Order{}, Order{}));
}

/// The fewest single moves from every order of n elements to the identity, by
/// order key, found breadth first from the identity (a move is undone by one
/// move, so the distance is the same both ways).
std::unordered_map<std::int32_t, std::int32_t> distancesToIdentity(int n) {
    // Keys stand in for whole orders here, which holds for fewer than ten entries that are each a
    // single digit.
    std::unordered_map<std::int32_t, std::int32_t> distances{
        {ArrayUtils::getNumberFromIntArray(identity(n)), 0}};
    std::vector<Order> frontier = {identity(n)};
    // Each round handles the orders at distance depth - 1 and gathers those first reached at
    // depth. For three elements the rounds find 4 and then 1 new orders, which with the start
    // makes all 3! = 6.
    for (std::int32_t depth = 1; !frontier.empty(); ++depth) {
        std::vector<Order> next;
        Order moved;
        for (const Order& order : frontier) {
            for (std::size_t from = 0; from < order.size(); ++from) {
                for (std::size_t to = 0; to < order.size(); ++to) {
                    moved = order;
                    // The element is copied before the erase removes it. The list is then one
                    // shorter, so the largest value of to means inserting at the end.
                    const std::int32_t element = moved[from];
                    moved.erase(moved.begin() + static_cast<std::ptrdiff_t>(from));
                    moved.insert(moved.begin() + static_cast<std::ptrdiff_t>(to), element);
                    // emplace does nothing for a key already present, so the first and smallest
                    // depth stays. This also drops moves with from equal to to, and it is what
                    // makes the frontier run empty.
                    if (distances.emplace(ArrayUtils::getNumberFromIntArray(moved), depth).second) {
                        next.push_back(moved);
                    }
                }
            }
        }
        frontier = std::move(next);
    }
    return distances;
}

TEST(ArrayUtils, FastMoveCountAgreesWithTheSearch) {
    // Every order up to six elements; the search costs too much to run it on
    // all 5,040 orders of seven, so on every 97th of those.
    for (int n = 0; n <= 7; ++n) {
        const Order target = identity(n);
        Order order = target;
        int index = 0;
        do {
            // In a do-while loop, continue jumps to the condition, so the next permutation is
            // still taken. The index only advances for n of 7.
            if (n == 7 && index++ % 97 != 0) {
                continue;
            }
            const std::int32_t fast = ArrayUtils::countMovesToSameOrderFast(order, target, n);
            ASSERT_EQ(fast, ArrayUtils::countMovesToSameOrder(order, target, n))
                << "n = " << n << ", order key " << ArrayUtils::getNumberFromIntArray(order);
            // One move less than needed must be refused. An answer of 0 is left out, since its
            // limit would be -1.
            if (fast > 0) {
                ASSERT_EQ(ArrayUtils::countMovesToSameOrderFast(order, target, fast - 1),
                          ArrayUtils::TOO_MANY_MOVES);
            }
        } while (std::next_permutation(order.begin(), order.end()));
    }
}

TEST(ArrayUtils, FastMoveCountIsTheFewestMovesOnEveryOrderOfSeven) {
    for (int n = 1; n <= 7; ++n) {
        const auto distances = distancesToIdentity(n);
        // The search must have reached all n! orders; otherwise the lookup by key below would
        // throw.
        ASSERT_EQ(distances.size(),
                  static_cast<std::size_t>(ArrayUtils::getNumberOfPossibleOrdersFromInt(n)));
        Order order = identity(n);
        do {
            ASSERT_EQ(ArrayUtils::countMovesToSameOrderFast(order, identity(n), n),
                      distances.at(ArrayUtils::getNumberFromIntArray(order)))
                << "order key " << ArrayUtils::getNumberFromIntArray(order);
        } while (std::next_permutation(order.begin(), order.end()));
    }
}

TEST(ArrayUtils, TheMoveSearchRefusesListsTheOrderKeyCannotTellApart) {
    // Elements 1 to 8 stay in sequence and only 0 and 9 are misplaced, hence the two moves
    // expected below.
    Order swapped = identity(10);
    std::swap(swapped[0], swapped[9]);
    // Equal lists are answered with 0 even at ten entries, where the key could not tell them
    // apart.
    EXPECT_EQ(ArrayUtils::countMovesToSameOrder(identity(10), identity(10), 9), 0);
    EXPECT_EQ(ArrayUtils::countMovesToSameOrderFast(swapped, identity(10), 9), 2);
    // The third pair has different keys, 99 and -90, but is refused too because -1 is not a digit.
    const std::pair<Order, Order> refused[] = {
        {swapped, identity(10)}, // ten entries: every key is 0
        {{10, 0}, {0, 1}},       // both keys are 10
        {{-1, 0, 1}, {0, 1, -1}},
    };
    for (const auto& [from, to] : refused) {
        EXPECT_THROW(ArrayUtils::countMovesToSameOrder(from, to, 9), std::invalid_argument);
    }
}

TEST(ArrayUtils, OrderKeysOfEntriesThatAreNoDigitsWrapWithoutOverflow) {
    // The sum is 2147483647 * (1 + 10), beyond 32 bits. Unsigned arithmetic gives the wrapped
    // value, 2147483637, without signed overflow.
    EXPECT_EQ(ArrayUtils::getNumberFromIntArray({2147483647, 2147483647}),
              static_cast<std::int32_t>(2147483647u * 11u));
    EXPECT_EQ(ArrayUtils::getNumberFromIntArray({0, 0, 0, 0, 0, 0, 0, 0, -5}),
              static_cast<std::int32_t>(0u - 500000000u));
}

TEST(ArrayUtils, FastMoveCountTakesAnyTargetAndRejectsOtherElements) {
    // The same moves carry 3 1 4 0 2 to 1 4 0 2 3 and 2 0 3 4 1 to 0 3 4 1 2.
    EXPECT_EQ(ArrayUtils::countMovesToSameOrderFast({3, 1, 4, 0, 2}, {1, 4, 0, 2, 3}, 5), 1);
    EXPECT_EQ(ArrayUtils::countMovesToSameOrder({3, 1, 4, 0, 2}, {1, 4, 0, 2, 3}, 5), 1);
    // Elements need not run from 0 to n - 1; moving 7 to the end is enough.
    EXPECT_EQ(ArrayUtils::countMovesToSameOrderFast({7, 3, 9}, {3, 9, 7}, 3), 1);
    EXPECT_EQ(ArrayUtils::countMovesToSameOrderFast({2, 1, 0}, {2, 1, 0}, 0), 0);
    // In turn: a missing entry, a repeated one and a foreign one. The limit of 9 is above any
    // count possible here, so the refusal comes from the contents.
    const Order mismatched[][2] = {
        {{0, 1}, {0, 1, 2}},
        {{0, 0, 1}, {0, 1, 2}},
        {{0, 1, 3}, {0, 1, 2}},
    };
    for (const auto& [list, target] : mismatched) {
        EXPECT_EQ(ArrayUtils::countMovesToSameOrderFast(list, target, 9),
                  ArrayUtils::TOO_MANY_MOVES);
    }
}

TEST(ArrayUtils, ListsOfDifferentLengthsAreNeverInTheSameOrder) {
    // Trailing zeros make the order keys of some such pairs coincide.
    const Order cases[][2] = {
        {{1, 0}, {0, 1, 0}}, {{0, 2, 1}, {1, 2, 0, 0}}, {{0, 1, 0}, {1, 0}},
        {{}, {0}},           {{0, 1}, {0, 1, 2}},       {identity(10), identity(9)},
    };
    // One move turns {1, 0} into {0, 1}, whose key 10 is also the key of {0, 1, 0}. Matching by
    // key alone would report one move here.
    for (const auto& [list, target] : cases) {
        SCOPED_TRACE(testing::Message() << list.size() << " to " << target.size() << " entries");
        EXPECT_EQ(ArrayUtils::countMovesToSameOrder(list, target, 9), ArrayUtils::TOO_MANY_MOVES);
        EXPECT_EQ(ArrayUtils::countMovesToSameOrderFast(list, target, 9),
                  ArrayUtils::TOO_MANY_MOVES);
    }
}

namespace framework {
// Forwards to two ArrayUtils lookups under short names, so the test below does not call them
// directly.
struct ArrayUtilsTestAccess {
    static std::int32_t indexOf(const std::vector<Order>& lists, const Order& list) {
        return ArrayUtils::getSameArrayIndexInArrayArray(lists, list);
    }
    static bool holds(const std::vector<Order>& lists, const Order& list) {
        return ArrayUtils::isSameArrayInArrayArray(lists, list);
    }
};
} // namespace framework

TEST(ArrayUtils, FindsAnEqualListAmongLists) {
    using framework::ArrayUtilsTestAccess;
    const std::vector<Order> lists{{0, 1}, {1, 0}, {1, 0}};
    // The list occurs at 1 and 2, and the first index is the one returned.
    EXPECT_EQ(ArrayUtilsTestAccess::indexOf(lists, {1, 0}), 1);
    EXPECT_TRUE(ArrayUtilsTestAccess::holds(lists, {0, 1}));
    // {1} is only the beginning of {1, 0}, which does not count as a match.
    EXPECT_EQ(ArrayUtilsTestAccess::indexOf(lists, {1}), -1);
    EXPECT_FALSE(ArrayUtilsTestAccess::holds({}, {}));
}
