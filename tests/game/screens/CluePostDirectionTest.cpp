// The clue posts' words. A post reads as one sentence made of the art's own
// words: the poster's name, the sign, the location and the subject. Checked
// with the real game on the host: the frames the feed picks for each clue and
// those frames' words in the committed scene.
//
// The clue logic calls position 0 "the far left", but the band draws position 0
// at the largest x, which is the right of the screen; so the location frames
// must name the side the player sees, not the logic's.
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

/// The words of frame `frame` of the scene's clip `clip`: the texts of its
/// key in that frame, in drawing order, with the line breaks as spaces.
std::string sceneWords(const pugi::xml_document& scene, const std::string& clip, int frame) {
    const auto byId = [&](const char* kind, const std::string& id) {
        return scene.find_node([&](pugi::xml_node node) {
            return std::string_view(node.name()) == kind && node.attribute("id").value() == id;
        });
    };
    const pugi::xml_node key = byId("clip", clip).find_node([&](pugi::xml_node node) {
        return std::string_view(node.name()) == "key" && node.attribute("frame").as_int() == frame;
    });
    EXPECT_TRUE(key) << clip << " has no frame " << frame;
    std::string words;
    for (const pugi::xml_node use : key.children("use")) {
        const pugi::xml_node text = byId("text", use.attribute("symbol").value());
        if (text) {
            if (!words.empty()) {
                words += ' ';
            }
            words += text.attribute("text").value();
        }
    }
    std::replace(words.begin(), words.end(), '|', ' ');
    return words;
}

pugi::xml_document gameplayScene() {
    pugi::xml_document scene;
    const std::string file = std::string(MB_SOURCE_DIR) + "/art/gameplayScreen/gameplayScreen.xml";
    EXPECT_TRUE(scene.load_file(file.c_str())) << file;
    return scene;
}

/// The words of every location frame.
std::map<int, std::string> locationWords() {
    const pugi::xml_document scene = gameplayScene();
    std::map<int, std::string> words;
    for (int f = 1; f <= 16; ++f) {
        words[f] = sceneWords(scene, "locationClip", f);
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

namespace {

/// The marchers of the sentence table, solution order. Two are yellow, two
/// have a tail, two sharp teeth and two fur; every other value is held once.
const std::vector<Element> WORDED_BAND = {
    Element({6, 17, 24, 29, 32, 35}),  // duck, trumpet, yellow, tail, beak, feathers
    Element({7, 16, 25, 30, 31, 36}),  // lion, tuba, green, no tail, sharp teeth, fur
    Element({12, 20, 24, 29, 31, 36}), // fox, clarinet, yellow, tail, sharp teeth, fur
};

constexpr std::int32_t DUCK = 6, LION = 7, FOX = 12;

} // namespace

TEST_F(CluePostDirectionTest, EveryClueShapeReadsAsTheSentenceOfWhatItTests) {
    struct Case {
        Rule rule;
        const char* sentence;
    };
    // Property, value: animal 0, instrument 1, colour 2, tail 3, mouth 4, skin 5.
    // Directly-left and directly-right clues with B held by several marchers
    // are left out: with one A they can never hold (plain) or never fail
    // (negated), so no puzzle has one.
    const Case cases[] = {
        {Rule(Rule::A_SOMEWHERE_TO_THE_RIGHT_OF_B, false, 0, 0, FOX, DUCK),
         "Fox wants to stand somewhere to the left of the Duck"},
        {Rule(Rule::A_SOMEWHERE_TO_THE_RIGHT_OF_B, false, 0, 3, FOX, 30),
         "Fox wants to stand somewhere to the left of the marcher with no tail"},
        {Rule(Rule::A_SOMEWHERE_TO_THE_RIGHT_OF_B, false, 0, 2, LION, 24),
         "Lion wants to stand to the left of every yellow marcher"},
        {Rule(Rule::A_SOMEWHERE_TO_THE_RIGHT_OF_B, true, 0, 1, FOX, 16),
         "Fox wants to stand somewhere to the right of the Tuba player"},
        {Rule(Rule::A_SOMEWHERE_TO_THE_RIGHT_OF_B, true, 0, 3, LION, 29),
         "Lion wants to stand to the right of every marcher with a tail"},
        {Rule(Rule::A_DIRECTLY_TO_THE_RIGHT_OF_B, false, 0, 0, FOX, DUCK),
         "Fox wants to stand directly to the left of the Duck"},
        {Rule(Rule::A_DIRECTLY_TO_THE_RIGHT_OF_B, true, 0, 2, FOX, 25),
         "Fox refuses to stand directly to the left of the green marcher"},
        {Rule(Rule::A_DIRECTLY_TO_THE_LEFT_OF_B, false, 0, 4, FOX, 32),
         "Fox wants to stand directly to the right of the marcher with a beak"},
        {Rule(Rule::A_DIRECTLY_TO_THE_LEFT_OF_B, true, 0, 1, FOX, 17),
         "Fox refuses to stand directly to the right of the Trumpet player"},
        {Rule(Rule::A_NEXT_TO_B, false, 0, 0, FOX, LION), "Fox wants to stand next to the Lion"},
        {Rule(Rule::A_NEXT_TO_B, false, 0, 2, FOX, 25),
         "Fox wants to stand next to the green marcher"},
        {Rule(Rule::A_NEXT_TO_B, false, 0, 4, DUCK, 31),
         "Duck wants to stand with, on each side, a marcher with sharp teeth"},
        {Rule(Rule::A_NEXT_TO_B, true, 0, 5, FOX, 35),
         "Fox refuses to stand next to the feathered marcher"},
        {Rule(Rule::A_NEXT_TO_B, true, 0, 5, DUCK, 36),
         "Duck refuses to stand next to any furry marcher"},
        {Rule(Rule::A_ON_FAR_RIGHT, false, 0, -1, FOX, -1), "Fox wants to stand on the far left!"},
        {Rule(Rule::A_ON_FAR_RIGHT, true, 0, -1, FOX, -1), "Fox refuses to stand on the far left!"},
        {Rule(Rule::A_ON_FAR_LEFT, false, 0, -1, LION, -1),
         "Lion wants to stand on the far right!"},
        {Rule(Rule::A_ON_FAR_LEFT, true, 0, -1, LION, -1),
         "Lion refuses to stand on the far right!"},
    };
    start();
    playToGamePage();
    std::vector<Rule> rules;
    for (const Case& c : cases) {
        rules.push_back(c.rule);
    }
    feed().setPosts(std::make_shared<game::logic::GeneratorResults>(rules, WORDED_BAND));
    const pugi::xml_document scene = gameplayScene();
    const auto words = [&](const char* clip, const char* part) {
        return sceneWords(scene, clip, page().getCurrentFrame(std::string("posts.post1.") + part));
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].rule.prettyPrint());
        feed().setPostsPos(static_cast<std::int32_t>(i));
        // Appended piece by piece: g++ 12 at -O3 misreads a chained concatenation.
        std::string sentence = words("posterClip", "poster");
        const auto append = [&](const char* clip, const char* part) {
            sentence += ' ';
            sentence += words(clip, part);
        };
        append("yesNoClip", "yesNo");
        append("locationClip", "location");
        if (page().getVisible("posts.post1.subject")) {
            append("subjectClip", "subject");
        }
        EXPECT_EQ(sentence, cases[i].sentence);
    }
}
