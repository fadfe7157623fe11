#pragma once

#include "game/logic/Element.h"
#include "game/logic/OrderBits.h"
#include "game/logic/PositionTables.h"
#include "game/logic/Rule.h"

#include <optional>

namespace game::logic {

/// Finds every order of a band that satisfies a clue without testing the
/// orders one by one: a clue's answer depends only on where the marchers
/// that are A and B stand, so it is a union or intersection of position rows.
///
/// Gives exactly the answers of Rule::isFollowed. Shapes whose answer
/// depends on more than that (a unique-A path with A held by several marchers
/// or by a B, the unique-B path) are left to the caller.
class RuleMatcher {
public:
    RuleMatcher(const Order& band, const PositionTables& tables);

    /// The orders that satisfy the rule, or none when its shape is left to
    /// the caller.
    std::optional<OrderBits> matchingOrders(const Rule& rule) const;

private:
    using Relation = OrderBits::Row (RuleMatcher::*)(std::size_t a, std::size_t b) const;

    std::optional<OrderBits> uniqueA(const Rule& rule, std::size_t a,
                                     const std::vector<std::size_t>& bs) const;
    OrderBits general(const Rule& rule, const std::vector<std::size_t>& as,
                      const std::vector<std::size_t>& bs) const;
    /// Every B related to some A and every A to some B, by relation(a, b).
    OrderBits everyOneRelated(const std::vector<std::size_t>& as,
                              const std::vector<std::size_t>& bs, Relation relation) const;
    OrderBits anyRelated(std::size_t a, const std::vector<std::size_t>& bs,
                         Relation relation) const;
    OrderBits farEnd(const Rule& rule, std::size_t a) const;

    OrderBits::Row nextTo(std::size_t a, std::size_t b) const { return _tables.nextTo(a, b); }
    OrderBits::Row aRightOfB(std::size_t a, std::size_t b) const { return _tables.before(b, a); }
    OrderBits::Row aLeftOfB(std::size_t a, std::size_t b) const { return _tables.before(a, b); }
    OrderBits::Row aDirectlyRightOfB(std::size_t a, std::size_t b) const {
        return _tables.directlyLeft(b, a);
    }
    OrderBits::Row aDirectlyLeftOfB(std::size_t a, std::size_t b) const {
        return _tables.directlyLeft(a, b);
    }

    OrderBits none() const { return OrderBits(_tables.orderCount()); }
    OrderBits all() const { return OrderBits(_tables.orderCount(), true); }

    const Order& _band;
    const PositionTables& _tables;
};

} // namespace game::logic
