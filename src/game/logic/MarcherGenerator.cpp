/*
 * Draws a band of distinct animals and instruments, lists the clues that could be told about it,
 * and searches at random for a small set that leaves one order. Each search step picks a clue,
 * recounts what the others would leave, drops those that no longer help and narrows the orders;
 * the last two clues are then sought as a pair. The clue lists share their Rule objects, and
 * matchingSolutions in them is working state that each recount overwrites, so a count is
 * meaningful only for the clue set and orders it was last computed with.
 */
#include "game/logic/MarcherGenerator.h"

#include "game/logic/ArrayUtils.h"

#include <algorithm>

namespace game::logic {

namespace {

// The field order is the column order of marcherTable, whose rows are filled by position; animal
// is the key for lookups.
struct Traits {
    std::int32_t animal, colour, tail, mouth, skin;
};

using M = MarcherGenerator;

// Each animal fixes the other four traits.
constexpr std::array<Traits, 10> marcherTable = {{
    {M::ANIMAL_DUCK, M::COLOUR_YELLOW, M::TAIL_NO, M::MOUTH_BEAK, M::SKIN_FEATHERS},
    {M::ANIMAL_LION, M::COLOUR_YELLOW, M::TAIL_YES, M::MOUTH_SHARP_TEETH, M::SKIN_FUR},
    {M::ANIMAL_CROCODILE, M::COLOUR_GREEN, M::TAIL_YES, M::MOUTH_SHARP_TEETH, M::SKIN_ROUGH},
    {M::ANIMAL_CHAMELEON, M::COLOUR_GREEN, M::TAIL_YES, M::MOUTH_NORMAL, M::SKIN_ROUGH},
    {M::ANIMAL_PENGUIN, M::COLOUR_BLACK_WHITE, M::TAIL_NO, M::MOUTH_BEAK, M::SKIN_FEATHERS},
    {M::ANIMAL_PANDA, M::COLOUR_BLACK_WHITE, M::TAIL_NO, M::MOUTH_NORMAL, M::SKIN_FUR},
    {M::ANIMAL_FOX, M::COLOUR_RED, M::TAIL_YES, M::MOUTH_SHARP_TEETH, M::SKIN_FUR},
    {M::ANIMAL_PARROT, M::COLOUR_RED, M::TAIL_YES, M::MOUTH_BEAK, M::SKIN_FEATHERS},
    {M::ANIMAL_RHINO, M::COLOUR_GREY, M::TAIL_YES, M::MOUTH_NORMAL, M::SKIN_ROUGH},
    {M::ANIMAL_ELEPHANT, M::COLOUR_GREY, M::TAIL_YES, M::MOUTH_NORMAL, M::SKIN_ROUGH},
}};

// Keeps the input order and copies only the shared pointers, so a count updated through the result
// also shows in the list it came from.
template <class Keep> RuleList keepIf(const RuleList& rules, Keep keep) {
    RuleList kept;
    std::copy_if(rules.begin(), rules.end(), std::back_inserter(kept),
                 [&](const std::shared_ptr<Rule>& rule) { return keep(*rule); });
    return kept;
}

// Works on a copy, so the caller's set stays as it was for the next try. A null rule is accepted
// as a placeholder, which getLastTwoRules relies on.
RuleList withRule(const RuleList& rules, std::shared_ptr<Rule> rule) {
    RuleList extended = rules;
    extended.push_back(std::move(rule));
    return extended;
}

/// Whether a clue of the set has the same subject, or the same object, as `rule`.
bool sharesSubjectOrObject(const RuleList& ruleSet, const Rule& rule) {
    // Subjects are compared by valA alone, as the clues made here always have an animal as
    // subject. Far-end clues all carry -1 for both propB and valB, so any two of them count as
    // having the same object and cannot join the same set.
    return std::any_of(ruleSet.begin(), ruleSet.end(), [&](const std::shared_ptr<Rule>& other) {
        return other->valA == rule.valA || (other->propB == rule.propB && other->valB == rule.valB);
    });
}

} // namespace

bool MarcherGenerator::isValueOfProperty(std::int32_t property, std::int32_t value) {
    if (property < 0 || property >= PROPERTY_COUNT) {
        return false;
    }
    // Value ranges of different properties do not overlap: 17 is accepted for property 1 and
    // refused for the other five.
    const auto& values = marcherPropertyValues[static_cast<std::size_t>(property)];
    return std::find(values.begin(), values.end(), value) != values.end();
}

Element MarcherGenerator::getElementFromAnimalInstrument(std::int32_t animal,
                                                         std::int32_t instrument) {
    const auto found = std::find_if(marcherTable.begin(), marcherTable.end(),
                                    [&](const Traits& traits) { return traits.animal == animal; });
    // The 0 used for an unknown animal is in no property's value list, so isValueOfProperty
    // refuses it and such a marcher, once written, cannot be read back.
    const Traits traits = found == marcherTable.end() ? Traits{animal, 0, 0, 0, 0} : *found;
    // The values must stand in the order of the PROP_ indices, since they are later looked up by
    // position.
    return Element({animal, instrument, traits.colour, traits.tail, traits.mouth, traits.skin});
}

std::optional<std::vector<Element>>
MarcherGenerator::getRandomElementSet(std::int32_t elementCount) {
    // Drawing from local copies and removing what is drawn keeps animals and instruments distinct
    // and leaves the shared lists whole. With ten animals and eight instruments, a band of 9 fails
    // at the ninth draw; a count of 0 gives an empty band.
    std::vector<std::int32_t> animals = marcherPropertyValues[PROP_ANIMAL];
    std::vector<std::int32_t> instruments = marcherPropertyValues[PROP_INSTRUMENT];
    std::vector<Element> band;
    for (std::int32_t i = 0; i < elementCount; ++i) {
        const auto animal = ArrayUtils::removeRandomElement(animals, random());
        const auto instrument = ArrayUtils::removeRandomElement(instruments, random());
        // More marchers than instruments: no band with all of them different.
        if (!animal || !instrument) {
            return std::nullopt;
        }
        band.push_back(getElementFromAnimalInstrument(*animal, *instrument));
    }
    return band;
}

std::optional<RuleList> MarcherGenerator::getEveryPossibleRule(const std::vector<Element>& elements,
                                                               bool allowInverted,
                                                               bool allowFarEnds) {
    static constexpr std::array<std::int32_t, 4> relations = {
        Rule::A_NEXT_TO_B, Rule::A_SOMEWHERE_TO_THE_RIGHT_OF_B, Rule::A_DIRECTLY_TO_THE_RIGHT_OF_B,
        Rule::A_DIRECTLY_TO_THE_LEFT_OF_B};
    RuleList rules;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const std::int32_t animal = elements[i].properties[PROP_ANIMAL];
        // Each ordered pair of marchers is visited, so both can be the subject. One pair offers 6
        // properties x 2 polarities x 4 relations = 48 candidates before filtering. A trait value
        // shared by two other marchers is offered once for each of them.
        for (std::size_t j = 0; j < elements.size(); ++j) {
            if (j == i) {
                continue;
            }
            for (std::int32_t p = 0; p < PROPERTY_COUNT; ++p) {
                const std::int32_t valB = elements[j].properties[static_cast<std::size_t>(p)];
                // Animals and instruments are drawn without repeats, so such a value points to one
                // marcher; a colour or tail may be shared.
                const bool isUniqueB = p == PROP_ANIMAL || p == PROP_INSTRUMENT;
                for (bool inverted : {false, true}) {
                    if (inverted && !allowInverted) {
                        continue;
                    }
                    for (std::int32_t type : relations) {
                        tryToAddRuleToEveryRule(type, inverted, p, animal, valB, isUniqueB, rules,
                                                elements);
                    }
                }
            }
        }
        if (allowFarEnds) {
            for (bool inverted : {false, true}) {
                if (inverted && !allowInverted) {
                    continue;
                }
                for (std::int32_t type : {Rule::A_ON_FAR_LEFT, Rule::A_ON_FAR_RIGHT}) {
                    // The -1 pair means that there is no object. It matches no filter in
                    // tryToAddRuleToEveryRule, so far-end candidates are always added.
                    tryToAddRuleToEveryRule(type, inverted, -1, animal, -1, false, rules, elements);
                }
            }
        }
    }
    return rules;
}

void MarcherGenerator::tryToAddRuleToEveryRule(std::int32_t ruleType, bool inverted,
                                               std::int32_t propB, std::int32_t animal,
                                               std::int32_t valB, bool isUniqueB, RuleList& rules,
                                               const std::vector<Element>& elements) {
    // Counts how many marchers of the band have the object's value; holds() refuses a negative
    // index, so a far-end clue gets 0.
    const auto holders = std::count_if(elements.begin(), elements.end(),
                                       [&](const Element& e) { return e.holds(propB, valB); });
    const bool aboutTrait = propB >= PROP_COLOUR && propB <= PROP_SKIN;
    const bool directly = ruleType == Rule::A_DIRECTLY_TO_THE_RIGHT_OF_B ||
                          ruleType == Rule::A_DIRECTLY_TO_THE_LEFT_OF_B;
    const bool subjectHoldsB =
        propB != -1 && std::any_of(elements.begin(), elements.end(), [&](const Element& e) {
            return e.holds(PROP_ANIMAL, animal) && e.holds(propB, valB);
        });
    // Drops clues about a normal mouth or a missing tail, inverted trait clues, and clues whose
    // object also fits the subject: with a duck and a lion, both yellow, the lion gets no clue
    // about yellow. For a shared trait, a direct left or right clue needs a single holder, while a
    // next-to clue allows two, one for each side of the subject.
    if ((propB == PROP_MOUTH && valB == MOUTH_NORMAL) || (propB == PROP_TAIL && valB == TAIL_NO) ||
        (inverted && aboutTrait) || (directly && !isUniqueB && holders > 1) ||
        (ruleType == Rule::A_NEXT_TO_B && !isUniqueB && holders > 2) || subjectHoldsB) {
        return;
    }
    rules.push_back(std::make_shared<Rule>(ruleType, inverted, PROP_ANIMAL, propB, animal, valB,
                                           true, isUniqueB));
}

void MarcherGenerator::updateNumMatchingSolutions(const RuleList& ruleSet, const OrderSet& orders,
                                                  const RuleList& rules, std::int32_t stopAfter) {
    // Entry i of the counts belongs to rules[i]. The list is const but the Rule objects are not,
    // so the new counts show in every list that shares them.
    const auto counts = orders.countMatchingEach(ruleSet, rules, stopAfter);
    for (std::size_t i = 0; i < rules.size(); ++i) {
        rules[i]->matchingSolutions = counts[i];
    }
}

std::int32_t MarcherGenerator::sortFunctionSolutions(const Rule& a, const Rule& b) {
    if (a.matchingSolutions < b.matchingSolutions) {
        return -1;
    }
    return a.matchingSolutions > b.matchingSolutions ? 1 : 0;
}

RuleList MarcherGenerator::removeNSolutionRules(const RuleList& rules, std::int32_t n) {
    // A clue with exactly n orders is dropped as well; only n + 1 or more stays.
    return keepIf(rules, [n](const Rule& rule) { return rule.matchingSolutions > n; });
}

RuleList MarcherGenerator::removeZeroSolutionRules(const RuleList& rules) {
    // Despite the name, a clue that leaves exactly one order goes too: more clues must follow in
    // the search, and they would have nothing left to rule out.
    return keepIf(rules, [](const Rule& rule) { return rule.matchingSolutions > 1; });
}

RuleList MarcherGenerator::removeUselessRules(std::int32_t count, const RuleList& rules) {
    // Keeps counts below the given one. If 12 orders are left, a clue that still leaves 12 rules
    // out nothing and goes, while one that leaves 11 stays.
    return keepIf(rules, [count](const Rule& rule) { return rule.matchingSolutions <= count - 1; });
}

RuleList MarcherGenerator::removeSameRules(const Rule& rule, const RuleList& rules) {
    return keepIf(rules, [&](const Rule& other) {
        // All three parts must differ, so sharing one is enough to be dropped. After "lion next to
        // tuba", "duck next to drum" goes because type and polarity are the same, while its
        // inverted form stays.
        return (other.ruleType != rule.ruleType || other.inverted != rule.inverted) &&
               other.valA != rule.valA && (other.propB != rule.propB || other.valB != rule.valB);
    });
}

OrderSet MarcherGenerator::removeNonMatchingOrders(const RuleList& ruleSet,
                                                   const OrderSet& orders) {
    return orders.filtered(ruleSet);
}

std::optional<RuleList> MarcherGenerator::getRandomRuleSet(std::int32_t ruleCount,
                                                           const RuleList& rules,
                                                           const OrderSet& orders) {
    updateNumMatchingSolutions({}, orders, rules);
    // Every clue after the first must rule out at least one order and one order must remain, so a
    // clue that alone leaves fewer than ruleCount orders cannot be part of a set where each clue
    // is needed. For 4 clues, a count of 3 is dropped and 4 is kept.
    RuleList kept = removeNSolutionRules(rules, ruleCount - 1);
    // The decrement comes before the test, so a setting of 3 gives two tries. Both searches change
    // kept, so the second try starts from what the first left.
    for (std::int32_t tries = _tryFindRuleSetCount; --tries > 0;) {
        // Two clues go straight to the pair search: getSensibleRuleSet adds a clue before it
        // compares the size with ruleCount - 2, so it would never meet 0.
        auto ruleSet = ruleCount == 2 ? getLastTwoRules({}, kept, orders, orders)
                                      : getSensibleRuleSet(ruleCount, {}, kept, orders, orders);
        if (ruleSet) {
            return ruleSet;
        }
    }
    return std::nullopt;
}

std::optional<RuleList> MarcherGenerator::getSensibleRuleSet(std::int32_t ruleCount,
                                                             const RuleList& ruleSet,
                                                             RuleList& remaining,
                                                             const OrderSet& remainingOrders,
                                                             const OrderSet& orders) {
    if (remaining.empty()) {
        return std::nullopt;
    }
    // Stable, so that clues of equal count keep candidate order and a seed
    // gives the same puzzle everywhere.
    std::stable_sort(remaining.begin(), remaining.end(),
                     [](const std::shared_ptr<Rule>& a, const std::shared_ptr<Rule>& b) {
                         return sortFunctionSolutions(*a, *b) < 0;
                     });
    // After sorting, the clues that leave the fewest orders come first, and the pick is made from
    // that half when it has at least 10 entries. Of 30 clues the first 15 can be picked; of 18,
    // half is 9, so all 18 can.
    std::size_t limit = remaining.size() / 2;
    if (limit < 10) {
        limit = remaining.size();
    }
    const std::size_t index = ArrayUtils::randomIndex(random(), limit);
    const std::shared_ptr<Rule> picked = remaining[index];
    // The pick is taken out of a copy before the recount below, so picked keeps its earlier count,
    // which removeUselessRules then uses as the bound.
    RuleList rest = remaining;
    rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(index));
    const RuleList newSet = withRule(ruleSet, picked);

    rest = removeSameRules(*picked, rest);
    updateNumMatchingSolutions(newSet, remainingOrders, rest);
    rest = removeUselessRules(picked->matchingSolutions, rest);
    rest = removeZeroSolutionRules(rest);
    // Deeper steps count over these fewer orders, while orders is handed on in full for the final
    // check that each clue is needed.
    const OrderSet narrowed = removeNonMatchingOrders(newSet, remainingOrders);
    if (rest.empty()) {
        return std::nullopt;
    }
    if (static_cast<std::int32_t>(newSet.size()) == ruleCount - 2) {
        return getLastTwoRules(newSet, rest, narrowed, orders);
    }
    std::optional<RuleList> result;
    // With a setting of 2 the body runs once, and result holds what the last pass gave. The copy
    // protects rest from being sorted or emptied, though its Rule objects are still shared.
    for (std::int32_t tries = _tryFindRulesWithinSetCount; --tries > 0;) {
        RuleList restCopy = rest;
        result = getSensibleRuleSet(ruleCount, newSet, restCopy, narrowed, orders);
    }
    return result;
}

std::optional<RuleList> MarcherGenerator::getLastTwoRules(const RuleList& ruleSet,
                                                          RuleList& remaining,
                                                          const OrderSet& remainingOrders,
                                                          const OrderSet& orders) {
    // The null entry only reserves the last place; it is overwritten with first before the set is
    // counted.
    RuleList trialSet = withRule(ruleSet, nullptr);
    while (!remaining.empty()) {
        // The loop condition guarantees an element to dereference. Since first leaves the list for
        // good, the loop ends, and no pair is tried twice in swapped order.
        const std::shared_ptr<Rule> first = *ArrayUtils::removeRandomElement(remaining, random());
        if (sharesSubjectOrObject(ruleSet, *first)) {
            continue;
        }
        trialSet.back() = first;
        // Stopping at 2 is enough, because the loop below asks only whether exactly one order is
        // left.
        updateNumMatchingSolutions(trialSet, remainingOrders, remaining, 2);
        for (const auto& second : remaining) {
            if (second->matchingSolutions != 1 || sharesSubjectOrObject(trialSet, *second)) {
                continue;
            }
            RuleList candidate = withRule(trialSet, second);
            // Counts over the full orders: remainingOrders already lacks those the earlier clues
            // ruled out, so leaving one of these clues out there would not bring any back.
            if (getMatchResults(candidate, 2, orders)) {
                return candidate;
            }
        }
    }
    return std::nullopt;
}

void MarcherGenerator::roughSortInPlaceBySolutions(RuleList& rules) {
    // Writing i + 1 < size, not i < size - 1, keeps an empty list from wrapping around. One pass
    // moves the greatest count to the end but need not sort the rest: 3, 2, 1 becomes 2, 1, 3.
    for (std::size_t i = 0; i + 1 < rules.size(); ++i) {
        if (rules[i]->matchingSolutions > rules[i + 1]->matchingSolutions) {
            std::swap(rules[i], rules[i + 1]);
        }
    }
}

} // namespace game::logic
