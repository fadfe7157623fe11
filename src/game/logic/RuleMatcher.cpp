/*
 * Works out which orders of a band satisfy one clue by combining rows of the position tables
 * instead of testing orders. matchingOrders collects the marchers that are A and those that are B,
 * then hands the clue to uniqueA or general, which join the rows with unions and intersections. An
 * empty optional means the caller has to test the orders itself, while an empty bit set is a real
 * answer: no order fits. Band and tables are kept by reference and must outlive the matcher.
 */
#include "game/logic/RuleMatcher.h"

#include <algorithm>

namespace game::logic {

namespace {

OrderBits inverted(OrderBits bits, bool invert) {
    return invert ? bits.invert() : bits;
}

} // namespace

RuleMatcher::RuleMatcher(const Order& band, const PositionTables& tables)
    : _band(band), _tables(tables) {}

std::optional<OrderBits> RuleMatcher::matchingOrders(const Rule& rule) const {
    // A type outside 1 to 6 is answered with the empty set, inverted or not, so the caller does
    // not fall back to testing.
    if (rule.ruleType < Rule::A_NEXT_TO_B || rule.ruleType > Rule::A_ON_FAR_LEFT) {
        return none();
    }
    std::vector<std::size_t> as;
    std::vector<std::size_t> bs;
    for (std::size_t m = 0; m < _band.size(); ++m) {
        if (rule.isA(*_band[m])) {
            as.push_back(m);
        }
        if (rule.isB(*_band[m])) {
            bs.push_back(m);
        }
    }
    if (rule.isUniqueA) {
        // The walks of the unique-A path stop at the first A or B they meet;
        // their answer is a plain relation only when A is one marcher that is no B.
        if (as.size() != 1) {
            return std::nullopt;
        }
        return uniqueA(rule, as.front(), bs);
    }
    if (rule.isUniqueB) {
        return std::nullopt;
    }
    return general(rule, as, bs);
}

std::optional<OrderBits> RuleMatcher::uniqueA(const Rule& rule, std::size_t a,
                                              const std::vector<std::size_t>& bs) const {
    // The end clues never read B, so they are answered before the check that A is no B.
    if (rule.ruleType == Rule::A_ON_FAR_LEFT || rule.ruleType == Rule::A_ON_FAR_RIGHT) {
        return farEnd(rule, a);
    }
    if (std::find(bs.begin(), bs.end(), a) != bs.end()) {
        return std::nullopt;
    }
    // A B value of several holders without isUniqueB: next to means between two
    // of them, and directly left or right means next to the only one.
    const bool oneB = rule.isUniqueB || bs.size() == 1;
    switch (rule.ruleType) {
    case Rule::A_NEXT_TO_B: {
        if (rule.inverted) {
            return anyRelated(a, bs, &RuleMatcher::nextTo).invert();
        }
        if (rule.isUniqueB) {
            return anyRelated(a, bs, &RuleMatcher::nextTo);
        }
        // Both directions of a pair are tried: Bs 2 and 5 give 2-a-5 and 5-a-2. A lone B forms no
        // pair and leaves the set empty. An order with a B on just one side of A satisfies neither
        // this form nor the inverted one.
        OrderBits between = none();
        for (std::size_t left : bs) {
            for (std::size_t right : bs) {
                if (left != right) {
                    OrderBits pair = all();
                    pair &= _tables.directlyLeft(left, a);
                    pair &= _tables.directlyLeft(a, right);
                    between |= pair.words();
                }
            }
        }
        return between;
    }
    case Rule::A_SOMEWHERE_TO_THE_RIGHT_OF_B: {
        // The walk meets A before any B exactly when every B stands on A's far side.
        OrderBits bits = all();
        // Inverting swaps the side instead of flipping the bits, so an order with Bs on both sides
        // of A fails both forms. Without any B every order stays set.
        for (std::size_t b : bs) {
            bits &= rule.inverted ? _tables.before(a, b) : _tables.before(b, a);
        }
        return bits;
    }
    case Rule::A_DIRECTLY_TO_THE_RIGHT_OF_B:
        return inverted(oneB ? anyRelated(a, bs, &RuleMatcher::aDirectlyRightOfB) : none(),
                        rule.inverted);
    default: // A_DIRECTLY_TO_THE_LEFT_OF_B
        return inverted(oneB ? anyRelated(a, bs, &RuleMatcher::aDirectlyLeftOfB) : none(),
                        rule.inverted);
    }
}

OrderBits RuleMatcher::general(const Rule& rule, const std::vector<std::size_t>& as,
                               const std::vector<std::size_t>& bs) const {
    switch (rule.ruleType) {
    case Rule::A_ON_FAR_LEFT:
    case Rule::A_ON_FAR_RIGHT:
        // No other marcher may be an A, so two As never stand at one end.
        return as.size() == 1 ? farEnd(rule, as.front()) : inverted(none(), rule.inverted);
    case Rule::A_NEXT_TO_B:
        if (!rule.inverted) {
            return everyOneRelated(as, bs, &RuleMatcher::nextTo);
        } else {
            // Without this return an empty list on either side would leave every order set.
            if (as.empty() || bs.empty()) {
                return none();
            }
            OrderBits apart = all();
            for (std::size_t a : as) {
                apart.subtract(anyRelated(a, bs, &RuleMatcher::nextTo).words());
            }
            return apart;
        }
    case Rule::A_SOMEWHERE_TO_THE_RIGHT_OF_B:
        // The opposite relation is not the complement: the order A B A fails both forms.
        return everyOneRelated(as, bs,
                               rule.inverted ? &RuleMatcher::aLeftOfB : &RuleMatcher::aRightOfB);
    case Rule::A_DIRECTLY_TO_THE_RIGHT_OF_B:
        // With no A or no B the inner set is empty, so the inverted clue admits every order,
        // unlike inverted next to.
        return inverted(everyOneRelated(as, bs, &RuleMatcher::aDirectlyRightOfB), rule.inverted);
    default: // A_DIRECTLY_TO_THE_LEFT_OF_B
        return inverted(everyOneRelated(as, bs, &RuleMatcher::aDirectlyLeftOfB), rule.inverted);
    }
}

OrderBits RuleMatcher::everyOneRelated(const std::vector<std::size_t>& as,
                                       const std::vector<std::size_t>& bs,
                                       Relation relation) const {
    if (as.empty() || bs.empty()) {
        return none();
    }
    OrderBits bits = all();
    for (std::size_t b : bs) {
        OrderBits someA = none();
        for (std::size_t a : as) {
            someA |= (this->*relation)(a, b);
        }
        bits &= someA.words();
    }
    // The first pass alone would accept B A A for directly right, since the B has its A; this pass
    // drops it because the second A has no B on its left.
    for (std::size_t a : as) {
        bits &= anyRelated(a, bs, relation).words();
    }
    return bits;
}

OrderBits RuleMatcher::anyRelated(std::size_t a, const std::vector<std::size_t>& bs,
                                  Relation relation) const {
    OrderBits bits = none();
    for (std::size_t b : bs) {
        bits |= (this->*relation)(a, b);
    }
    return bits;
}

OrderBits RuleMatcher::farEnd(const Rule& rule, std::size_t a) const {
    const std::size_t end = rule.ruleType == Rule::A_ON_FAR_LEFT ? 0 : _band.size() - 1;
    OrderBits bits = none();
    bits |= _tables.at(a, end);
    return inverted(bits, rule.inverted);
}

} // namespace game::logic
