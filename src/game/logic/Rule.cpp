/*
 * Decides whether an order of marchers satisfies a clue about an A and a B, and stores, reads and
 * prints clues. isFollowed picks the test by clue type; the tests then split on isUniqueA and,
 * where B matters, isUniqueB, because the search for a single marcher can stop at the first hit
 * while a group needs a look at its other members. The tests change neither the rule nor the
 * order. What writeToBytes writes is read back in the same field sequence by readFromBytes, which
 * checks it before changing the rule.
 */
#include "game/logic/Rule.h"

#include "game/logic/ByteReader.h"
#include "game/logic/ByteWriter.h"
#include "game/logic/MarcherGenerator.h"
#include "game/logic/RecordError.h"

#include <algorithm>

namespace game::logic {

namespace {

// Means not found. It is the largest size_t, so it compares as lying to the right of every real
// position.
constexpr std::size_t npos = static_cast<std::size_t>(-1);

template <class Test> std::size_t findFirst(OrderView order, Test test) {
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (test(*order[i])) {
            return i;
        }
    }
    return npos;
}

template <class Test> std::size_t findLast(OrderView order, Test test) {
    for (std::size_t i = order.size(); i-- > 0;) {
        if (test(*order[i])) {
            return i;
        }
    }
    return npos;
}

/// Where the As and Bs of an order stand at the ends of their groups.
struct Extremes {
    std::size_t firstA = npos, lastA = npos, firstB = npos, lastB = npos;
    bool bothPresent() const { return firstA != npos && firstB != npos; }
};

} // namespace

bool Rule::hasANeighbour(OrderView order, std::size_t i) const {
    return (i > 0 && isA(*order[i - 1])) || (i + 1 < order.size() && isA(*order[i + 1]));
}

bool Rule::hasBNeighbour(OrderView order, std::size_t i) const {
    return (i > 0 && isB(*order[i - 1])) || (i + 1 < order.size() && isB(*order[i + 1]));
}

bool Rule::isFollowed(OrderView order) const {
    switch (ruleType) {
    case A_NEXT_TO_B:
        // The inverted forms of these first two types have tests of their own and are not plain
        // negations: with a unique A in B A B, neither somewhere-right nor somewhere-left holds.
        // The types below do negate, so their inverted clue holds whenever the upright test fails.
        return inverted ? aNotNextToB(order) : aNextToB(order);
    case A_SOMEWHERE_TO_THE_RIGHT_OF_B:
        return inverted ? aSomewhereToTheLeftOfB(order) : aSomewhereToTheRightOfB(order);
    case A_DIRECTLY_TO_THE_RIGHT_OF_B:
        return aDirectlyToTheRightOfB(order) != inverted;
    case A_DIRECTLY_TO_THE_LEFT_OF_B:
        return aDirectlyToTheLeftOfB(order) != inverted;
    case A_ON_FAR_RIGHT:
        return aOnFarRight(order) != inverted;
    case A_ON_FAR_LEFT:
        return aOnFarLeft(order) != inverted;
    default:
        // NONE and unknown types hold for no order, inverted or not.
        return false;
    }
}

bool Rule::aNextToB(OrderView order) const {
    if (isUniqueA) {
        const std::size_t i = findFirst(order, [this](const Element& e) { return isA(e); });
        if (i == npos) {
            return false;
        }
        if (isUniqueB) {
            return hasBNeighbour(order, i);
        }
        // With B held by two marchers the clue says that A stands between them.
        return i > 0 && i + 1 < order.size() && isB(*order[i - 1]) && isB(*order[i + 1]);
    }
    if (isUniqueB) {
        const std::size_t i = findFirst(order, [this](const Element& e) { return isB(e); });
        // One A beside the single B is enough here: A B x A passes, though the second A has no B
        // beside it.
        return i != npos && hasANeighbour(order, i);
    }
    bool anyA = false;
    bool anyB = false;
    for (std::size_t i = 0; i < order.size(); ++i) {
        // Both checks run for each marcher, so one that matches both A and B must meet both
        // conditions. A B B A passes; A B x A fails at the last A.
        if (isB(*order[i])) {
            anyB = true;
            if (!hasANeighbour(order, i)) {
                return false;
            }
        }
        if (isA(*order[i])) {
            anyA = true;
            if (!hasBNeighbour(order, i)) {
                return false;
            }
        }
    }
    return anyA && anyB;
}

bool Rule::aNotNextToB(OrderView order) const {
    if (isUniqueA) {
        const std::size_t i = findFirst(order, [this](const Element& e) { return isA(e); });
        return i != npos && !hasBNeighbour(order, i);
    }
    if (isUniqueB) {
        const std::size_t i = findFirst(order, [this](const Element& e) { return isB(e); });
        return i != npos && !hasANeighbour(order, i);
    }
    bool anyA = false;
    bool anyB = false;
    for (std::size_t i = 0; i < order.size(); ++i) {
        anyB = anyB || isB(*order[i]);
        if (isA(*order[i])) {
            anyA = true;
            // Checking the As covers the Bs too, since being neighbours is mutual; anyB is kept
            // only to refuse an order without a B.
            if (hasBNeighbour(order, i)) {
                return false;
            }
        }
    }
    return anyA && anyB;
}

namespace {

/// Walks the order from one end: a B ends the walk false, then an A ends it true.
template <class IsA, class IsB>
bool walkUntilAOrB(OrderView order, bool fromRight, IsA isA, IsB isB) {
    const std::size_t n = order.size();
    for (std::size_t step = 0; step < n; ++step) {
        const Element& marcher = *order[fromRight ? n - 1 - step : step];
        if (isB(marcher)) {
            return false;
        }
        if (isA(marcher)) {
            return true;
        }
    }
    return false;
}

template <class IsA, class IsB> Extremes findExtremes(OrderView order, IsA isA, IsB isB) {
    return {findFirst(order, isA), findLast(order, isA), findFirst(order, isB),
            findLast(order, isB)};
}

} // namespace

/// Type 2 and its inverted form; `aOnRight` says on which side of B A stands.
bool Rule::somewhere(OrderView order, bool aOnRight) const {
    const auto a = [this](const Element& e) {
        return isA(e);
    };
    const auto b = [this](const Element& e) {
        return isB(e);
    };
    if (isUniqueA) {
        // With aOnRight the walk starts at the right and must meet A before any B, which puts A to
        // the right of them all: B B A holds, B A B does not.
        return walkUntilAOrB(order, aOnRight, a, b);
    }
    if (isUniqueB) {
        // The same walk with the roles exchanged and from the opposite end: for aOnRight, B must
        // come before every A from the left.
        return walkUntilAOrB(order, !aOnRight, b, a);
    }
    // Every B has an A on that side of it and every A a B on the other side.
    const Extremes at = findExtremes(order, a, b);
    // Needed before comparing: with Bs but no A, the A positions are npos and both comparisons for
    // aOnRight would be true.
    if (!at.bothPresent()) {
        return false;
    }
    // For aOnRight, B A B A gives 2 < 3 and 0 < 1 and holds; B A A B fails because lastB 3 is not
    // below lastA 2.
    return aOnRight ? at.lastB < at.lastA && at.firstB < at.firstA
                    : at.firstA < at.firstB && at.lastA < at.lastB;
}

bool Rule::aSomewhereToTheRightOfB(OrderView order) const {
    return somewhere(order, true);
}

bool Rule::aSomewhereToTheLeftOfB(OrderView order) const {
    return somewhere(order, false);
}

/// The paired walk of the directly-left and directly-right tests. It starts at
/// one end and steps towards the other; `step` is -1 (from the right, looking
/// for the B on A's left) or +1 (from the left, looking for the B on A's right).
/// A B met on the way clears the pairing; with `secondAEnds` a second A clears
/// A-found as well. True when an A was found and paired with a B.
bool Rule::directWalk(OrderView order, int step, bool secondAEnds) const {
    const auto n = static_cast<std::ptrdiff_t>(order.size());
    bool aFound = false;
    bool paired = false;
    for (std::ptrdiff_t i = step < 0 ? n - 1 : 0; i >= 0 && i < n; i += step) {
        const Element& marcher = *order[static_cast<std::size_t>(i)];
        // Only a B that was not paired gets here, since the walk skips paired ones. In x B A from
        // the right, A at 2 pairs with B at 1 and x changes nothing, so the result is true; in B B
        // A the B at 0 clears the pairing.
        if (isB(marcher)) {
            paired = false;
            break;
        }
        if (!isA(marcher)) {
            continue;
        }
        // With A B A from the right, A at 2 pairs with B at 1, then A at 0 clears aFound and the
        // result is false.
        if (secondAEnds && aFound) {
            aFound = false;
            break;
        }
        const std::ptrdiff_t neighbour = i + step;
        if (neighbour < 0 || neighbour >= n) {
            break;
        }
        aFound = true;
        if (!isB(*order[static_cast<std::size_t>(neighbour)])) {
            break;
        }
        paired = true;
        i = neighbour; // the loop steps over the paired B
    }
    return aFound && paired;
}

/// General form of the directly-left and directly-right tests: every B has an
/// A at `offset` from it and every A a B at -`offset`.
bool Rule::everyPairedAt(OrderView order, int offset) const {
    const auto n = static_cast<std::ptrdiff_t>(order.size());
    const auto at = [&](std::ptrdiff_t i) -> const Element* {
        return i >= 0 && i < n ? order[static_cast<std::size_t>(i)] : nullptr;
    };
    bool anyA = false;
    bool anyB = false;
    for (std::ptrdiff_t i = 0; i < n; ++i) {
        const Element& marcher = *order[static_cast<std::size_t>(i)];
        if (isB(marcher)) {
            anyB = true;
            const Element* partner = at(i + offset);
            if (partner == nullptr || !isA(*partner)) {
                return false;
            }
        }
        if (isA(marcher)) {
            anyA = true;
            // With offset +1, B A B A passes; in B A A B the A at 2 finds another A at 1 instead
            // of a B, and the test fails.
            const Element* partner = at(i - offset);
            if (partner == nullptr || !isB(*partner)) {
                return false;
            }
        }
    }
    return anyA && anyB;
}

/// The unique-A form with unique B: the first A, from the far left, that has a
/// B at `offset`.
bool Rule::someAHasBAt(OrderView order, int offset) const {
    const auto n = static_cast<std::ptrdiff_t>(order.size());
    for (std::ptrdiff_t i = 0; i < n; ++i) {
        if (!isA(*order[static_cast<std::size_t>(i)])) {
            continue;
        }
        const std::ptrdiff_t neighbour = i + offset;
        if (neighbour < 0 || neighbour >= n) {
            // An A at the end the offset points to has no place for a B, and the search stops
            // there: A B with offset -1 gives false.
            return false;
        }
        if (isB(*order[static_cast<std::size_t>(neighbour)])) {
            return true;
        }
    }
    return false;
}

bool Rule::aDirectlyToTheRightOfB(OrderView order) const {
    if (isUniqueA) {
        // An offset of -1 looks for B on A's left. In everyPairedAt the sign is the other way
        // round, +1, because that offset runs from B to A.
        return isUniqueB ? someAHasBAt(order, -1) : directWalk(order, -1, false);
    }
    if (isUniqueB) {
        return directWalk(order, -1, true);
    }
    return everyPairedAt(order, +1);
}

bool Rule::aDirectlyToTheLeftOfB(OrderView order) const {
    if (isUniqueA) {
        return isUniqueB ? someAHasBAt(order, +1) : directWalk(order, +1, false);
    }
    if (isUniqueB) {
        return directWalk(order, +1, true);
    }
    return everyPairedAt(order, -1);
}

bool Rule::aOnFarRight(OrderView order) const {
    if (order.empty() || !isA(*order.back())) {
        return false;
    }
    // When A is not unique, the first A must also be the last marcher: x x A passes, x A A does
    // not, as an A stands elsewhere too.
    return isUniqueA ||
           findFirst(order, [this](const Element& e) { return isA(e); }) == order.size() - 1;
}

bool Rule::aOnFarLeft(OrderView order) const {
    if (order.empty() || !isA(*order.front())) {
        return false;
    }
    return isUniqueA || findLast(order, [this](const Element& e) { return isA(e); }) == 0;
}

bool Rule::isRuleSetFollowed(const RuleList& rules, OrderView order) {
    // Tests from the last rule to the first and stops at the first failure; countMatchingEach
    // relies on this to try its clue early. An empty list is followed by every order.
    return std::all_of(rules.rbegin(), rules.rend(),
                       [&](const std::shared_ptr<Rule>& rule) { return rule->isFollowed(order); });
}

bool Rule::isRuleSetFollowedWithExclude(const RuleList& rules, OrderView order,
                                        std::int64_t exclude) {
    for (std::size_t i = 0; i < rules.size(); ++i) {
        if (static_cast<std::int64_t>(i) != exclude && !rules[i]->isFollowed(order)) {
            return false;
        }
    }
    return true;
}

RuleList Rule::cloneRuleSet(const RuleList& rules) {
    RuleList clones;
    clones.reserve(rules.size());
    for (const auto& rule : rules) {
        clones.push_back(rule->clone());
    }
    return clones;
}

std::shared_ptr<Rule> Rule::clone() const {
    // Passes on these six fields only; the unique flags and matchingSolutions are left to what the
    // constructor gives them.
    return std::make_shared<Rule>(ruleType, inverted, propA, propB, valA, valB);
}

std::string Rule::toString() const {
    const auto found = std::find(ALL_RULES.begin(), ALL_RULES.end(), ruleType);
    // The number printed is the place in ALL_RULES, not ruleType itself, and -1 for a type that is
    // not listed.
    const long position = found == ALL_RULES.end() ? -1 : found - ALL_RULES.begin();
    return std::string("[Rule: ") + std::to_string(position) + ", " + std::to_string(propA) + ", " +
           std::to_string(propB) + ", " + std::to_string(valA) + ", " + std::to_string(valB) +
           ", " + std::to_string(matchingSolutions) + "]";
}

std::string Rule::prettyPrint() const {
    // Indexed by ruleType, so the entries must stay in the sequence of the type numbers; the range
    // checks below keep other types from indexing it.
    static constexpr std::array<const char*, 7> words = {"none",
                                                         " always next to ",
                                                         " somewhere to the right of ",
                                                         " directly to the right of ",
                                                         " directly to the left of ",
                                                         " on the far right",
                                                         " on the far left"};
    const std::string a = std::to_string(valA) + " " + std::to_string(propA);
    const std::string b = std::to_string(valB) + " " + std::to_string(propB);
    const std::string negation = inverted ? " not " : "";
    if (ruleType >= A_NEXT_TO_B && ruleType <= A_DIRECTLY_TO_THE_LEFT_OF_B) {
        return a + negation + words[static_cast<std::size_t>(ruleType)] + b;
    }
    if (ruleType == A_ON_FAR_RIGHT || ruleType == A_ON_FAR_LEFT) {
        return a + negation + words[static_cast<std::size_t>(ruleType)];
    }
    return ruleType == NONE ? "none" : "broken";
}

// readFromBytes reads in this sequence, so both must change together. The unique flags and
// matchingSolutions are not written.
void Rule::writeToBytes(ByteWriter& bytes) const {
    bytes.writeByte(ruleType);
    bytes.writeBoolean(inverted);
    bytes.writeByte(propA);
    bytes.writeByte(propB);
    bytes.writeByte(valA);
    bytes.writeByte(valB);
}

namespace {

void check(bool valid, std::size_t at, const char* field, std::int32_t value) {
    if (!valid) {
        throw RecordError(std::string("clue record at byte ") + std::to_string(at) + ": " + field +
                          " " + std::to_string(value) + " is outside the numbering");
    }
}

bool isPropertyOrNone(std::int32_t property) {
    return property >= -1 && property < MarcherGenerator::PROPERTY_COUNT;
}

bool isValueOrNone(std::int32_t value) {
    return value == -1 ||
           (value >= MarcherGenerator::FIRST_VALUE && value <= MarcherGenerator::LAST_VALUE);
}

} // namespace

void Rule::readFromBytes(ByteReader& bytes) {
    const std::size_t at = bytes.position();
    const std::int32_t type = bytes.readByte();
    const bool isInverted = bytes.readBoolean();
    const std::int32_t a = bytes.readByte();
    const std::int32_t b = bytes.readByte();
    const std::int32_t va = bytes.readByte();
    const std::int32_t vb = bytes.readByte();
    // Everything is read and checked before the first assignment, so a record that throws leaves
    // the rule as it was.
    check(type >= NONE && type <= A_ON_FAR_LEFT, at, "clue type", type);
    check(isPropertyOrNone(a), at, "property of A", a);
    check(isPropertyOrNone(b), at, "property of B", b);
    check(isValueOrNone(va), at, "value of A", va);
    check(isValueOrNone(vb), at, "value of B", vb);
    ruleType = type;
    inverted = isInverted;
    propA = a;
    propB = b;
    valA = va;
    valB = vb;
}

RuleList shareRules(const std::vector<Rule>& rules) {
    RuleList shared;
    shared.reserve(rules.size());
    for (const Rule& rule : rules) {
        // Copies the whole rule, unlike clone, so the unique flags and matchingSolutions come
        // along, and the result does not depend on the input vector.
        shared.push_back(std::make_shared<Rule>(rule));
    }
    return shared;
}

} // namespace game::logic
