#pragma once

#include "game/logic/Element.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace game::logic {

class ByteReader;
class ByteWriter;
class Rule;

/// A list of clues whose clue objects are shared by every copy of the list, so
/// that a count written through one copy is seen through all of them.
using RuleList = std::vector<std::shared_ptr<Rule>>;

/// One clue: "A <relation> B" or "A on the far left/right", possibly inverted.
///
/// A is every marcher whose value at `propA` is `valA`, B every marcher whose
/// value at `propB` is `valB`. The uniqueness flags promise that one marcher
/// holds the value and pick the shorter test path.
class Rule {
public:
    static constexpr std::int32_t NONE = 0;
    static constexpr std::int32_t A_NEXT_TO_B = 1;
    static constexpr std::int32_t A_SOMEWHERE_TO_THE_RIGHT_OF_B = 2;
    static constexpr std::int32_t A_DIRECTLY_TO_THE_RIGHT_OF_B = 3;
    static constexpr std::int32_t A_DIRECTLY_TO_THE_LEFT_OF_B = 4;
    static constexpr std::int32_t A_ON_FAR_RIGHT = 5;
    static constexpr std::int32_t A_ON_FAR_LEFT = 6;
    static constexpr std::array<std::int32_t, 6> ALL_RULES = {1, 2, 3, 4, 5, 6};

    explicit Rule(std::int32_t ruleType = NONE, bool inverted = false, std::int32_t propA = -1,
                  std::int32_t propB = -1, std::int32_t valA = -1, std::int32_t valB = -1,
                  bool isUniqueA = false, bool isUniqueB = false)
        : valB(valB), valA(valA), ruleType(ruleType), propB(propB), propA(propA),
          isUniqueB(isUniqueB), isUniqueA(isUniqueA), inverted(inverted) {}

    std::int32_t valB = -1;
    std::int32_t valA = -1;
    std::int32_t ruleType = NONE;
    std::int32_t propB = -1;
    std::int32_t propA = -1;
    /// Never set; kept because the saved object form has the member.
    std::shared_ptr<Rule> next;
    /// Scratch count of the generator: orders admitted with this clue added.
    std::int32_t matchingSolutions = 0;
    bool isUniqueB = false;
    bool isUniqueA = false;
    bool inverted = false;

    /// Whether the order satisfies the clue.
    bool isFollowed(OrderView order) const;

    // The tests behind isFollowed; they ignore `ruleType` and `inverted`.
    bool aNextToB(OrderView order) const;
    bool aNotNextToB(OrderView order) const;
    bool aSomewhereToTheRightOfB(OrderView order) const;
    bool aSomewhereToTheLeftOfB(OrderView order) const;
    bool aDirectlyToTheRightOfB(OrderView order) const;
    bool aDirectlyToTheLeftOfB(OrderView order) const;
    bool aOnFarRight(OrderView order) const;
    bool aOnFarLeft(OrderView order) const;

    /// Every rule followed, tried from the last to the first.
    static bool isRuleSetFollowed(const RuleList& rules, OrderView order);
    /// Every rule but the one at `exclude` followed, tried from the first.
    static bool isRuleSetFollowedWithExclude(const RuleList& rules, OrderView order,
                                             std::int64_t exclude);
    static RuleList cloneRuleSet(const RuleList& rules);

    /// The same clue with the uniqueness flags, count and link at their defaults.
    std::shared_ptr<Rule> clone() const;

    std::string toString() const;
    /// A debug text such as "6 0 not  always next to 17 1".
    std::string prettyPrint() const;

    /// The 6-byte clue record: type, inverted, propA, propB, valA, valB.
    void writeToBytes(ByteWriter& bytes) const;
    /// Takes the six stored fields of a record; rejects a type, property or
    /// value outside the numbering.
    void readFromBytes(ByteReader& bytes);

    bool isA(const Element& element) const { return element.holds(propA, valA); }
    bool isB(const Element& element) const { return element.holds(propB, valB); }

private:
    bool hasANeighbour(OrderView order, std::size_t i) const;
    bool hasBNeighbour(OrderView order, std::size_t i) const;
    bool somewhere(OrderView order, bool aOnRight) const;
    bool directWalk(OrderView order, int step, bool secondAEnds) const;
    bool everyPairedAt(OrderView order, int offset) const;
    bool someAHasBAt(OrderView order, int offset) const;
};

/// Shared copies of the rules, for the operations that take a RuleList.
RuleList shareRules(const std::vector<Rule>& rules);

} // namespace game::logic
