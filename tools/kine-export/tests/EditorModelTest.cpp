/*
 * Writes small XML scenes to disk, reads them back and checks the live clip, the exported
 * animation or the text of the error. The fixture wraps a test's body in a scene whose root is the
 * symbol "main", so a body that is meant to load has to define that clip. Refusals are checked by
 * a part of the message, which leaves the rest of its wording free.
 */
#include "SceneExporter.h"
#include "editor/TimelineClip.h"
#include "scene/SceneReader.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

namespace {

using tools::kine::SceneReader;

// Writes a scene file into a fresh folder and reads it.
class SceneFile : public ::testing::Test {
protected:
    // Takes the name of the running test, which gtest already knows when it constructs the
    // fixture, so tests of different names do not share a folder.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("mb-scene-" +
         std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));

    void SetUp() override { std::filesystem::create_directories(folder); }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::unique_ptr<tools::kine::Scene> read(const std::string& body) {
        const auto file = folder / "s.xml";
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before the reader opens it. Opening it truncates the file, which lets one test call
        // this many times.
        std::ofstream(file) << "<scene name=\"s\">" << body << "<root symbol=\"main\"/></scene>";
        return SceneReader::read(file);
    }
};

// "dot" is centred on its registration point and "bar" starts at its own; the bounds checked below
// depend on this.
constexpr const char* kShapes =
    "<shape id=\"dot\" kind=\"ellipse\" x=\"-5\" y=\"-5\" width=\"10\" height=\"10\" "
    "fill=\"#ff0000\"/>"
    "<shape id=\"bar\" x=\"0\" y=\"0\" width=\"20\" height=\"4\" fill=\"#0000ff\"/>";

TEST_F(SceneFile, ChildrenThatContinueAreOneObjectAndUnnamedOnesGetEditorNames) {
    auto scene = read(std::string(kShapes) +
                      "<clip id=\"main\" frames=\"3\"><label frame=\"2\" name=\"mid\"/>"
                      "<layer><key frame=\"1\" tween=\"1\"><use symbol=\"dot\" name=\"ball\"/>"
                      "<use symbol=\"bar\"/></key>"
                      "<key frame=\"3\"><use symbol=\"dot\" name=\"ball\" x=\"100\"/>"
                      "<use symbol=\"bar\"/></key></layer></clip>");
    auto root = scene->library.make("main", "", nullptr);
    auto& clip = *root->object().asClip();
    ASSERT_EQ(clip.totalFrames(), 3);
    // The two keys hold four uses, but those of the second key continue the ones of the first, so
    // only two children exist.
    EXPECT_EQ(clip.numChildren(), 2u);
    auto* ball = &clip.childAt(0);
    EXPECT_EQ(ball->name(), "ball");
    EXPECT_NE(clip.childAt(1).name().find("instance"), std::string::npos);
    EXPECT_EQ(ball->parent(), &clip);
    clip.gotoAndStop(2);
    EXPECT_EQ(&clip.childAt(0), ball) << "the same object on every frame";
    // The ball goes from 0 on frame 1 to 100 on frame 3, and frame 2 is one step of two: 100 * 1 /
    // 2 = 50.
    EXPECT_DOUBLE_EQ(ball->matrix().tx, 50) << "tweened halfway";
    EXPECT_EQ(clip.currentLabel(), "mid");
    clip.gotoAndStop(3);
    EXPECT_DOUBLE_EQ(ball->matrix().tx, 100);
    EXPECT_EQ(clip.currentLabel(), "");
    // The bar covers 0 to 20 and the ball, centred at 100, covers 95 to 105, so together they span
    // 0 to 105.
    EXPECT_DOUBLE_EQ(clip.bounds().width, 105);
}

TEST_F(SceneFile, ExportsToAClipWithItsPathsAndAtlasPictures) {
    auto scene =
        read(std::string(kShapes) +
             "<clip id=\"btn\" frames=\"2\"><layer><key frame=\"1\"><use symbol=\"bar\"/>"
             "</key><key frame=\"2\"><use symbol=\"bar\" y=\"2\"/></key></layer></clip>"
             "<clip id=\"main\"><layer><key frame=\"1\"><use symbol=\"btn\" name=\"okBtn\"/>"
             "<use symbol=\"dot\" name=\"spot\" x=\"40\"/></key></layer></clip>");
    const auto exported = tools::kine::SceneExporter::exportScene(*scene);
    // Paths come from instance names, not symbol ids, so "btn" and "main" do not appear.
    EXPECT_EQ(exported.clip.pathLibrary, (std::vector<std::string>{"okBtn", "spot", ""}));
    // The second key only moves the bar down by 2, and a position does not make a new picture; the
    // dot is the other one.
    EXPECT_EQ(exported.images.size(), 2u) << "the bar is one picture on both frames";
}

TEST_F(SceneFile, BadScenesAreRefusedWithTheReason) {
    struct Case {
        std::string body;
        std::string reason;
    };
    // The bodies all define "main", so a missing root does not hide the intended error. Layers and
    // frames are counted from 1 in the messages, and an empty layer counts too: the two balls
    // stand in the second layer, at the key of frame 3.
    const std::vector<Case> cases = {
        {"<clip id=\"main\"><layer><key frame=\"1\"><use symbol=\"nope\"/></key></layer></clip>",
         "unknown symbol 'nope'"},
        {"<shape id=\"x\" fill=\"#12\"/><clip id=\"main\"/>", "bad colour"},
        {"<clip id=\"a\"><layer><key frame=\"1\"><use symbol=\"main\"/></key></layer></clip>"
         "<clip id=\"main\"><layer><key frame=\"1\"><use symbol=\"a\"/></key></layer></clip>",
         "contains itself"},
        {"<svg id=\"p\" file=\"../secret.svg\"/><clip id=\"main\"/>", "inside the scene's folder"},
        {"<clip id=\"main\"><layer><key frame=\"2\"/><key frame=\"1\"/></layer></clip>",
         "must go forwards"},
        {"<clip id=\"main\" frames=\"0\"/>", "bad frame"},
        {"<svg id=\"p\"><svg/></svg><clip id=\"main\"/>", "width and a height"},
        {"<shape id=\"main\"/>", "root symbol must be a clip"},
        {"<options quality=\"0\"/><clip id=\"main\"/>", "quality of the root"},
        {"<options><quality path=\"a.b\" value=\"-0.5\"/></options><clip id=\"main\"/>",
         "quality of 'a.b' must be a number above 0"},
        {std::string(kShapes) +
             "<clip id=\"main\"><layer/><layer><key frame=\"3\"><use symbol=\"dot\" "
             "name=\"ball\"/><use symbol=\"dot\" name=\"ball\" x=\"9\"/></key></layer></clip>",
         "clip 'main' layer 2 frame 3: two instances named 'ball' of the symbol 'dot'"},
        {std::string(kShapes) +
             "<clip id=\"main\"><layer><key frame=\"1\"><use symbol=\"dot\" name=\"a.b\"/>"
             "</key></layer></clip>",
         "clip 'main' layer 1 frame 1: the instance name 'a.b' holds a '.'"},
    };
    for (const Case& c : cases) {
        try {
            read(c.body);
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "accepted: " << c.body;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos) << error.what();
        }
    }
}

TEST_F(SceneFile, OptionNumbersBeyondTheIntegerRangeAreRefused) {
    for (const char* option : {"depthLimit", "frameShift"}) {
        // 1e20 is too large even for 64 bits, and -3e9 lies below the 32-bit minimum of
        // -2147483648. Converting such a double to an integer that cannot hold it is undefined in
        // C++, so the refusal has to come before the conversion.
        for (const char* value : {"1e20", "-3e9"}) {
            const std::string options = std::string("<options><") + option +
                                        " path=\"dot\" value=\"" + value + "\"/></options>";
            try {
                read(options + kShapes + "<clip id=\"main\"/>");
                ADD_FAILURE() << "accepted: " << option << " " << value;
            } catch (const std::runtime_error& error) {
                EXPECT_NE(std::string(error.what()).find("bad number in 'value'"),
                          std::string::npos)
                    << error.what();
            }
        }
        // The same option with a small value must load, which shows that the refusals above are
        // due to the number and not to the element or its path.
        const std::string plain =
            std::string("<options><") + option + " path=\"dot\" value=\"2\"/></options>";
        EXPECT_NO_THROW(read(plain + kShapes + "<clip id=\"main\"/>")) << option;
    }
}

} // namespace
