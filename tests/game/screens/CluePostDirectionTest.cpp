// The clue posts' words against the band as drawn. The clue logic calls
// position 0 "the far left", but the band draws position 0 at the largest x,
// which is the right of the screen; so the location frames must name the side
// the player sees, not the logic's. Checked with the real game on the host:
// the solved band's drawn positions, the frame the feed picks for each clue,
// and that frame's words in the committed scene.
#include "game/screens/GameplayFixture.h"

#include <algorithm>
#include <map>
#include <pugixml.hpp>
#include <string>
#include <vector>

using game::logic::Element;
using game::logic::Rule;
using screentest::GameplayFixture;

namespace {

enum class Side { Left, Right };

const char* sideWord(Side side) {
    return side == Side::Left ? "left" : "right";
}

/// The words of location frame f ("where<f>" in the gameplay scene), with the
/// line breaks as spaces.
std::map<int, std::string> locationWords() {
    pugi::xml_document scene;
    const std::string file = std::string(MB_SOURCE_DIR) + "/art/gameplayScreen/gameplayScreen.xml";
    EXPECT_TRUE(scene.load_file(file.c_str())) << file;
    std::map<int, std::string> words;
    for (int f = 1; f <= 16; ++f) {
        const std::string id = "where" + std::to_string(f);
        std::string text = scene
                               .find_node([&](pugi::xml_node node) {
                                   return std::string_view(node.name()) == "text" &&
                                          node.attribute("id").value() == id;
                               })
                               .attribute("text")
                               .value();
        std::replace(text.begin(), text.end(), '|', ' ');
        words[f] = text;
    }
    return words;
}

/// The one side the words name, or fails.
Side namedSide(const std::string& words) {
    const bool left = words.find("left") != std::string::npos;
    const bool right = words.find("right") != std::string::npos;
    EXPECT_NE(left, right) << "\"" << words << "\" names no single side";
    return left ? Side::Left : Side::Right;
}

class CluePostDirectionTest : public GameplayFixture {
protected:
    /// The drawn x of the marcher holding solution element i.
    double drawnX(std::size_t i) {
        const auto position =
            band().player().getOverridePosition("marcher" + std::to_string(i + 1));
        EXPECT_NE(position, nullptr) << "marcher" << i + 1;
        return position ? position->x : 0;
    }
};

TEST_F(CluePostDirectionTest, TheLogicsRightIsTheScreensLeft) {
    start();
    playToGamePage();
    solve();
    ASSERT_TRUE(isSolved());
    wait(1000); // the marchers ease into their slots
    const auto& solution = game::PuzzlePicker::results()->elementSet;
    ASSERT_GE(solution.size(), 3u);
    // Each higher position (further "right" to the logic) stands at a smaller x.
    for (std::size_t i = 1; i < solution.size(); ++i) {
        EXPECT_LT(drawnX(i), drawnX(i - 1)) << "position " << i;
    }
}

TEST_F(CluePostDirectionTest, EachLocationFrameNamesTheSideThePlayerSees) {
    start();
    playToGamePage();
    solve();
    ASSERT_TRUE(isSolved());
    wait(1000);
    const auto solution = game::PuzzlePicker::results()->elementSet;
    const std::size_t last = solution.size() - 1;
    std::vector<const Element*> order;
    for (const Element& e : solution) {
        order.push_back(&e);
    }
    const auto animal = [&](std::size_t i) {
        return solution[i].properties[0];
    };

    struct Case {
        std::int32_t type;
        bool inverted;
        std::size_t a, b; // solution positions of A and B (B unused for far clues)
        std::int32_t frame;
    };
    // Every case is kept by the solution, so A stands where the words say.
    const Case cases[] = {
        {Rule::A_SOMEWHERE_TO_THE_RIGHT_OF_B, false, last, 0, 1},
        {Rule::A_SOMEWHERE_TO_THE_RIGHT_OF_B, true, 0, last, 5},
        {Rule::A_DIRECTLY_TO_THE_RIGHT_OF_B, false, 1, 0, 9},
        {Rule::A_DIRECTLY_TO_THE_LEFT_OF_B, false, 0, 1, 10},
        {Rule::A_ON_FAR_LEFT, false, 0, 0, 15},
        {Rule::A_ON_FAR_RIGHT, false, last, 0, 16},
    };
    std::vector<Rule> rules;
    for (const Case& c : cases) {
        const bool far = c.type == Rule::A_ON_FAR_LEFT || c.type == Rule::A_ON_FAR_RIGHT;
        rules.emplace_back(c.type, c.inverted, 0, far ? -1 : 0, animal(c.a), far ? -1 : animal(c.b),
                           true, !far);
    }
    feed().setPosts(std::make_shared<game::logic::GeneratorResults>(rules, solution));

    const auto words = locationWords();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(rules[i].prettyPrint());
        ASSERT_TRUE(rules[i].isFollowed(order));
        feed().setPostsPos(static_cast<std::int32_t>(i));
        ASSERT_EQ(page().getCurrentFrame("posts.post1.location"), c.frame);
        // Far clues: A against the whole row; the others: A against B.
        const double otherX = c.type == Rule::A_ON_FAR_LEFT    ? drawnX(last)
                              : c.type == Rule::A_ON_FAR_RIGHT ? drawnX(0)
                                                               : drawnX(c.b);
        const Side seen = drawnX(c.a) < otherX ? Side::Left : Side::Right;
        const std::string& said = words.at(c.frame);
        EXPECT_EQ(namedSide(said), seen)
            << "frame " << c.frame << " says \"" << said << "\" but A stands on the "
            << sideWord(seen) << " of the screen";
    }
}

TEST_F(CluePostDirectionTest, PluralAndSpareFramesNameTheSideOfTheirBaseFrame) {
    const auto words = locationWords();
    // 2-4 are the plural (and spare) forms of 1, 6-8 of 5.
    for (const auto& [base, variants] :
         std::map<int, std::vector<int>>{{1, {2, 3, 4}}, {5, {6, 7, 8}}}) {
        for (const int f : variants) {
            EXPECT_EQ(namedSide(words.at(f)), namedSide(words.at(base))) << "frame " << f;
        }
    }
    EXPECT_NE(namedSide(words.at(1)), namedSide(words.at(5)));
    EXPECT_NE(namedSide(words.at(9)), namedSide(words.at(10)));
    EXPECT_NE(namedSide(words.at(15)), namedSide(words.at(16)));
}

} // namespace
