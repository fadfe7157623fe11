/*
 * Checks the list-order helpers: numbering the orders of a list, packing a list into one integer
 * key, counting single moves between two orders, and random picks and shuffles. Order ids map to
 * index lists, which in turn decide the element orders. Move counting relies on the integer keys,
 * so several tests probe lists whose keys collide and expect a refusal or NOT_WITHIN_REACH. Random
 * numbers come in through a callable, either seeded or fixed, which keeps the runs repeatable.
 */
#include "game/logic/ArrayUtils.h"

#include "platform/random/Random.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using game::logic::ArrayUtils;
using Ints = std::vector<std::int32_t>;

namespace {

game::logic::RandomSource seeded(std::uint64_t seed) {
    // The generator is captured by value, so copying this lambda copies its state too, and both
    // copies then produce the same numbers.
    return [random = platform::Random(seed)]() mutable {
        return random.next();
    };
}

} // namespace

TEST(ArrayUtilsTest, FactorialNumberingGoesFromReverseToIdentity) {
    // In this table the highest index takes slot id % 3, and the next one takes the empty slot
    // numbered id / 3, counted from zero. For id 3, index 2 goes to slot 0, index 1 to the second
    // empty slot, which is slot 2, and index 0 fills slot 1: {2, 0, 1}.
    const std::vector<Ints> expected = {{2, 1, 0}, {1, 2, 0}, {1, 0, 2},
                                        {2, 0, 1}, {0, 2, 1}, {0, 1, 2}};
    for (std::int32_t id = 0; id < 6; ++id) {
        EXPECT_EQ(ArrayUtils::getOrderInstructions(id, 3), expected[static_cast<std::size_t>(id)])
            << id;
    }
    EXPECT_EQ(ArrayUtils::getOrderInstructions(0, 1), Ints{0});
    EXPECT_TRUE(ArrayUtils::getOrderInstructions(0, 0).empty());
    EXPECT_EQ(ArrayUtils::getNumberOfPossibleOrdersFromLength(0), 1);
    EXPECT_EQ(ArrayUtils::getNumberOfPossibleOrdersFromLength(8), 40320);
    // 12! is the largest factorial that fits a signed 32-bit integer.
    EXPECT_EQ(ArrayUtils::getNumberOfPossibleOrdersFromLength(12), 479001600);
}

TEST(ArrayUtilsTest, EveryIdOfEightElementsNamesADifferentOrder) {
    std::vector<std::int32_t> keys;
    for (std::int32_t id = 0; id < 40320; ++id) {
        keys.push_back(ArrayUtils::getNumberFromIntArray(ArrayUtils::getOrderInstructions(id, 8)));
    }
    // Sorting brings equal keys together, so one adjacent comparison pass proves that all 40320
    // keys differ.
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(std::adjacent_find(keys.begin(), keys.end()), keys.end());
}

TEST(ArrayUtilsTest, EveryOrderListsTheReverseFirstAndTheListLast) {
    const std::vector<std::string> list = {"a", "b", "c"};
    const std::vector<std::vector<std::string>> expected = {{"c", "b", "a"}, {"b", "c", "a"},
                                                            {"b", "a", "c"}, {"c", "a", "b"},
                                                            {"a", "c", "b"}, {"a", "b", "c"}};
    EXPECT_EQ(ArrayUtils::getElementsInEveryOrder(list), expected);
    // An empty list has one order, the empty one, in line with 0! = 1.
    EXPECT_EQ(ArrayUtils::getElementsInEveryOrder(std::vector<std::string>{}).size(), 1u);
}

TEST(ArrayUtilsTest, StoredInstructionsGiveTheSameOrders) {
    // This must be computed before the table is generated, or both sides of the comparison would
    // use the stored instructions.
    const auto computed = ArrayUtils::getOrderInstructions(17, 4);
    ArrayUtils::generateOrderInstructionsUpTo(4);
    EXPECT_EQ(ArrayUtils::getOrderInstructions(17, 4), computed);
    EXPECT_EQ(ArrayUtils::getOrderInstructions(3, 5).size(), 5u); // beyond the table
}

TEST(ArrayUtilsTest, OrderKeysAndFindingEmptySlots) {
    // The first entry is the units digit: 3 + 1 * 10 + 4 * 100 = 413.
    EXPECT_EQ(ArrayUtils::getNumberFromIntArray({3, 1, 4}), 413);
    EXPECT_EQ(ArrayUtils::getNumberFromIntArray(Ints(10, 1)), 0);
    EXPECT_EQ(ArrayUtils::getNumberFromIntArray({}), 0);
    // The position counts from zero among the -1 entries. These sit at indexes 0, 2 and 3, so
    // number 1 is index 2.
    EXPECT_EQ(ArrayUtils::findIndexOfNthInt({-1, 5, -1, -1}, 1), 2);
    EXPECT_EQ(ArrayUtils::findIndexOfNthInt({-1, 5}, 1), -1);
    EXPECT_EQ(ArrayUtils::getSameArrayIndexInArrayArray({{1, 2}, {2, 1}}, {2, 1}), 1);
    EXPECT_FALSE(ArrayUtils::isSameArrayInArrayArray({{1, 2}}, {1, 2, 3}));
}

TEST(ArrayUtilsTest, FewestSingleMoves) {
    const struct {
        Ints from, to;
        std::int32_t moves;
    } cases[] = {
        {{0, 1, 2}, {0, 1, 2}, 0},       {{1, 2, 0}, {0, 1, 2}, 1},       {{2, 1, 0}, {0, 1, 2}, 2},
        {{3, 2, 1, 0}, {0, 1, 2, 3}, 3}, {{1, 0, 3, 2}, {0, 1, 2, 3}, 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ArrayUtils::countMovesToSameOrder(c.from, c.to), c.moves);
    }
    // These two lists are two moves apart, yet with the arguments 2, 2 the search must give up and
    // not report a count.
    EXPECT_EQ(ArrayUtils::tryEveryMove({2, 1, 0}, {0, 1, 2}, 2, 2), ArrayUtils::NOT_WITHIN_REACH);
}

TEST(ArrayUtilsTest, ListsOfDifferentLengthsAreNeverInTheSameOrder) {
    // Trailing zeros make the order keys of some such pairs coincide.
    const std::pair<Ints, Ints> cases[] = {
        {{1, 0}, {0, 1, 0}}, {{0, 2, 1}, {1, 2, 0, 0}}, {{0, 1, 0}, {1, 0}},
        {{}, {0}},           {{0, 1}, {0, 1, 2}},
    };
    // One move turns {1, 0} into {0, 1}, whose key is 10, and {0, 1, 0} has key 10 as well. Only
    // the lengths tell such a pair apart.
    for (const auto& [from, to] : cases) {
        SCOPED_TRACE(testing::Message() << from.size() << " to " << to.size() << " entries");
        EXPECT_EQ(ArrayUtils::countMovesToSameOrder(from, to), ArrayUtils::NOT_WITHIN_REACH);
        EXPECT_EQ(ArrayUtils::tryEveryMove(from, to, 1, 9), ArrayUtils::NOT_WITHIN_REACH);
        ArrayUtils::MoveMemo memo;
        EXPECT_EQ(ArrayUtils::tryEveryMove(from, to, 1, 9, &memo), ArrayUtils::NOT_WITHIN_REACH);
    }
}

TEST(ArrayUtilsTest, OrderIdsOutsideTheNumberingAreRefused) {
    // Valid ids run from 0 to n! - 1, so 6 and 40320 are the first ones refused for 3 and 8. The
    // lowest int is written as a subtraction because the literal 2147483648 does not fit an int.
    for (const auto& [id, n] : {std::pair{-1, 3}, {-2147483647 - 1, 8}, {6, 3}, {40320, 8}}) {
        SCOPED_TRACE(testing::Message() << id << " of " << n);
        EXPECT_THROW(ArrayUtils::getOrderInstructions(id, n), std::out_of_range);
    }
    EXPECT_EQ(ArrayUtils::getOrderInstructions(2147483647, 13).size(), 13u) << "13! is larger";
}

TEST(ArrayUtilsTest, MovesBetweenListsTheOrderKeyCannotTellApartAreRefused) {
    Ints ten(10);
    std::iota(ten.begin(), ten.end(), 0);
    Ints swapped = ten;
    std::swap(swapped[0], swapped[9]);
    // Equal lists still answer 0, although ten entries are too many for a key.
    EXPECT_EQ(ArrayUtils::countMovesToSameOrder(ten, ten), 0);
    const std::pair<Ints, Ints> refused[] = {
        {swapped, ten},          // ten entries: every key is 0
        {{10, 0}, {0, 1}},       // both keys are 10
        {{1, 0, 0}, {10, 0, 0}}, // one move gives {0, 1, 0}, whose key is the target's
        {{-1, 0, 1}, {0, 1, -1}},
    };
    for (const auto& [from, to] : refused) {
        EXPECT_THROW(ArrayUtils::countMovesToSameOrder(from, to), std::invalid_argument);
        EXPECT_THROW(ArrayUtils::tryEveryMove(from, to, 1, 9), std::invalid_argument);
        // A caller's own memo is no reason to trust the keys.
        ArrayUtils::MoveMemo memo;
        EXPECT_THROW(ArrayUtils::tryEveryMove(from, to, 1, 9, &memo), std::invalid_argument);
    }
}

TEST(ArrayUtilsTest, RandomMovesAndOrders) {
    const Ints list = {0, 1, 2, 3, 4};
    const auto random = seeded(7);
    EXPECT_EQ(ArrayUtils::moveElementsRandomly(list, 0, random), list);
    for (int i = 0; i < 20; ++i) {
        // Exactly 1 also proves that a random move never puts the element back where it was.
        EXPECT_EQ(ArrayUtils::countMovesToSameOrder(
                      ArrayUtils::moveElementsRandomly(list, 1, random), list),
                  1);
        Ints shuffled = ArrayUtils::getRandomisedOrder(list, random);
        std::sort(shuffled.begin(), shuffled.end());
        EXPECT_EQ(shuffled, list);
    }
    // A single element has nowhere else to go, so the call must return the list unchanged.
    EXPECT_EQ(ArrayUtils::moveElementsRandomly(Ints{7}, 3, random), Ints{7});
}

TEST(ArrayUtilsTest, RandomPicksAndRemovals) {
    const auto random = seeded(3);
    Ints one = {9};
    EXPECT_EQ(ArrayUtils::removeRandomElement(one, random), 9);
    EXPECT_TRUE(one.empty());
    EXPECT_EQ(ArrayUtils::removeRandomElement(one, random), std::nullopt);
    EXPECT_EQ(ArrayUtils::getRandomElement(one, random), std::nullopt);
    // A pick is the integer part of r times the length, even for r just below 1.
    const game::logic::RandomSource almostOne = [] {
        return 0.9999999999999999;
    };
    // The product is just below 3, so it truncates to index 2, the last valid one; rounding would
    // give 3 and run past the end.
    EXPECT_EQ(ArrayUtils::getRandomElement(Ints{1, 2, 3}, almostOne), 3);
    const game::logic::RandomSource half = [] {
        return 0.5;
    };
    EXPECT_EQ(ArrayUtils::getRandomElement(Ints{1, 2, 3, 4}, half), 3);
}
