/*
 * Checks which content a MovieClip shows and how its timeline copes with interference. Simple
 * tests move a clip by number or label. The others put clips on a stage and let a NoticeLog action
 * stop, move or destroy objects while a frame's content is being swapped, then compare the tree
 * that is left.
 */
#include "platform/classic/MovieClip.h"

#include "DisplayTree.h"
#include "NoticeLog.h"
#include "platform/classic/Bitmap.h"
#include "platform/classic/Stage.h"

#include <functional>
#include <memory>

#include <gtest/gtest.h>

using platform::classic::Bitmap;
using platform::classic::MovieClip;
using platform::classic::Sprite;
using platform::classic::Stage;

namespace {

TEST(MovieClipTest, ShowsTheContentOfTheFrameItStandsOn) {
    MovieClip clip;
    EXPECT_EQ(clip.currentFrame(), 0);
    EXPECT_FALSE(clip.gotoAndStop(1));

    auto first = std::make_unique<Bitmap>();
    // addFrame() takes ownership, so a raw pointer is kept to recognise the content later.
    auto* firstContent = first.get();
    auto second = std::make_unique<Bitmap>();
    auto* secondContent = second.get();
    EXPECT_EQ(clip.addFrame(std::move(first), "norm7"), 1);
    EXPECT_EQ(clip.addFrame(nullptr), 2);
    EXPECT_EQ(clip.addFrame(std::move(second), "norm14"), 3);
    EXPECT_EQ(clip.currentFrame(), 1) << "the first frame added is current";
    EXPECT_EQ(clip.childAt(0), firstContent);

    EXPECT_TRUE(clip.gotoAndStop("norm14"));
    EXPECT_EQ(clip.currentFrame(), 3);
    EXPECT_EQ(clip.currentLabel(), "norm14");
    ASSERT_EQ(clip.numChildren(), 1u);
    EXPECT_EQ(clip.childAt(0), secondContent);

    // Frame 2 was added with null and no label, so it shows nothing and its label is empty.
    EXPECT_TRUE(clip.gotoAndStop(2));
    EXPECT_EQ(clip.numChildren(), 0u);
    EXPECT_EQ(clip.currentLabel(), "");
}

TEST(MovieClipTest, AMissingFrameOrLabelChangesNothing) {
    MovieClip clip;
    clip.addFrame(nullptr, "a");
    clip.addFrame(nullptr, "b");
    clip.gotoAndStop("b");
    // Frames count from 1, so with two frames each of these is out of range.
    for (const int frame : {0, -1, 3}) {
        EXPECT_FALSE(clip.gotoAndStop(frame)) << frame;
    }
    EXPECT_FALSE(clip.gotoAndStop("c"));
    EXPECT_FALSE(clip.gotoAndStop(""));
    EXPECT_EQ(clip.currentFrame(), 2);
    EXPECT_EQ(clip.frameOf("a"), 1);
    // No frame has the number 0, which lets it stand for an unknown label.
    EXPECT_EQ(clip.frameOf("c"), 0);
}

// On a stage, `band` holds the playing clips x and y, whose two frames show
// x1, x2 and y1, y2.
struct Timelines {
    Timelines() {
        stage.name = "stage";
        band->name = "band";
        band->addChild(*x);
        band->addChild(*y);
        // x1 and y1 join the stage here, before a test has set its action, so only the later step
        // can trigger one.
        stage.addChild(*band);
        x->play();
        y->play();
    }

    std::unique_ptr<MovieClip> clip(const std::string& name) {
        auto clip = std::make_unique<MovieClip>();
        clip->name = name;
        for (const char* frame : {"1", "2"}) {
            auto content = std::make_unique<Sprite>();
            content->name = name + frame;
            notices.watch(*content);
            clip->addFrame(std::move(content));
        }
        return clip;
    }

    // The order of these members matters: clip() uses the log while x and y are initialised, and
    // the log has to outlive the contents it watches.
    classic_test::NoticeLog notices;
    Stage stage;
    std::unique_ptr<Sprite> band = std::make_unique<Sprite>();
    std::unique_ptr<MovieClip> x = clip("x");
    std::unique_ptr<MovieClip> y = clip("y");
};

TEST(MovieClipTest, ATimelineStepHoldsWhateverTheFramesListenersDo) {
    struct Case {
        const char* what;
        const char* actsOn;
        std::function<void(Timelines&)> action;
        const char* list;
    };
    // In a step the old content leaves before the new one joins, x1- and then x2+. Stopping x or
    // sending it to frame 1 during x1- does not undo the step: x still arrives at frame 2, but no
    // longer plays. In each case where y survives on the stage, it takes its own step too.
    const std::vector<Case> cases = {
        {"a sibling clip destroyed", "x2+", [](Timelines& t) { t.y.reset(); },
         "stage[band[x@2*[x2]]]"},
        {"the clip destroyed by its leaving content", "x1-", [](Timelines& t) { t.x.reset(); },
         "stage[band[y@2*[y2]]]"},
        {"the parent destroyed", "x2+", [](Timelines& t) { t.band.reset(); }, "stage"},
        {"the clip stopped by its leaving content", "x1-", [](Timelines& t) { t.x->stop(); },
         "stage[band[x@2[x2] y@2*[y2]]]"},
        {"the clip sent back by its leaving content", "x1-",
         [](Timelines& t) { t.x->gotoAndStop(1); }, "stage[band[x@2[x2] y@2*[y2]]]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Timelines t;
        t.notices.actions[c.actsOn] = [&] {
            c.action(t);
        };
        t.stage.stepTimelines();
        EXPECT_EQ(classic_test::describe(t.stage), c.list);
    }
}

TEST(MovieClipTest, AClipDestroyedAsItsFirstFrameJoinsTheStageIsGone) {
    classic_test::NoticeLog notices;
    Stage stage;
    auto clip = std::make_unique<MovieClip>();
    // The clip is on the stage before it has a frame, so the content joins inside addFrame(), and
    // the action destroys the clip while that call is still running.
    stage.addChild(*clip);
    auto content = std::make_unique<Sprite>();
    content->name = "first";
    notices.watch(*content);
    notices.actions["first+"] = [&] {
        clip.reset();
    };
    clip->addFrame(std::move(content));
    // The clip owned the content, which therefore leaves the stage and is destroyed with it.
    EXPECT_EQ(notices.entries, (std::vector<std::string>{"first+", "first-"}));
    EXPECT_EQ(stage.numChildren(), 0u);
}

} // namespace
