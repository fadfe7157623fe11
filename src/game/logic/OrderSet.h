#pragma once

#include "game/logic/Element.h"
#include "game/logic/OrderBits.h"
#include "game/logic/Rule.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace game::logic {

/// Orders of one band, in order-id sequence: every order, or those that are
/// left after some clues. Copies are cheap and share the band.
///
/// Counting is fast by default: each clue's orders are found once as bits and
/// combined. Plain counting tests every order with Rule::isFollowed, exactly
/// as the counts are defined; both give the same numbers.
class OrderSet {
public:
    enum class Counting { Fast, Plain };

    /// Every order of the band, which the set keeps; at most 12 marchers.
    static OrderSet everyOrder(std::vector<Element> band, Counting counting = Counting::Fast);

    const std::vector<Element>& band() const { return _band->elements; }
    Counting counting() const { return _band->counting; }
    std::size_t size() const { return _members.count(); }

    /// The orders in the set, in order-id sequence.
    std::vector<Order> orders() const;

    /// The number of orders that satisfy every clue but the one at `exclude`,
    /// counting until `stopAfter` is reached.
    std::int32_t countMatching(const RuleList& rules, std::int64_t exclude,
                               std::int32_t stopAfter) const;
    /// For each clue, the count of orders that satisfy the rules and that clue.
    std::vector<std::int32_t> countMatchingEach(const RuleList& rules, const RuleList& clues,
                                                std::int32_t stopAfter) const;
    /// The orders that satisfy every rule.
    OrderSet filtered(const RuleList& rules) const;
    /// The first order that satisfies every rule.
    std::optional<Order> firstMatching(const RuleList& rules) const;

private:
    /// Everything that decides which orders satisfy a rule.
    using RuleFields = std::array<std::int32_t, 8>;
    struct RuleFieldsHash {
        std::size_t operator()(const RuleFields& fields) const noexcept;
    };

    struct Band {
        std::vector<Element> elements;
        Order marchers;
        Counting counting;
        /// Each clue's orders, by the clue's fields; built as clues are counted.
        std::unordered_map<RuleFields, OrderBits, RuleFieldsHash> matchCache;
    };

    OrderSet(std::shared_ptr<Band> band, OrderBits members)
        : _band(std::move(band)), _members(std::move(members)) {}

    Order orderAt(std::size_t id) const;
    /// The orders of the whole band that satisfy the rule.
    const OrderBits& matchingOrders(const Rule& rule) const;
    OrderBits computeMatchingOrders(const Rule& rule) const;
    /// The members that satisfy every rule but the one at `exclude`.
    OrderBits membersMatching(const RuleList& rules, std::int64_t exclude) const;

    std::shared_ptr<Band> _band;
    OrderBits _members;
};

} // namespace game::logic
