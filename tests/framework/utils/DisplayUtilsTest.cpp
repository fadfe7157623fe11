/*
 * Checks the child list helpers of DisplayUtils and its walk over nested movie clips. The walk
 * calls a function on the top clip, then goes on to clips found in the frame shown, and
 * playAllMovieClips and stopAllMovieClips are tested on the same kind of tree. Trees are built by
 * clipShowing, which hands frame contents over to the clip, while children added by reference stay
 * owned by the test. The last test changes the tree from inside the callback and checks which
 * clips are still visited.
 */
#include "framework/utils/DisplayUtils.h"

#include "platform/classic/Stage.h"

#include <gtest/gtest.h>

using framework::DisplayUtils;
using platform::classic::Sprite;

TEST(DisplayUtils, RemoveChildrenEmptiesAndGetChildrenCopies) {
    Sprite container, a, b, c;
    // Emptying a container that has no children must be a harmless call.
    DisplayUtils::removeChildren(container);
    container.addChild(a);
    container.addChild(b);
    container.addChild(c);
    const auto children = DisplayUtils::getChildren(container);
    EXPECT_EQ(children, (std::vector<platform::classic::DisplayObject*>{&a, &b, &c}));
    DisplayUtils::removeChildren(container);
    EXPECT_EQ(container.numChildren(), 0u);
    EXPECT_EQ(a.parent(), nullptr);
    // The list was taken before the removal and keeps its three entries, so it is a copy and not a
    // view of the container.
    EXPECT_EQ(children.size(), 3u);
}

TEST(DisplayUtils, ChildrenVectorIsFixedUnlessAskedOtherwise) {
    Sprite container, a, b;
    container.addChild(a);
    container.addChild(b);
    auto fixed = DisplayUtils::getChildrenVector(container);
    EXPECT_TRUE(fixed.fixed());
    ASSERT_EQ(fixed.size(), 2u);
    EXPECT_EQ(fixed[1], &b);
    // A fixed vector refuses to change its length by returning false, and its size stays at 2.
    EXPECT_FALSE(fixed.push(&a));
    EXPECT_FALSE(fixed.pop());
    EXPECT_EQ(fixed.size(), 2u);

    auto growable = DisplayUtils::getChildrenVector(container, false);
    EXPECT_FALSE(growable.fixed());
    EXPECT_TRUE(growable.push(&a));
    EXPECT_EQ(growable.size(), 3u);
    // The vector is separate from the container: pushing a second time only lengthens the vector.
    EXPECT_EQ(container.numChildren(), 2u);
}

namespace {

using platform::classic::DisplayObject;
using platform::classic::MovieClip;

// A clip of `frames` empty frames, or of one frame showing `content`.
std::unique_ptr<MovieClip> clipShowing(std::unique_ptr<DisplayObject> content,
                                       const std::string& name, int frames = 1) {
    auto clip = std::make_unique<MovieClip>();
    clip->name = name;
    clip->addFrame(std::move(content));
    // The content is the first frame and the loop adds the rest, so frames of 3 gives the content
    // and two empty ones.
    for (int i = 1; i < frames; ++i) {
        clip->addFrame(nullptr);
    }
    return clip;
}

// Records the clips in the order the walk reaches them, the top clip included.
std::vector<std::string> visitedNames(MovieClip& top) {
    std::vector<std::string> names;
    DisplayUtils::applyToAllMovieClipChildren(top,
                                              [&](MovieClip& clip) { names.push_back(clip.name); });
    return names;
}

} // namespace

TEST(DisplayUtils, WalkGoesDepthFirstThroughClipsOnly) {
    // top's frame lists a (showing a1) and b; a1's frame lists a plain container holding a clip.
    auto belowSprite = clipShowing(nullptr, "belowSprite");
    Sprite box;
    box.addChild(*belowSprite);
    auto a1Frame = std::make_unique<Sprite>();
    a1Frame->addChild(box);
    auto a1 = clipShowing(std::move(a1Frame), "a1");
    // Here the clip a1 is itself the frame content, with no container between, and it is visited
    // all the same.
    auto a = clipShowing(std::move(a1), "a");
    auto b = clipShowing(nullptr, "b", 2);
    auto frame = std::make_unique<Sprite>();
    // a and b are added by reference, so their local pointers still own them and can be checked
    // after the walk.
    frame->addChild(*a);
    frame->addChild(*b);
    auto top = clipShowing(std::move(frame), "top", 3);

    EXPECT_EQ(visitedNames(*top), (std::vector<std::string>{"top", "a", "a1", "b"}));

    DisplayUtils::playAllMovieClips(*top);
    EXPECT_TRUE(top->isPlaying());
    EXPECT_TRUE(b->isPlaying());
    // belowSprite sits one plain container deeper than the walk goes, so playing must not reach
    // it.
    EXPECT_FALSE(belowSprite->isPlaying());
    DisplayUtils::stopAllMovieClips(*top);
    EXPECT_FALSE(top->isPlaying());
    EXPECT_FALSE(b->isPlaying());
}

TEST(DisplayUtils, PlainContainerChildStopsTheWalk) {
    // The clip's child is a plain container holding a clip.
    auto inner = clipShowing(nullptr, "inner");
    auto holder = std::make_unique<Sprite>();
    holder->addChild(*inner);
    auto container = std::make_unique<Sprite>();
    // The frame content is a plain container whose children are looked at, but holder is no clip,
    // so inner below it is never reached.
    container->addChild(*holder);
    auto top = clipShowing(std::move(container), "top");
    EXPECT_EQ(visitedNames(*top), (std::vector<std::string>{"top"}));
}

TEST(DisplayUtils, PlayingClipsMoveOnOneFrameEachTurnAndWrap) {
    platform::classic::Stage stage;
    auto b = clipShowing(nullptr, "b", 3);
    stage.addChild(*b);
    DisplayUtils::playAllMovieClips(*b);
    // Frames count from 1: the three steps go to 2, to 3 and back to 1.
    stage.stepTimelines();
    EXPECT_EQ(b->currentFrame(), 2);
    stage.stepTimelines();
    stage.stepTimelines();
    EXPECT_EQ(b->currentFrame(), 1);
    DisplayUtils::stopAllMovieClips(*b);
    stage.stepTimelines();
    EXPECT_EQ(b->currentFrame(), 1);
}

namespace {

// `top` shows in its first frame a plain container listing the clips a, b and c;
// its second frame is empty.
struct ClipWalk {
    // The body runs after all the members below have been initialised, so the clips and the frame
    // already exist here.
    ClipWalk() {
        for (auto* clip : {a.get(), b.get(), c.get()}) {
            frame->addChild(*clip);
        }
        top->name = "top";
        top->addFrame(std::move(frameContent));
        top->addFrame(nullptr);
    }

    std::unique_ptr<MovieClip> a = clipShowing(nullptr, "a");
    std::unique_ptr<MovieClip> b = clipShowing(nullptr, "b");
    std::unique_ptr<MovieClip> c = clipShowing(nullptr, "c");
    std::unique_ptr<Sprite> frameContent = std::make_unique<Sprite>();
    // Must be declared after frameContent, from which it is set. It keeps the frame reachable
    // after ownership moves to top, and must not be used once top is destroyed.
    Sprite* frame = frameContent.get();
    // Declared last and so destroyed first, which takes the frame down before the clips it lists.
    std::unique_ptr<MovieClip> top = std::make_unique<MovieClip>();
};

} // namespace

TEST(DisplayUtils, WalkHoldsWhateverTheFunctionDoes) {
    struct Case {
        const char* what;
        // Runs while the walk is handling a, after top and before b and c.
        std::function<void(ClipWalk&)> atA;
        std::vector<std::string> visited;
    };
    // Losing a sibling skips just that one, and losing a itself does not stop its siblings. Once
    // top is gone or shows its empty second frame, the walk ends, even though b and c still exist.
    const std::vector<Case> cases = {
        {"a sibling clip destroyed", [](ClipWalk& w) { w.b.reset(); }, {"top", "a", "c"}},
        {"a sibling clip taken out",
         [](ClipWalk& w) { w.frame->removeChild(w.b.get()); },
         {"top", "a", "c"}},
        {"the clip handled destroyed", [](ClipWalk& w) { w.a.reset(); }, {"top", "a", "b", "c"}},
        {"the clip above destroyed", [](ClipWalk& w) { w.top.reset(); }, {"top", "a"}},
        {"the clip above moved to another frame",
         [](ClipWalk& w) { w.top->gotoAndStop(2); },
         {"top", "a"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClipWalk w;
        std::vector<std::string> visited;
        DisplayUtils::applyToAllMovieClipChildren(*w.top, [&](MovieClip& clip) {
            // The name is stored first because atA may destroy this very clip, after which the
            // reference must not be touched.
            visited.push_back(clip.name);
            if (clip.name == "a") {
                c.atA(w);
            }
        });
        EXPECT_EQ(visited, c.visited);
    }
}
