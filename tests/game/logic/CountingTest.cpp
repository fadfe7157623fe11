// Fast counting must give exactly the answers of testing each order with
// Rule::isFollowed, for generated clues and for any other clue.
#include "game/logic/ByteWriter.h"
#include "game/logic/MarcherGenerator.h"
#include "game/logic/OrderSet.h"
#include "platform/random/Random.h"

#include <gtest/gtest.h>

using namespace game::logic;

namespace {

RandomSource seeded(std::uint64_t seed) {
    return [random = std::make_shared<platform::Random>(seed)] {
        return random->next();
    };
}

/// Every n-th clue of the list, so the biggest bands stay quick to check.
RuleList everyNth(const RuleList& rules, std::size_t n) {
    RuleList picked;
    for (std::size_t i = 0; i < rules.size(); i += n) {
        picked.push_back(rules[i]);
    }
    return picked;
}

/// Copies of the clues with both uniqueness flags cleared: the general path.
RuleList onGeneralPath(const RuleList& rules) {
    return Rule::cloneRuleSet(rules);
}

/// Clues of any shape: random types (also outside the list), flags and
/// properties, with values mostly taken from the band, so that A and B have
/// one holder, several or none, and a marcher can be both.
RuleList oddRules(const RandomSource& random, const std::vector<Element>& band, std::size_t count) {
    const auto pick = [&](std::int32_t low, std::int32_t high) {
        return low + static_cast<std::int32_t>(random() * (high - low + 1));
    };
    const auto valueOf = [&](std::int32_t prop) {
        const auto& holder =
            band[static_cast<std::size_t>(pick(0, static_cast<std::int32_t>(band.size()) - 1))];
        return prop < 0 || pick(0, 9) == 0 ? pick(-1, 36)
                                           : holder.properties[static_cast<std::size_t>(prop)];
    };
    RuleList rules;
    for (std::size_t i = 0; i < count; ++i) {
        const std::int32_t propA = pick(0, 1) == 0 ? 0 : pick(-1, 5);
        const std::int32_t propB = pick(-1, 5);
        rules.push_back(std::make_shared<Rule>(pick(0, 7), pick(0, 1) == 1, propA, propB,
                                               valueOf(propA), valueOf(propB), pick(0, 3) != 0,
                                               pick(0, 1) == 1));
    }
    return rules;
}

void expectSameCounts(const OrderSet& fast, const OrderSet& plain, const RuleList& set,
                      const RuleList& clues, const std::string& what) {
    const auto fastCounts = fast.countMatchingEach(set, clues, 100000);
    const auto plainCounts = plain.countMatchingEach(set, clues, 100000);
    for (std::size_t i = 0; i < clues.size(); ++i) {
        EXPECT_EQ(fastCounts[i], plainCounts[i])
            << what << ": " << clues[i]->prettyPrint() << " unique " << clues[i]->isUniqueA
            << clues[i]->isUniqueB;
    }
}

/// What the order holds, to compare orders of two copies of a band.
std::vector<std::vector<std::int32_t>> propertiesOf(const std::optional<Order>& order) {
    std::vector<std::vector<std::int32_t>> properties;
    for (const Element* element : order.value_or(Order{})) {
        properties.push_back(element->properties);
    }
    return properties;
}

} // namespace

TEST(CountingTest, FastCountsEqualPlainCountsClueByClue) {
    const auto random = seeded(99);
    MarcherGenerator generator(random);
    // Bigger bands have many more orders: they check a sample of their clues.
    const struct {
        std::int32_t marchers;
        int bands;
        std::size_t stride;
        std::size_t oddRules;
    } sizes[] = {{1, 2, 1, 100}, {2, 3, 1, 100}, {3, 3, 1, 100}, {4, 3, 1, 100},
                 {5, 2, 1, 100}, {6, 1, 4, 50},  {7, 1, 30, 10}, {8, 1, 200, 3}};
    for (const auto& size : sizes) {
        const std::int32_t n = size.marchers;
        for (int band = 0; band < size.bands; ++band) {
            const auto elements = *generator.getRandomElementSet(n);
            const OrderSet fast = OrderSet::everyOrder(elements);
            const OrderSet plain = OrderSet::everyOrder(elements, OrderSet::Counting::Plain);
            const RuleList clues = everyNth(*generator.getEveryPossibleRule(elements), size.stride);
            const std::string what = std::to_string(n) + " marchers";
            expectSameCounts(fast, plain, {}, clues, what);
            expectSameCounts(fast, plain, {}, onGeneralPath(clues), what + ", general path");
            expectSameCounts(fast, plain, {}, oddRules(random, elements, size.oddRules),
                             what + ", any clue");
            if (clues.size() >= 2) {
                // Counting over a narrowed list and with a clue left out.
                const RuleList set = {clues.front(), clues.back()};
                const OrderSet fastLeft = fast.filtered({clues.front()});
                const OrderSet plainLeft = plain.filtered({clues.front()});
                EXPECT_EQ(fastLeft.size(), plainLeft.size());
                expectSameCounts(fastLeft, plainLeft, {clues.back()}, clues, what + ", narrowed");
                for (std::int32_t stop : {1, 2, 10000}) {
                    EXPECT_EQ(fast.countMatching(set, 0, stop), plain.countMatching(set, 0, stop));
                }
                EXPECT_EQ(propertiesOf(fast.firstMatching(set)),
                          propertiesOf(plain.firstMatching(set)));
            }
        }
    }
}

TEST(CountingTest, ASeedGivesTheSamePuzzleThroughBothCountings) {
    const struct { std::int32_t marchers, clues; } sizes[] = {{3, 2}, {4, 4}, {5, 5}, {6, 5}};
    for (const auto& size : sizes) {
        for (std::uint64_t seed : {1u, 2u}) {
            MarcherGenerator fast(seeded(seed));
            MarcherGenerator plain(seeded(seed), OrderSet::Counting::Plain);
            const auto a = fast.findElementsAndRules(size.marchers, size.clues, 1000);
            const auto b = plain.findElementsAndRules(size.marchers, size.clues, 1000);
            ASSERT_TRUE(a && b);
            ByteWriter bytesA;
            ByteWriter bytesB;
            a->writeToBytes(bytesA);
            b->writeToBytes(bytesB);
            EXPECT_EQ(bytesA.bytes(), bytesB.bytes()) << size.marchers << "/" << size.clues;
            for (std::size_t i = 0; i < a->ruleSet.size(); ++i) {
                EXPECT_EQ(a->ruleSet[i].matchingSolutions, b->ruleSet[i].matchingSolutions);
            }
        }
    }
}
