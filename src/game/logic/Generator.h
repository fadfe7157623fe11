#pragma once

#include "game/logic/Element.h"
#include "game/logic/GeneratorResults.h"
#include "game/logic/OrderSet.h"
#include "game/logic/RandomSource.h"
#include "game/logic/Rule.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace game::logic {

/// Makes puzzles: a set of elements and a set of clues that exactly one order
/// of the elements satisfies, each clue needed. The base holds the attempt
/// loop, the counting and the acceptance test; what depends on the kind of
/// puzzle is left to the three overridable steps, which give none here.
class Generator {
public:
    /// `random` gives every random choice; `counting` only changes the speed.
    explicit Generator(RandomSource random, OrderSet::Counting counting = OrderSet::Counting::Fast)
        : _random(std::move(random)), _counting(counting) {}
    virtual ~Generator() = default;

    /// Makes up to `attempts` tries; none when every one fails.
    std::optional<GeneratorResults> findElementsAndRules(std::int32_t elementCount,
                                                         std::int32_t ruleCount,
                                                         std::int32_t attempts = 100,
                                                         bool allowInverted = true,
                                                         bool allowFarEnds = true);

    /// A puzzle of the set when exactly one order satisfies it and every clue is needed.
    std::optional<GeneratorResults> checkElementsAndRules(const std::vector<Element>& elements,
                                                          const RuleList& ruleSet,
                                                          const OrderSet& orders) const;

    static std::int32_t countMatchingOrders(const RuleList& ruleSet, const OrderSet& orders,
                                            std::int32_t stopAfter = 10000);
    /// The same, leaving out the clue at `exclude` (none when outside the set).
    static std::int32_t countMatchingOrdersWithExclude(const RuleList& ruleSet,
                                                       const OrderSet& orders,
                                                       std::int64_t exclude = -1,
                                                       std::int32_t stopAfter = 10000);
    /// For each clue, the orders left with it left out, counted up to `leastCount`;
    /// none as soon as one count is below it.
    static std::optional<std::vector<std::int32_t>>
    getMatchResults(const RuleList& ruleSet, std::int32_t leastCount, const OrderSet& orders);
    /// The first order of the list that satisfies every clue.
    static std::optional<Order> findSolvedOrder(const RuleList& ruleSet, const OrderSet& orders);

    virtual std::optional<RuleList> getRandomRuleSet(std::int32_t ruleCount, const RuleList& rules,
                                                     const OrderSet& orders);
    virtual std::optional<std::vector<Element>> getRandomElementSet(std::int32_t elementCount);
    virtual std::optional<RuleList> getEveryPossibleRule(const std::vector<Element>& elements,
                                                         bool allowInverted = true,
                                                         bool allowFarEnds = true);

protected:
    const RandomSource& random() const { return _random; }

private:
    RandomSource _random;
    OrderSet::Counting _counting;
};

} // namespace game::logic
