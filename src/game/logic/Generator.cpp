/*
 * Runs the attempt loop that builds a puzzle and decides whether a clue set is acceptable. An
 * attempt draws a band, lists its orders, collects candidate clues and picks a set from them; a
 * step that gives nothing ends the attempt, and the next one starts from a new band. An accepted
 * set is met by exactly one order and no longer settles the order once a clue is left out. The
 * three steps at the end give nothing, so without overrides the loop runs out of attempts.
 */
#include "game/logic/Generator.h"

#include <algorithm>

namespace game::logic {

std::optional<GeneratorResults>
Generator::findElementsAndRules(std::int32_t elementCount, std::int32_t ruleCount,
                                std::int32_t attempts, bool allowInverted, bool allowFarEnds) {
    for (; attempts > 0; --attempts) {
        auto elements = getRandomElementSet(elementCount);
        if (!elements) {
            continue;
        }
        // The band is moved out of elements here, so the later steps read it through
        // orders.band().
        const OrderSet orders = OrderSet::everyOrder(*std::move(elements), _counting);
        const auto rules = getEveryPossibleRule(orders.band(), allowInverted, allowFarEnds);
        if (!rules) {
            continue;
        }
        const auto ruleSet = getRandomRuleSet(ruleCount, *rules, orders);
        if (!ruleSet) {
            continue;
        }
        if (auto results = checkElementsAndRules(orders.band(), *ruleSet, orders)) {
            return results;
        }
    }
    return std::nullopt;
}

std::optional<GeneratorResults>
Generator::checkElementsAndRules(const std::vector<Element>& /*elements*/, const RuleList& ruleSet,
                                 const OrderSet& orders) const {
    // Counting to 2 is enough to tell one order from several. The second test wants at least two
    // orders with each clue left out; a count still at 1 would mean that the clue adds nothing.
    if (countMatchingOrders(ruleSet, orders, 2) != 1 || !getMatchResults(ruleSet, 2, orders)) {
        return std::nullopt;
    }
    // Dereferenced below without a test, because the count of 1 above means that a matching order
    // exists.
    const auto solved = findSolvedOrder(ruleSet, orders);
    std::vector<Rule> rules;
    for (const auto& rule : ruleSet) {
        rules.push_back(*rule);
    }
    std::vector<Element> solution;
    for (const Element* element : *solved) {
        solution.push_back(*element);
    }
    return GeneratorResults(std::move(rules), std::move(solution));
}

std::int32_t Generator::countMatchingOrders(const RuleList& ruleSet, const OrderSet& orders,
                                            std::int32_t stopAfter) {
    return orders.countMatching(ruleSet, -1, stopAfter);
}

std::int32_t Generator::countMatchingOrdersWithExclude(const RuleList& ruleSet,
                                                       const OrderSet& orders, std::int64_t exclude,
                                                       std::int32_t stopAfter) {
    return orders.countMatching(ruleSet, exclude, stopAfter);
}

std::optional<std::vector<std::int32_t>> Generator::getMatchResults(const RuleList& ruleSet,
                                                                    std::int32_t leastCount,
                                                                    const OrderSet& orders) {
    std::vector<std::int32_t> counts;
    // An empty set gives an empty list, not nullopt. With leastCount 2, counts of 2, 2 and 1 end
    // in nullopt at the third clue.
    for (std::size_t i = 0; i < ruleSet.size(); ++i) {
        const std::int32_t count = countMatchingOrdersWithExclude(
            ruleSet, orders, static_cast<std::int64_t>(i), leastCount);
        if (count < leastCount) {
            return std::nullopt;
        }
        counts.push_back(count);
    }
    return counts;
}

std::optional<Order> Generator::findSolvedOrder(const RuleList& ruleSet, const OrderSet& orders) {
    return orders.firstMatching(ruleSet);
}

std::optional<RuleList> Generator::getRandomRuleSet(std::int32_t, const RuleList&,
                                                    const OrderSet&) {
    return std::nullopt;
}

std::optional<std::vector<Element>> Generator::getRandomElementSet(std::int32_t) {
    return std::nullopt;
}

std::optional<RuleList> Generator::getEveryPossibleRule(const std::vector<Element>&, bool, bool) {
    return std::nullopt;
}

} // namespace game::logic
