#include "game/logic/Rule.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace game::logic;

namespace {

/// Marchers written as letters: 'A' is an A, 'B' a B, 'C' both and 'x' neither.
/// Property 0 says A (value 1), property 1 says B (value 1).
std::vector<Element> bandOf(const std::string& letters) {
    std::vector<Element> band;
    for (char letter : letters) {
        const bool a = letter == 'A' || letter == 'C';
        const bool b = letter == 'B' || letter == 'C';
        band.emplace_back(std::vector<std::int32_t>{a ? 1 : 0, b ? 1 : 0});
    }
    return band;
}

enum Path { UNIQUE_A_AND_B, UNIQUE_A, UNIQUE_B, GENERAL };

Rule ruleOn(std::int32_t type, bool inverted, Path path) {
    const bool uniqueA = path == UNIQUE_A_AND_B || path == UNIQUE_A;
    const bool uniqueB = path == UNIQUE_A_AND_B || path == UNIQUE_B;
    return Rule(type, inverted, 0, 1, 1, 1, uniqueA, uniqueB);
}

struct ClueCase {
    std::int32_t type;
    bool inverted;
    Path path;
    const char* order;
    bool followed;
};

constexpr bool T = true;
constexpr bool F = false;
constexpr std::int32_t NEXT = Rule::A_NEXT_TO_B;
constexpr std::int32_t SOMEWHERE = Rule::A_SOMEWHERE_TO_THE_RIGHT_OF_B;
constexpr std::int32_t RIGHT = Rule::A_DIRECTLY_TO_THE_RIGHT_OF_B;
constexpr std::int32_t LEFT = Rule::A_DIRECTLY_TO_THE_LEFT_OF_B;
constexpr std::int32_t FAR_RIGHT = Rule::A_ON_FAR_RIGHT;
constexpr std::int32_t FAR_LEFT = Rule::A_ON_FAR_LEFT;

const ClueCase clueCases[] = {
    // next to
    {NEXT, F, UNIQUE_A_AND_B, "xBAx", T},
    {NEXT, F, UNIQUE_A_AND_B, "AxB", F},
    {NEXT, F, UNIQUE_A, "BAB", T}, // a B value of two holders: A stands between them
    {NEXT, F, UNIQUE_A, "xAB", F},
    {NEXT, F, UNIQUE_A, "AB", F}, // A at an end lacks a neighbour
    {NEXT, F, UNIQUE_B, "xBA", T},
    {NEXT, F, UNIQUE_B, "BxA", F},
    {NEXT, F, GENERAL, "ABA", T},
    {NEXT, F, GENERAL, "ABxA", F},
    {NEXT, F, GENERAL, "xxB", F},
    // not next to
    {NEXT, T, UNIQUE_A, "AxB", T},
    {NEXT, T, UNIQUE_A, "AB", F},
    {NEXT, T, UNIQUE_A, "Axx", T}, // no B at all
    {NEXT, T, UNIQUE_B, "BxA", T},
    {NEXT, T, UNIQUE_B, "BA", F},
    {NEXT, T, GENERAL, "AxB", T},
    {NEXT, T, GENERAL, "Axx", F}, // the general path needs a B
    {NEXT, T, GENERAL, "AxBA", F},
    // somewhere to the right of
    {SOMEWHERE, F, UNIQUE_A, "BxA", T},
    {SOMEWHERE, F, UNIQUE_A, "AB", F},
    {SOMEWHERE, F, UNIQUE_A, "BAB", F},
    {SOMEWHERE, F, UNIQUE_A, "xA", T}, // no B at all
    {SOMEWHERE, F, UNIQUE_A, "Cx", F}, // a marcher that is both ends the walk false
    {SOMEWHERE, F, UNIQUE_B, "BA", T},
    {SOMEWHERE, F, UNIQUE_B, "AB", F},
    {SOMEWHERE, F, GENERAL, "BAA", T},
    {SOMEWHERE, F, GENERAL, "ABA", F},
    {SOMEWHERE, F, GENERAL, "BAB", F},
    {SOMEWHERE, F, GENERAL, "xA", F},
    // somewhere to the left of
    {SOMEWHERE, T, UNIQUE_A, "AxB", T},
    {SOMEWHERE, T, UNIQUE_A, "BA", F},
    {SOMEWHERE, T, UNIQUE_A, "BAB", F},
    {SOMEWHERE, T, UNIQUE_B, "AB", T},
    {SOMEWHERE, T, UNIQUE_B, "BA", F},
    {SOMEWHERE, T, GENERAL, "AAB", T},
    {SOMEWHERE, T, GENERAL, "ABA", F},
    {SOMEWHERE, T, GENERAL, "BAB", F},
    // directly to the right of
    {RIGHT, F, UNIQUE_A_AND_B, "xBA", T},
    {RIGHT, F, UNIQUE_A_AND_B, "BxA", F},
    {RIGHT, F, UNIQUE_A_AND_B, "AB", F}, // A at position 0
    {RIGHT, F, UNIQUE_A, "xBAx", T},
    {RIGHT, F, UNIQUE_A, "BAB", F},
    {RIGHT, F, UNIQUE_A, "BBA", F}, // true only for the only B
    {RIGHT, F, UNIQUE_A, "AB", F},
    {RIGHT, F, UNIQUE_B, "BAx", T},
    {RIGHT, F, UNIQUE_B, "ABA", F}, // true only for the only A
    {RIGHT, F, UNIQUE_B, "BAA", F},
    {RIGHT, F, GENERAL, "BABA", T},
    {RIGHT, F, GENERAL, "BAB", F},
    {RIGHT, F, GENERAL, "xx", F},
    {RIGHT, T, UNIQUE_A_AND_B, "AB", T},
    {RIGHT, T, UNIQUE_A, "AB", T},
    {RIGHT, T, GENERAL, "BA", F},
    {RIGHT, T, GENERAL, "xx", T},
    // directly to the left of
    {LEFT, F, UNIQUE_A_AND_B, "ABx", T},
    {LEFT, F, UNIQUE_A_AND_B, "BA", F}, // A at position n-1
    {LEFT, F, UNIQUE_A, "xABx", T},
    {LEFT, F, UNIQUE_A, "BAB", F},
    {LEFT, F, UNIQUE_A, "ABB", F},
    {LEFT, F, UNIQUE_B, "AB", T},
    {LEFT, F, UNIQUE_B, "ABA", F},
    {LEFT, F, GENERAL, "ABAB", T},
    {LEFT, F, GENERAL, "ABB", F},
    {LEFT, T, UNIQUE_A_AND_B, "BA", T},
    {LEFT, T, UNIQUE_B, "ABA", T},
    {LEFT, T, GENERAL, "AB", F},
    // far ends; B takes no part
    {FAR_RIGHT, F, UNIQUE_A, "xA", T},
    {FAR_RIGHT, F, UNIQUE_A, "Ax", F},
    {FAR_RIGHT, F, UNIQUE_A, "AxA", T}, // the unique path looks at the end only
    {FAR_RIGHT, F, GENERAL, "xxA", T},
    {FAR_RIGHT, F, GENERAL, "AxA", F},
    {FAR_RIGHT, F, GENERAL, "A", T},
    {FAR_RIGHT, T, GENERAL, "A", F},
    {FAR_RIGHT, T, UNIQUE_A, "Ax", T},
    {FAR_LEFT, F, UNIQUE_A, "AxA", T},
    {FAR_LEFT, F, UNIQUE_A, "xA", F},
    {FAR_LEFT, F, GENERAL, "AxA", F},
    {FAR_LEFT, F, GENERAL, "Axx", T},
    {FAR_LEFT, T, UNIQUE_A, "xA", T},
    // no clue, and types outside the list
    {Rule::NONE, F, GENERAL, "AB", F},
    {Rule::NONE, T, GENERAL, "AB", F},
    {7, F, UNIQUE_A, "AB", F},
    {7, T, UNIQUE_A, "AB", F},
    {-1, T, GENERAL, "xx", F},
};

} // namespace

TEST(RuleTest, EveryClueTypePlainAndInvertedOnEachPath) {
    for (const ClueCase& c : clueCases) {
        const auto band = bandOf(c.order);
        EXPECT_EQ(ruleOn(c.type, c.inverted, c.path).isFollowed(orderOf(band)), c.followed)
            << "type " << c.type << (c.inverted ? " inverted" : "") << ", path " << c.path
            << ", order " << c.order;
    }
}

TEST(RuleTest, RuleSetsTestEveryRuleOrAllButTheExcludedOne) {
    const auto band = bandOf("BAx");
    const Order order = orderOf(band);
    const RuleList rules = {std::make_shared<Rule>(ruleOn(RIGHT, F, UNIQUE_A)),
                            std::make_shared<Rule>(ruleOn(FAR_LEFT, F, UNIQUE_A))};
    EXPECT_TRUE(Rule::isRuleSetFollowed({}, order));
    EXPECT_FALSE(Rule::isRuleSetFollowed(rules, order));
    EXPECT_TRUE(Rule::isRuleSetFollowedWithExclude(rules, order, 1));
    EXPECT_FALSE(Rule::isRuleSetFollowedWithExclude(rules, order, 0));
    EXPECT_FALSE(Rule::isRuleSetFollowedWithExclude(rules, order, 5));
}

TEST(RuleTest, CloneKeepsTheClueButNotFlagsOrCount) {
    Rule rule(RIGHT, true, 0, 1, 6, 17, true, true);
    rule.matchingSolutions = 12;
    const auto clone = rule.clone();
    EXPECT_EQ(clone->ruleType, RIGHT);
    EXPECT_TRUE(clone->inverted);
    EXPECT_EQ(clone->valB, 17);
    EXPECT_FALSE(clone->isUniqueA);
    EXPECT_FALSE(clone->isUniqueB);
    EXPECT_EQ(clone->matchingSolutions, 0);
    const RuleList set = Rule::cloneRuleSet({std::make_shared<Rule>(rule)});
    ASSERT_EQ(set.size(), 1u);
    EXPECT_FALSE(set[0]->isUniqueA);
}

TEST(RuleTest, DebugTexts) {
    Rule rule(NEXT, true, 0, 1, 6, 17);
    rule.matchingSolutions = 3;
    EXPECT_EQ(rule.prettyPrint(), "6 0 not  always next to 17 1");
    EXPECT_EQ(rule.toString(), "[Rule: 0, 0, 1, 6, 17, 3]");
    EXPECT_EQ(Rule(FAR_LEFT, false, 0, -1, 12).prettyPrint(), "12 0 on the far left");
    EXPECT_EQ(Rule().prettyPrint(), "none");
    EXPECT_EQ(Rule(9).prettyPrint(), "broken");
    EXPECT_EQ(Rule(9).toString(), "[Rule: -1, -1, -1, -1, -1, 0]");
    EXPECT_EQ(Element({6, 17}).prettyPrint(), "[[Element]: 0=6, 1=17]");
}
