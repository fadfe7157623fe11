#pragma once

#include "game/logic/Generator.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace game::logic {

/// Makes marching-band puzzles, and holds the marchers' properties and the one
/// numbering in which all their values are written.
///
/// A band draws distinct animals and instruments; the candidate clues are
/// about one marcher's animal and another marcher's value (or the far ends);
/// the clue set is picked at random, narrowing the orders left at each step.
class MarcherGenerator : public Generator {
public:
    using Generator::Generator;

    static constexpr std::int32_t PROP_ANIMAL = 0;
    static constexpr std::int32_t PROP_INSTRUMENT = 1;
    static constexpr std::int32_t PROP_COLOUR = 2;
    static constexpr std::int32_t PROP_TAIL = 3;
    static constexpr std::int32_t PROP_MOUTH = 4;
    static constexpr std::int32_t PROP_SKIN = 5;
    static constexpr std::int32_t PROPERTY_COUNT = 6;

    static constexpr std::int32_t ANIMAL_DUCK = 6;
    static constexpr std::int32_t ANIMAL_LION = 7;
    static constexpr std::int32_t ANIMAL_CROCODILE = 8;
    static constexpr std::int32_t ANIMAL_CHAMELEON = 9;
    static constexpr std::int32_t ANIMAL_PENGUIN = 10;
    static constexpr std::int32_t ANIMAL_PANDA = 11;
    static constexpr std::int32_t ANIMAL_FOX = 12;
    static constexpr std::int32_t ANIMAL_PARROT = 13;
    static constexpr std::int32_t ANIMAL_RHINO = 14;
    static constexpr std::int32_t ANIMAL_ELEPHANT = 15;

    static constexpr std::int32_t INSTRUMENT_TUBA = 16;
    static constexpr std::int32_t INSTRUMENT_TRUMPET = 17;
    static constexpr std::int32_t INSTRUMENT_DRUM = 18;
    static constexpr std::int32_t INSTRUMENT_CYMBALS = 19;
    static constexpr std::int32_t INSTRUMENT_CLARINET = 20;
    static constexpr std::int32_t INSTRUMENT_FLUTE = 21;
    static constexpr std::int32_t INSTRUMENT_POMPOM = 22;
    static constexpr std::int32_t INSTRUMENT_FLAG = 23;

    static constexpr std::int32_t COLOUR_YELLOW = 24;
    static constexpr std::int32_t COLOUR_GREEN = 25;
    static constexpr std::int32_t COLOUR_BLACK_WHITE = 26;
    static constexpr std::int32_t COLOUR_RED = 27;
    static constexpr std::int32_t COLOUR_GREY = 28;

    static constexpr std::int32_t TAIL_YES = 29;
    static constexpr std::int32_t TAIL_NO = 30;

    static constexpr std::int32_t MOUTH_SHARP_TEETH = 31;
    static constexpr std::int32_t MOUTH_BEAK = 32;
    static constexpr std::int32_t MOUTH_NORMAL = 33;

    static constexpr std::int32_t SKIN_ROUGH = 34;
    static constexpr std::int32_t SKIN_FEATHERS = 35;
    static constexpr std::int32_t SKIN_FUR = 36;

    static constexpr std::int32_t FIRST_VALUE = ANIMAL_DUCK;
    static constexpr std::int32_t LAST_VALUE = SKIN_FUR;

    /// Each property's values by property index. The positions in lists 0 and 1
    /// (plus 1) are the art's picture frames, so their order is fixed.
    inline static const std::array<std::vector<std::int32_t>, 6> marcherPropertyValues = {{
        {6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
        {17, 16, 20, 21, 18, 19, 22, 23},
        {24, 25, 26, 27, 28},
        {29, 30},
        {31, 32, 33},
        {34, 35, 36},
    }};

    /// Tries of the clue-set search per attempt, plus one.
    static constexpr std::int32_t _tryFindRuleSetCount = 3;
    /// Deeper steps tried from each step of the search, plus one.
    static constexpr std::int32_t _tryFindRulesWithinSetCount = 2;

    /// Whether the value belongs to the property of that index.
    static bool isValueOfProperty(std::int32_t property, std::int32_t value);

    std::optional<RuleList> getRandomRuleSet(std::int32_t ruleCount, const RuleList& rules,
                                             const OrderSet& orders) override;
    std::optional<std::vector<Element>> getRandomElementSet(std::int32_t elementCount) override;
    std::optional<RuleList> getEveryPossibleRule(const std::vector<Element>& elements,
                                                 bool allowInverted = true,
                                                 bool allowFarEnds = true) override;

    /// A marcher of the animal and instrument, with the animal's four traits
    /// (0 for an animal outside the table).
    static Element getElementFromAnimalInstrument(std::int32_t animal, std::int32_t instrument);

    /// Appends the candidate unless one of the filters drops it.
    static void tryToAddRuleToEveryRule(std::int32_t ruleType, bool inverted, std::int32_t propB,
                                        std::int32_t animal, std::int32_t valB, bool isUniqueB,
                                        RuleList& rules, const std::vector<Element>& elements);

    /// Sets each clue's count of orders satisfying the set plus that clue.
    static void updateNumMatchingSolutions(const RuleList& ruleSet, const OrderSet& orders,
                                           const RuleList& rules, std::int32_t stopAfter = 100000);
    static std::int32_t sortFunctionSolutions(const Rule& a, const Rule& b);
    static RuleList removeNSolutionRules(const RuleList& rules, std::int32_t n);
    static RuleList removeZeroSolutionRules(const RuleList& rules);
    static RuleList removeUselessRules(std::int32_t count, const RuleList& rules);
    /// The clues that differ from `rule` in kind, in subject and in object.
    static RuleList removeSameRules(const Rule& rule, const RuleList& rules);
    static OrderSet removeNonMatchingOrders(const RuleList& ruleSet, const OrderSet& orders);

    /// One random step of the search; sorts `remaining` in place.
    std::optional<RuleList> getSensibleRuleSet(std::int32_t ruleCount, const RuleList& ruleSet,
                                               RuleList& remaining, const OrderSet& remainingOrders,
                                               const OrderSet& orders);
    /// The set with two more clues that leave exactly one order; draws the
    /// first of them out of `remaining`.
    std::optional<RuleList> getLastTwoRules(const RuleList& ruleSet, RuleList& remaining,
                                            const OrderSet& remainingOrders,
                                            const OrderSet& orders);

    /// One pass that swaps neighbours whose first has the greater count.
    static void roughSortInPlaceBySolutions(RuleList& rules);
};

} // namespace game::logic
