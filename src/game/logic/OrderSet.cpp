/*
 * Keeps a band's orders as one bit per order id and answers how many, or which, satisfy a list of
 * clues. Fast counting ANDs the members with one bit row per clue; a row is computed once and kept
 * in the band's cache. Plain counting rebuilds the member orders and asks the rules directly. Sets
 * made by filtering share the band and its cache, and their bits stay indexed by the ids of the
 * whole band, not by place in the smaller set.
 */
#include "game/logic/OrderSet.h"

#include "game/logic/ArrayUtils.h"
#include "game/logic/PositionTables.h"
#include "game/logic/RuleMatcher.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace game::logic {

namespace {

/// What a count that stops once it reaches `stopAfter` gives for `count` matches.
std::int32_t stoppedCount(std::size_t count, std::int32_t stopAfter) {
    // At least 1, because the plain loops test the limit after adding a match: with stopAfter 0
    // and 5 matches they break at 1, so this gives 1 as well.
    const auto stop = static_cast<std::size_t>(std::max(stopAfter, 1));
    return static_cast<std::int32_t>(std::min(count, stop));
}

// The cache key must hold every field that Rule::isFollowed depends on, including the unique
// flags, as they choose the branch. matchingSolutions is left out because it does not affect the
// result.
std::array<std::int32_t, 8> fieldsOf(const Rule& rule) {
    return {rule.ruleType, rule.inverted, rule.propA,     rule.propB,
            rule.valA,     rule.valB,     rule.isUniqueA, rule.isUniqueB};
}

} // namespace

std::size_t OrderSet::RuleFieldsHash::operator()(const RuleFields& fields) const noexcept {
    std::uint64_t hash = 14695981039346656037ULL; // FNV-1a
    for (std::int32_t field : fields) {
        // The cast keeps -1 to 32 set bits instead of extending its sign over the upper half. A
        // collision costs time only, since the map still compares all eight fields.
        hash = (hash ^ static_cast<std::uint32_t>(field)) * 1099511628211ULL;
    }
    return static_cast<std::size_t>(hash);
}

OrderSet OrderSet::everyOrder(std::vector<Element> band, Counting counting) {
    // 12! is the most orders that a 32-bit count holds.
    if (band.size() > 12) {
        throw std::length_error(std::string("a band of ") + std::to_string(band.size()) +
                                " has too many orders to list");
    }
    auto shared = std::make_shared<Band>();
    shared->elements = std::move(band);
    // Taken after the move, since an Order holds pointers to elements and these must point into
    // the band that is kept.
    shared->marchers = orderOf(shared->elements);
    // Beyond the tables' size the orders are counted one by one.
    const auto n = static_cast<std::int32_t>(shared->marchers.size());
    shared->counting = n > PositionTables::MAX_BAND_SIZE ? Counting::Plain : counting;
    const auto orderCount =
        static_cast<std::size_t>(ArrayUtils::getNumberOfPossibleOrdersFromLength(n));
    return OrderSet(std::move(shared), OrderBits(orderCount, true));
}

Order OrderSet::orderAt(std::size_t id) const {
    return ArrayUtils::getElementsInOrder(_band->marchers, static_cast<std::int32_t>(id));
}

std::vector<Order> OrderSet::orders() const {
    std::vector<Order> result;
    for (std::uint32_t id : _members.ids()) {
        result.push_back(orderAt(id));
    }
    return result;
}

const OrderBits& OrderSet::matchingOrders(const Rule& rule) const {
    const auto key = fieldsOf(rule);
    auto found = _band->matchCache.find(key);
    if (found == _band->matchCache.end()) {
        // The reference returned stays valid when later clues grow the map, because unordered_map
        // does not move its elements on a rehash.
        found = _band->matchCache.emplace(key, computeMatchingOrders(rule)).first;
    }
    return found->second;
}

OrderBits OrderSet::computeMatchingOrders(const Rule& rule) const {
    const auto n = static_cast<std::int32_t>(_band->marchers.size());
    // Only fast counting gets here, so n is within the tables' size and forBandSize does not
    // throw.
    const RuleMatcher matcher(_band->marchers, PositionTables::forBandSize(n));
    if (auto bits = matcher.matchingOrders(rule)) {
        return *std::move(bits);
    }
    OrderBits bits(_members.size());
    // A rule the matcher gives no bits for is tested order by order, once per band, as the result
    // is cached.
    for (std::size_t id = 0; id < bits.size(); ++id) {
        if (rule.isFollowed(orderAt(id))) {
            bits.set(id);
        }
    }
    return bits;
}

OrderBits OrderSet::membersMatching(const RuleList& rules, std::int64_t exclude) const {
    OrderBits bits = _members;
    for (std::size_t i = 0; i < rules.size(); ++i) {
        // An exclude of -1 equals no index, so every rule is applied.
        if (static_cast<std::int64_t>(i) != exclude) {
            bits &= matchingOrders(*rules[i]).words();
        }
    }
    return bits;
}

std::int32_t OrderSet::countMatching(const RuleList& rules, std::int64_t exclude,
                                     std::int32_t stopAfter) const {
    if (counting() == Counting::Fast) {
        return stoppedCount(membersMatching(rules, exclude).count(), stopAfter);
    }
    std::int32_t count = 0;
    for (const Order& order : orders()) {
        if (Rule::isRuleSetFollowedWithExclude(rules, order, exclude) && ++count >= stopAfter) {
            break;
        }
    }
    return count;
}

std::vector<std::int32_t> OrderSet::countMatchingEach(const RuleList& rules, const RuleList& clues,
                                                      std::int32_t stopAfter) const {
    std::vector<std::int32_t> counts;
    counts.reserve(clues.size());
    if (counting() == Counting::Plain) {
        const std::vector<Order> members = orders();
        RuleList withClue = rules;
        // The slot for the clue goes last because isRuleSetFollowed tests from the back, so the
        // clue is tried before the shared rules.
        withClue.emplace_back();
        for (const auto& clue : clues) {
            withClue.back() = clue;
            std::int32_t count = 0;
            for (const Order& order : members) {
                if (Rule::isRuleSetFollowed(withClue, order) && ++count >= stopAfter) {
                    break;
                }
            }
            counts.push_back(count);
        }
        return counts;
    }
    const OrderBits base = membersMatching(rules, -1);
    // Few orders left: looking up each one beats going through every word.
    const std::vector<std::uint32_t> ids =
        base.count() < base.words().size() ? base.ids() : std::vector<std::uint32_t>{};
    for (const auto& clue : clues) {
        const OrderBits& bits = matchingOrders(*clue);
        std::size_t count = 0;
        // An empty list means either many orders or none; for none, countCommon gives 0.
        if (ids.empty()) {
            count = base.countCommon(bits.words());
        } else {
            for (std::uint32_t id : ids) {
                count += bits.test(id) ? 1 : 0;
            }
        }
        counts.push_back(stoppedCount(count, stopAfter));
    }
    return counts;
}

OrderSet OrderSet::filtered(const RuleList& rules) const {
    if (counting() == Counting::Fast) {
        return OrderSet(_band, membersMatching(rules, -1));
    }
    OrderBits kept(_members.size());
    for (std::uint32_t id : _members.ids()) {
        if (Rule::isRuleSetFollowed(rules, orderAt(id))) {
            kept.set(id);
        }
    }
    return OrderSet(_band, std::move(kept));
}

std::optional<Order> OrderSet::firstMatching(const RuleList& rules) const {
    if (counting() == Counting::Fast) {
        const std::size_t id = membersMatching(rules, -1).first();
        return id == OrderBits::npos ? std::nullopt : std::optional<Order>(orderAt(id));
    }
    for (std::uint32_t id : _members.ids()) {
        Order order = orderAt(id);
        if (Rule::isRuleSetFollowed(rules, order)) {
            return order;
        }
    }
    return std::nullopt;
}

} // namespace game::logic
