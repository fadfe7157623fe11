/*
 * Generates marcher puzzles from fixed seeds and checks them against a plain count over every
 * order of the band. A puzzle must admit one order, the one it is stored in, and must lose that
 * uniqueness when any single clue is left out. Further tests cover the permission arguments,
 * requests that cannot be met, the list of candidate clues, and the filters that narrow such a
 * list. The helpers at the top do the counting and are shared by the tests below them.
 */
#include "game/logic/ArrayUtils.h"
#include "game/logic/MarcherGenerator.h"
#include "platform/random/Random.h"

#include <algorithm>
#include <set>

#include <gtest/gtest.h>

using namespace game::logic;
using M = MarcherGenerator;

namespace {

RandomSource seeded(std::uint64_t seed) {
    // The generator sits behind a shared pointer, so copies of this source draw from one sequence
    // and do not repeat each other's numbers.
    return [random = std::make_shared<platform::Random>(seed)] {
        return random->next();
    };
}

/// Orders of the puzzle's marchers that satisfy every clue, tested one by one.
std::int32_t countAdmittedOrders(const GeneratorResults& puzzle, const RuleList& rules,
                                 std::int64_t exclude = -1) {
    std::int32_t count = 0;
    // This walks all n! orders, 40320 for eight marchers, so each call is costly. The default
    // exclude of -1 matches no index, which means every clue is tested.
    for (const Order& order : ArrayUtils::getElementsInEveryOrder(orderOf(puzzle.elementSet))) {
        count += Rule::isRuleSetFollowedWithExclude(rules, order, exclude) ? 1 : 0;
    }
    return count;
}

// The marchers are stored in solution order, so the element set itself is the order to test.
bool isSolution(const GeneratorResults& puzzle, const RuleList& rules) {
    return Rule::isRuleSetFollowed(rules, orderOf(puzzle.elementSet));
}

// A failing ASSERT here leaves only this helper; the calling test goes on with its next puzzle.
void expectPromisesKept(const GeneratorResults& puzzle, std::int32_t marchers, std::int32_t clues) {
    ASSERT_EQ(puzzle.elementSet.size(), static_cast<std::size_t>(marchers));
    ASSERT_EQ(puzzle.ruleSet.size(), static_cast<std::size_t>(clues));
    const RuleList rules = shareRules(puzzle.ruleSet);
    EXPECT_EQ(countAdmittedOrders(puzzle, rules), 1);
    EXPECT_TRUE(isSolution(puzzle, rules));
    for (std::size_t i = 0; i < rules.size(); ++i) {
        // Leaving out clue i must let in at least one more order. A count of 1 would mean that the
        // other clues already settle the puzzle.
        EXPECT_GE(countAdmittedOrders(puzzle, rules, static_cast<std::int64_t>(i)), 2)
            << "clue " << i << " is not needed";
    }
    // Read back from a bank the clues take the general path: same solution.
    const RuleList general = Rule::cloneRuleSet(rules);
    EXPECT_EQ(countAdmittedOrders(puzzle, general), 1);
    EXPECT_TRUE(isSolution(puzzle, general));

    // Sets drop duplicates, so a set as large as its source proves that no value occurs twice.
    // Clue objects are stored as pairs of property and value.
    std::set<std::int32_t> animals, instruments, subjects;
    std::set<std::pair<std::int32_t, std::int32_t>> objects;
    for (const Element& marcher : puzzle.elementSet) {
        animals.insert(marcher.properties[M::PROP_ANIMAL]);
        instruments.insert(marcher.properties[M::PROP_INSTRUMENT]);
        // Animal and instrument together fix the other properties, so a marcher rebuilt from those
        // two must come out identical.
        EXPECT_EQ(marcher.properties,
                  M::getElementFromAnimalInstrument(marcher.properties[M::PROP_ANIMAL],
                                                    marcher.properties[M::PROP_INSTRUMENT])
                      .properties);
    }
    EXPECT_EQ(animals.size(), puzzle.elementSet.size());
    EXPECT_EQ(instruments.size(), puzzle.elementSet.size());
    for (const Rule& rule : puzzle.ruleSet) {
        EXPECT_TRUE(rule.isUniqueA);
        EXPECT_EQ(rule.propA, M::PROP_ANIMAL);
        subjects.insert(rule.valA);
        objects.insert({rule.propB, rule.valB});
    }
    EXPECT_EQ(subjects.size(), puzzle.ruleSet.size()) << "two clues about one animal";
    EXPECT_EQ(objects.size(), puzzle.ruleSet.size()) << "two clues about one object";
}

bool isFarEnd(const Rule& rule) {
    return rule.ruleType == Rule::A_ON_FAR_LEFT || rule.ruleType == Rule::A_ON_FAR_RIGHT;
}

} // namespace

TEST(GeneratorTest, PuzzlesHaveOneSolutionAndNeedEveryClue) {
    const struct {
        std::int32_t marchers, clues;
    } sizes[] = {{3, 2}, {3, 3}, {4, 3}, {4, 4}, {5, 3}, {5, 5}, {6, 6}, {7, 7}, {8, 8}};
    for (const auto& size : sizes) {
        // Large bands get one seed because of the counting cost: a puzzle of eight marchers and
        // eight clues needs ten full counts of 40320 orders.
        for (std::uint64_t seed = 1; seed <= (size.marchers < 7 ? 6u : 1u); ++seed) {
            MarcherGenerator generator(seeded(seed));
            const auto puzzle = generator.findElementsAndRules(size.marchers, size.clues, 10000);
            ASSERT_TRUE(puzzle) << size.marchers << "/" << size.clues;
            SCOPED_TRACE(std::to_string(size.marchers) + "/" + std::to_string(size.clues));
            expectPromisesKept(*puzzle, size.marchers, size.clues);
        }
    }
}

TEST(GeneratorTest, PermissionsDecideTheKindsOfClueAndTheFlags) {
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        for (bool allowInverted : {false, true}) {
            for (bool allowFarEnds : {false, true}) {
                // Each combination starts again from the same seed, so only the permissions differ
                // between the four puzzles.
                MarcherGenerator generator(seeded(seed));
                const auto puzzle =
                    generator.findElementsAndRules(5, 4, 10000, allowInverted, allowFarEnds);
                ASSERT_TRUE(puzzle);
                const auto& rules = puzzle->ruleSet;
                const bool anyInverted = std::any_of(rules.begin(), rules.end(),
                                                     [](const Rule& r) { return r.inverted; });
                const bool anyFarEnd = std::any_of(rules.begin(), rules.end(), isFarEnd);
                // The flags report what the chosen clues contain, not what was permitted. A puzzle
                // that may have inverted clues but got none has the flag cleared.
                EXPECT_EQ(puzzle->hasInverseRule, anyInverted);
                EXPECT_EQ(puzzle->hasFarLeftRightRule, anyFarEnd);
                // This reads as an implication: without the permission there is no such clue. With
                // it, such a clue may still be absent.
                EXPECT_TRUE(allowInverted || !anyInverted);
                EXPECT_TRUE(allowFarEnds || !anyFarEnd);
            }
        }
    }
}

TEST(GeneratorTest, ImpossibleRequestsGiveNone) {
    MarcherGenerator generator(seeded(5));
    EXPECT_FALSE(generator.findElementsAndRules(4, 4, 0));
    // One clue leaves too much open; a far-end clue, for example, fixes one marcher and leaves 3!
    // = 6 orders of the other three.
    EXPECT_FALSE(generator.findElementsAndRules(4, 1, 20));
    // Each clue needs its own animal as subject, and three marchers offer only three.
    EXPECT_FALSE(generator.findElementsAndRules(3, 4, 20));
    EXPECT_FALSE(generator.findElementsAndRules(9, 5, 3)); // eight instruments only
    // The base class gives no puzzle even for a size that MarcherGenerator can fill.
    Generator base(seeded(5));
    EXPECT_FALSE(base.findElementsAndRules(4, 4, 5));
}

TEST(GeneratorTest, CandidateFiltersDropWhatTheClueCannotMean) {
    const std::vector<Element> band = {
        M::getElementFromAnimalInstrument(M::ANIMAL_DUCK, M::INSTRUMENT_TUBA),
        M::getElementFromAnimalInstrument(M::ANIMAL_RHINO, M::INSTRUMENT_DRUM),
        M::getElementFromAnimalInstrument(M::ANIMAL_ELEPHANT, M::INSTRUMENT_FLAG),
        M::getElementFromAnimalInstrument(M::ANIMAL_FOX, M::INSTRUMENT_FLUTE),
        M::getElementFromAnimalInstrument(M::ANIMAL_LION, M::INSTRUMENT_CYMBALS),
    };
    MarcherGenerator generator(seeded(1));
    const RuleList candidates = *generator.getEveryPossibleRule(band);
    bool nextToGrey = false;
    for (const auto& rule : candidates) {
        SCOPED_TRACE(rule->prettyPrint());
        EXPECT_TRUE(rule->isUniqueA);
        // Only animals and instruments are distinct within a band. Other values, such as a colour,
        // can have several holders, so B must not be treated as unique there.
        EXPECT_EQ(rule->isUniqueB,
                  rule->propB == M::PROP_ANIMAL || rule->propB == M::PROP_INSTRUMENT);
        EXPECT_FALSE(rule->propB == M::PROP_MOUTH && rule->valB == M::MOUTH_NORMAL);
        EXPECT_FALSE(rule->propB == M::PROP_TAIL && rule->valB == M::TAIL_NO);
        if (rule->inverted) {
            // The comparison also lets through the -1 of inverted far-end clues, which have no B.
            EXPECT_LE(rule->propB, M::PROP_INSTRUMENT);
        }
        // Rhino and elephant are both grey. Standing directly beside B on one given side cannot
        // hold for two holders at once, so only these two clue types remain. Comparing valB alone
        // is enough because each property has its own value numbers.
        if (rule->valB == M::COLOUR_GREY) {
            EXPECT_TRUE(rule->ruleType == Rule::A_NEXT_TO_B ||
                        rule->ruleType == Rule::A_SOMEWHERE_TO_THE_RIGHT_OF_B);
            nextToGrey = nextToGrey || rule->ruleType == Rule::A_NEXT_TO_B;
        }
        if (rule->valA == M::ANIMAL_DUCK) {
            for (std::int32_t own :
                 {M::COLOUR_YELLOW, M::TAIL_NO, M::MOUTH_BEAK, M::SKIN_FEATHERS}) {
                // A clue that names one of the duck's own traits as B would relate the duck to
                // itself.
                EXPECT_NE(rule->valB, own);
            }
        }
        if (isFarEnd(*rule)) {
            EXPECT_EQ(rule->propB, -1);
            EXPECT_EQ(rule->valB, -1);
        }
    }
    EXPECT_TRUE(nextToGrey);
    // A next-to clue on grey means standing between the two grey marchers.
    const auto between = std::find_if(candidates.begin(), candidates.end(), [](const auto& rule) {
        return rule->ruleType == Rule::A_NEXT_TO_B && !rule->inverted &&
               rule->valB == M::COLOUR_GREY && rule->valA == M::ANIMAL_FOX;
    });
    ASSERT_NE(between, candidates.end());
    const Order order = orderOf(band);
    // These names follow the positions in band, so reordering band would silently swap the
    // marchers. The orders hold pointers into band, which must outlive them.
    const auto [duck, rhino, elephant, fox, lion] =
        std::array{order[0], order[1], order[2], order[3], order[4]};
    EXPECT_TRUE((*between)->isFollowed(Order{duck, rhino, fox, elephant, lion}));
    // Here the fox has only one grey neighbour, the rhino, so the clue fails.
    EXPECT_FALSE((*between)->isFollowed(Order{duck, rhino, fox, lion, elephant}));
    EXPECT_FALSE((*between)->isFollowed(Order{fox, rhino, duck, elephant, lion}));

    const RuleList withoutKinds = *generator.getEveryPossibleRule(band, false, false);
    EXPECT_TRUE(std::none_of(withoutKinds.begin(), withoutKinds.end(),
                             [](const auto& rule) { return rule->inverted || isFarEnd(*rule); }));
    // A shorter list shows that the permissions really removed candidates, so the check above did
    // not pass for lack of them.
    EXPECT_LT(withoutKinds.size(), candidates.size());
}

TEST(GeneratorTest, SearchFiltersKeepListOrder) {
    RuleList rules;
    for (std::int32_t count : {5, 1, 3, 2, 0}) {
        rules.push_back(std::make_shared<Rule>(Rule::A_NEXT_TO_B, false, 0, 0, 6 + count, 16));
        rules.back()->matchingSolutions = count;
    }
    const auto countsOf = [](const RuleList& list) {
        std::vector<std::int32_t> counts;
        for (const auto& rule : list) {
            counts.push_back(rule->matchingSolutions);
        }
        return counts;
    };
    EXPECT_EQ(countsOf(M::removeNSolutionRules(rules, 1)), (std::vector<std::int32_t>{5, 3, 2}));
    // On this list a count of 1 is dropped along with 0.
    EXPECT_EQ(countsOf(M::removeZeroSolutionRules(rules)), (std::vector<std::int32_t>{5, 3, 2}));
    // The limit itself is dropped too: only counts below 3 stay.
    EXPECT_EQ(countsOf(M::removeUselessRules(3, rules)), (std::vector<std::int32_t>{1, 2, 0}));
    EXPECT_EQ(M::sortFunctionSolutions(*rules[1], *rules[0]), -1);
    EXPECT_EQ(M::sortFunctionSolutions(*rules[0], *rules[0]), 0);
    M::roughSortInPlaceBySolutions(rules);
    // A single pass of neighbour swaps carries the 5 to the end and leaves the rest as they were,
    // so the result is only partly sorted.
    EXPECT_EQ(countsOf(rules), (std::vector<std::int32_t>{1, 3, 2, 0, 5}));

    const Rule picked(Rule::A_NEXT_TO_B, false, 0, 1, 6, 16);
    // Each dropped clue clashes with the picked one in a single respect: kind, A or B. The kept
    // clue has the same type but is inverted, which counts as another kind.
    const RuleList same = M::removeSameRules(
        picked, {std::make_shared<Rule>(Rule::A_NEXT_TO_B, true, 0, 1, 7, 17),      // kept
                 std::make_shared<Rule>(Rule::A_NEXT_TO_B, false, 0, 1, 7, 17),     // same kind
                 std::make_shared<Rule>(Rule::A_ON_FAR_LEFT, false, 0, -1, 6, -1),  // same A
                 std::make_shared<Rule>(Rule::A_ON_FAR_LEFT, false, 0, 1, 7, 16)}); // same B
    ASSERT_EQ(same.size(), 1u);
    EXPECT_TRUE(same[0]->inverted);
}
