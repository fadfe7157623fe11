/*
 * Drives a player over a small clip, by path strings and by ids, and reads back frames, labels,
 * play flags and transforms. A path resolves to an id, and the id finds a timeline or image state
 * that exists while the current frames hold that path. A goto creates the states its new frame
 * needs at once, but states of paths that left stay until the next update. The order of goto,
 * update and query therefore decides what an expectation sees. The last test builds its players
 * from clips that are refused.
 */
#include "framework/kine/KineTestClips.h"
#include "framework/kine/KineTestImages.h"
#include "framework/kine/player/KinePlayer.h"
#include "platform/random/Random.h"
#include "platform/trace/Trace.h"

#include <gtest/gtest.h>

using namespace framework::kine;

namespace {

// GoogleTest constructs a new fixture for each test, so frames, flags and listeners set on the
// player do not carry over.
class KinePlayerControl : public ::testing::Test {
protected:
    KineClipPtr clip = kinetest::pageClip();
    // Must stay below clip: members are initialised in declaration order, and this initialiser
    // reads clip.
    KinePlayer player{clip};
};

} // namespace

// Ids are indexes into pathLibrary, and a path has to match an entry whole: "leader.inner"
// resolves, while the same text with a dot at its end gives -1. The empty path stands for the
// root.
TEST_F(KinePlayerControl, ResolvesPathsOfTheLibraryOnly) {
    EXPECT_EQ(player.getPathID(""), clip->root.pathID);
    EXPECT_GE(player.getPathID("leader.inner"), 0);
    EXPECT_EQ(player.getPathID("leader.inner."), -1);
    EXPECT_EQ(player.getPathID("leader."), -1);
    EXPECT_EQ(player.getPathID("instance1.x"), -1);
    EXPECT_EQ(player.getPathID("instance1"), -1);
    EXPECT_EQ(player.getPathID("nope"), -1);
    // The round trip also needs a library without duplicates, because a lookup by string could
    // return only one of two equal entries.
    for (std::size_t id = 0; id < clip->pathLibrary.size(); ++id) {
        EXPECT_EQ(player.getPathID(clip->pathLibrary[id]), static_cast<int>(id));
    }
}

// Everything starts on frame 1. "extra" joins on the root's frame 2, "leader.hat" on the leader's
// frame 2 and "moves.tens" on frame 2 of "moves", so none of the three has a state yet.
TEST_F(KinePlayerControl, ConstructionMakesAStateForEveryPathOfTheCurrentFrames) {
    EXPECT_TRUE(player.getTimelineState(""));
    EXPECT_TRUE(player.getTimelineState("leader"));
    EXPECT_TRUE(player.getImageState("leader.inner"));
    EXPECT_TRUE(player.getImageState("bg"));
    EXPECT_TRUE(player.getTimelineState("moves.units"));
    EXPECT_FALSE(player.contains("leader.hat"));
    EXPECT_FALSE(player.contains("extra"));
    EXPECT_FALSE(player.contains("moves.tens"));
    // Playing: more than one frame; a one-frame timeline never plays.
    EXPECT_TRUE(player.isPlaying());
    EXPECT_TRUE(player.isPlaying("leader"));
    EXPECT_FALSE(player.isPlaying("still"));
    // The clip's bound of the non-referencable ids was filled in.
    EXPECT_GE(clip->maxNonRef, 0);
}

// Every operation on a path the current frames do not hold, or that is not
// in the library at all, changes nothing and gives its empty value.
TEST_F(KinePlayerControl, OperationsOnPathsNotHeldChangeNothing) {
    // This id is valid but has no state on the root's frame 1, which separates "not held" from
    // "not in the library".
    const int extra = player.getPathID("extra");
    ASSERT_GE(extra, 0);
    // One past the last index, the smallest id that is too large.
    const int outside = static_cast<int>(clip->pathLibrary.size());
    auto point = std::make_shared<platform::Point>();
    auto mesh = std::make_shared<platform::gpu::Mesh>(nullptr, std::vector<platform::gpu::Vertex>{},
                                                      std::vector<std::uint32_t>{});
    for (int id : {extra, -1, outside, player.getPathID("instance1.x")}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(player.gotoAndStopByID(2, id, true));
        EXPECT_FALSE(player.gotoAndPlayByID(2, id, true));
        EXPECT_FALSE(player.gotoAndStopLabelByID("walk", id, true));
        EXPECT_FALSE(player.gotoAndPlayLabelByID("walk", id, true));
        EXPECT_FALSE(player.gotoAndStopRandomByID(id, true));
        EXPECT_FALSE(player.gotoAndPlayRandomByID(id, true));
        player.playByID(id);
        player.stopByID(id);
        EXPECT_FALSE(player.isPlayingByID(id));
        EXPECT_EQ(player.getCurrentFrameByID(id), -1);
        // An empty string means the path is not held as a timeline. A held timeline that has
        // reached no label gives nullopt instead, as LabelGotos shows.
        EXPECT_EQ(player.getCurrentFrameLabelByID(id), std::optional<std::string>(""));
        EXPECT_FALSE(player.hasFrameLabelByID("walk", id));
        player.addFrameListenerByID([](const std::string&) { FAIL(); }, 2, id);
        player.setCompleteListenerByID([] { FAIL(); }, id);
        player.setFramerateByID(60, id);
        player.setLoopingByID(KinePlayer::LOOPING_NONE, id);
        EXPECT_FALSE(player.containsByID(id));
        EXPECT_EQ(player.getStateByID(id), nullptr);
        EXPECT_EQ(player.getTimelineStateByID(id), nullptr);
        EXPECT_EQ(player.getImageStateByID(id), nullptr);
        EXPECT_EQ(player.getStateMatrixByID(id), nullptr);
        player.setTransformByID(platform::Matrix{}, id);
        EXPECT_EQ(player.getTransformByID(id), nullptr);
        player.setOverridePositionByID(point, id);
        EXPECT_EQ(player.getOverridePositionByID(id), nullptr);
        player.setVisibleByID(false, id);
        EXPECT_FALSE(player.getVisibleByID(id));
        player.setSwapMeshByID(mesh, id);
    }
    EXPECT_FALSE(player.isDisplayListDirty());
    // A count of 1 means the player kept no reference to the point or the mesh from any pass of
    // the loop.
    EXPECT_EQ(point.use_count(), 1);
    EXPECT_EQ(mesh.use_count(), 1);
    EXPECT_EQ(player.getChildrenNames("extra"), std::nullopt);
    // Timeline operations on an image and a swap mesh on a timeline find nothing.
    EXPECT_FALSE(player.gotoAndStop(2, "bg"));
    EXPECT_EQ(player.getCurrentFrame("bg"), -1);
    player.setSwapMesh(mesh, "leader");
    EXPECT_EQ(mesh.use_count(), 1);
}

TEST_F(KinePlayerControl, StateOperationsWorkOnBothKinds) {
    const platform::Matrix shift{1, 0, 0, 1, 4, 5};
    auto point = std::make_shared<platform::Point>(platform::Point{7, 8});
    // "leader" is held as a timeline and "bg" as an image, so the same calls run against both
    // kinds of state.
    for (const char* path : {"leader", "bg"}) {
        SCOPED_TRACE(path);
        // Clears the dirty flag left by the previous path, so that the check below sees only this
        // path's setVisible.
        player.update(0);
        EXPECT_TRUE(player.getVisible(path));
        player.setVisible(false, path);
        EXPECT_FALSE(player.getVisible(path));
        EXPECT_TRUE(player.isDisplayListDirty());
        EXPECT_EQ(player.getTransform(path), nullptr);
        player.setTransform(shift, path);
        ASSERT_NE(player.getTransform(path), nullptr);
        EXPECT_EQ(*player.getTransform(path), shift);
        player.setOverridePosition(point, path);
        EXPECT_EQ(player.getOverridePosition(path), point);
        // The two getters return different pointer types, so one branch is cast to the common base
        // for the conditional to compile.
        EXPECT_EQ(player.getState(path),
                  player.getTimelineState(path)
                      ? static_cast<KinePlayerAbstractState*>(player.getTimelineState(path))
                      : player.getImageState(path));
        player.setOverridePosition(nullptr, path);
        EXPECT_EQ(player.getOverridePosition(path), nullptr);
    }
}

// The frame check skips the move, not the stop: an unforced goto to the current frame returns
// false and leaves accumulator and dirty flag alone, yet playing ends.
TEST_F(KinePlayerControl, GotoToTheCurrentFrameStopsButDoesNotMove) {
    player.gotoAndStop(5, "leader");
    player.play("leader");
    player.getTimelineState("leader")->accumulator = 20;
    player.update(0); // clears the dirty flag, keeps the accumulator
    player.getTimelineState("leader")->accumulator = 20;
    EXPECT_FALSE(player.gotoAndStop(5, "leader"));
    EXPECT_FALSE(player.isPlaying("leader"));
    EXPECT_EQ(player.getTimelineState("leader")->accumulator, 20);
    EXPECT_FALSE(player.isDisplayListDirty());

    // The third argument forces the goto: on the same frame 5 it now returns true, zeroes the
    // accumulator and marks the display list dirty.
    EXPECT_TRUE(player.gotoAndStop(5, "leader", true));
    EXPECT_EQ(player.getTimelineState("leader")->accumulator, 0);
    EXPECT_TRUE(player.isDisplayListDirty());

    // With the check switched off, a plain goto to the current frame counts as a move, just like a
    // forced one.
    player.checkForChangeOnGoto = false;
    EXPECT_TRUE(player.gotoAndStop(5, "leader"));
}

// "leader" has 20 frames, so 99 ends on 20, and -3 ends on 0, the empty frame before the first.
TEST_F(KinePlayerControl, FrameGotosClampToTheTimeline) {
    EXPECT_TRUE(player.gotoAndStop(99, "leader"));
    EXPECT_EQ(player.getCurrentFrame("leader"), 20);
    EXPECT_TRUE(player.gotoAndStop(-3, "leader"));
    EXPECT_EQ(player.getCurrentFrame("leader"), 0);
    EXPECT_TRUE(player.gotoAndPlay(3, "leader"));
    EXPECT_TRUE(player.isPlaying("leader"));
    // "still" has one frame and is already on it, so there is no move, and asking it to play does
    // not start it.
    EXPECT_FALSE(player.gotoAndPlay(1, "still"));
    EXPECT_EQ(player.getCurrentFrame("still"), 1);
    EXPECT_FALSE(player.isPlaying("still"));
}

TEST_F(KinePlayerControl, LabelGotos) {
    EXPECT_TRUE(player.hasFrameLabel("walk", "leader"));
    EXPECT_FALSE(player.hasFrameLabel("run", "leader"));
    EXPECT_EQ(player.getCurrentFrameLabel("leader"), std::nullopt);
    EXPECT_TRUE(player.gotoAndStopLabel("walk", "leader"));
    EXPECT_EQ(player.getCurrentFrame("leader"), 5);
    EXPECT_EQ(player.getCurrentFrameLabel("leader"), std::optional<std::string>("walk"));
    // A frame goto leaves the last label, so the same label goto does nothing.
    EXPECT_TRUE(player.gotoAndStop(7, "leader"));
    // The label check compares with the last label reached, not with the frame: "walk" is still
    // that label on frame 7, so only a forced goto returns to frame 5.
    EXPECT_FALSE(player.gotoAndStopLabel("walk", "leader"));
    EXPECT_EQ(player.getCurrentFrame("leader"), 7);
    EXPECT_TRUE(player.gotoAndPlayLabel("walk", "leader", true));
    EXPECT_EQ(player.getCurrentFrame("leader"), 5);
    EXPECT_TRUE(player.isPlaying("leader"));
    // A label the timeline lacks goes to frame 0, which holds nothing.
    EXPECT_TRUE(player.gotoAndStopLabel("missing", "leader"));
    EXPECT_EQ(player.getCurrentFrame("leader"), 0);
    EXPECT_EQ(player.getChildrenNames("leader"), std::vector<std::string>{});
    // A label on two frames maps to the first.
    EXPECT_TRUE(player.gotoAndStopLabel("twice"));
    EXPECT_EQ(player.getCurrentFrame(), 2);
}

TEST_F(KinePlayerControl, RandomGotos) {
    // Unforced and with the check on, a random goto returns false but still sets the play flag,
    // off here and on in the next call.
    EXPECT_FALSE(player.gotoAndStopRandom("leader"));
    EXPECT_FALSE(player.isPlaying("leader"));
    EXPECT_FALSE(player.gotoAndPlayRandom("leader"));
    EXPECT_TRUE(player.isPlaying("leader"));
    // A fixed seed makes the 400 draws repeatable, so the coverage check below cannot fail now and
    // then.
    platform::Random::shared().seed(7);
    // 21 slots let frames 1 to 20 index directly. Slot 0 stays false, which is why the final count
    // is 20.
    std::vector<bool> seen(21, false);
    for (int i = 0; i < 400; ++i) {
        ASSERT_TRUE(player.gotoAndStopRandom("leader", true));
        const int frame = player.getCurrentFrame("leader");
        // Fatal assertions, so that a frame out of range ends the test before it is used as an
        // index.
        ASSERT_GE(frame, 1);
        ASSERT_LE(frame, 20);
        seen[frame] = true;
    }
    EXPECT_EQ(std::count(seen.begin(), seen.end(), true), 20);
    player.checkForChangeOnGoto = false;
    EXPECT_TRUE(player.gotoAndPlayRandom("leader"));
    EXPECT_TRUE(player.isPlaying("leader"));
}

TEST_F(KinePlayerControl, PlayStopAndStopAll) {
    // The pointer is kept across the calls below, which works because no update comes between to
    // sweep states.
    auto* leader = player.getTimelineState("leader");
    leader->accumulator = 10;
    player.stop("leader");
    EXPECT_FALSE(player.isPlaying("leader"));
    EXPECT_EQ(leader->accumulator, 0);
    leader->accumulator = 10;
    player.play("leader");
    EXPECT_TRUE(player.isPlaying("leader"));
    // Both stop and play drop the time gathered so far, so a restarted timeline waits a full frame
    // length before it steps.
    EXPECT_EQ(leader->accumulator, 0);
    player.play("still");
    EXPECT_FALSE(player.isPlaying("still"));
    // Changing the play flag alone alters nothing on screen, so it does not ask for a new drawing.
    EXPECT_FALSE(player.isDisplayListDirty());
    player.stopAll();
    // Timeline states form a list linked by next that starts at the root, so this walk also covers
    // the nested ones.
    for (auto* state = player.getTimelineState(); state; state = state->next) {
        EXPECT_FALSE(state->isPlaying);
    }
}

TEST_F(KinePlayerControl, FramerateAndLooping) {
    player.setFramerate(60, "leader");
    // frameLength is in milliseconds: 60 frames a second give 1000 / 60, about 16.67.
    EXPECT_DOUBLE_EQ(player.getTimelineState("leader")->frameLength, 1000.0 / 60);
    // A framerate of 0 halts the timeline without clearing its play flag here: at the default 30 a
    // second, 100 ms would be about three frames.
    player.setFramerate(0, "leader");
    player.update(100);
    EXPECT_EQ(player.getCurrentFrame("leader"), 1);
    player.setLooping(KinePlayer::LOOPING_NONE, "leader");
    EXPECT_EQ(player.getTimelineState("leader")->loopingType, 3);
    // A value that is no looping type is ignored, and the 3 set before stays.
    player.setLooping(7, "leader");
    EXPECT_EQ(player.getTimelineState("leader")->loopingType, 3);
}

TEST_F(KinePlayerControl, AGotoRefreshesTheStatesAtOnceAndTheNextUpdateSweeps) {
    player.update(0); // a sweep, so that only later refreshes count
    EXPECT_TRUE(player.gotoAndStop(2));
    // The child of the new frame is addressable at once, on its frame 1.
    EXPECT_EQ(player.getCurrentFrame("extra"), 1);
    EXPECT_FALSE(player.contains("leader.hat")); // leader is still on its frame 1
    player.update(0);
    EXPECT_TRUE(player.gotoAndStop(4));
    // "leader" and "extra" are not on frame 4 but still answer until the sweep.
    EXPECT_EQ(player.getCurrentFrame("extra"), 1);
    EXPECT_TRUE(player.contains("leader"));
    player.update(0);
    // The sweep takes the subtree too: "leader.inner" goes together with its parent.
    EXPECT_FALSE(player.contains("extra"));
    EXPECT_FALSE(player.contains("leader"));
    EXPECT_FALSE(player.contains("leader.inner"));
}

// The first block moves the leader's settings off their defaults, then the root visits frame 4,
// which lacks "leader", so that the update drops its state. Back on frame 1 the defaults return:
// visible, playing, frame 1, looping type 1 and 30 frames a second.
TEST_F(KinePlayerControl, APathThatReturnsStartsAfreshButKeepsItsDrawInterrupt) {
    int interrupts = 0;
    player.setVisible(false, "leader");
    player.setLooping(KinePlayer::LOOPING_NONE, "leader");
    player.setFramerate(10, "leader");
    player.gotoAndStop(9, "leader");
    // The interrupt outlives the state it was set through, as the single count after render shows.
    player.setDrawInterrupt([&] { ++interrupts; }, "leader");
    player.update(0);
    player.gotoAndStop(4);
    player.update(0);
    ASSERT_FALSE(player.contains("leader"));
    player.gotoAndStop(1);
    EXPECT_TRUE(player.getVisible("leader"));
    EXPECT_EQ(player.getCurrentFrame("leader"), 1);
    EXPECT_TRUE(player.isPlaying("leader"));
    EXPECT_EQ(player.getTimelineState("leader")->loopingType, 1);
    EXPECT_DOUBLE_EQ(player.getTimelineState("leader")->frameLength, 1000.0 / 30);
    kinetest::TestImages images(20);
    // Without an image list render draws nothing, and the interrupt would not run.
    player.setImageList(images.list);
    player.render();
    EXPECT_EQ(interrupts, 1);
}

// A change of kind takes effect within the goto, with no update between, unlike a path that merely
// leaves the frame. Otherwise one id would answer as timeline and image at once.
TEST_F(KinePlayerControl, APathChangingKindNeverHoldsBothStates) {
    const int leader = player.getPathID("leader");
    ASSERT_TRUE(player.getTimelineStateByID(leader));
    player.gotoAndStop(3); // "leader" is an image on frame 3
    EXPECT_TRUE(player.getImageStateByID(leader));
    EXPECT_FALSE(player.getTimelineStateByID(leader));
    EXPECT_EQ(player.getCurrentFrame("leader"), -1);
    player.gotoAndStop(1);
    EXPECT_TRUE(player.getTimelineStateByID(leader));
    EXPECT_FALSE(player.getImageStateByID(leader));
}

// A child's name below the root can be appended to its parent's path as it is: "leader" and ".hat"
// give "leader.hat".
TEST_F(KinePlayerControl, ChildrenNamesKeepTheJoiningDotBelowTheRoot) {
    const auto top = player.getChildrenNames("");
    ASSERT_TRUE(top);
    EXPECT_EQ(*top, (std::vector<std::string>{"bg", "leader", "moves", "still"}));
    player.gotoAndStop(2, "leader");
    EXPECT_EQ(player.getChildrenNames("leader"), (std::vector<std::string>{".inner", ".hat"}));
}

TEST_F(KinePlayerControl, SetNumberPicksPlacesAndDigits) {
    // places is the expected frame of "moves", one frame for each count of digits shown. A digit d
    // is shown on frame d + 1, so 42 puts "units" on 3 and "tens" on 5.
    struct Case {
        int value;
        int places;
        std::vector<std::pair<const char*, int>> digits;
    };
    const std::vector<Case> cases = {
        {7, 1, {{"moves.units", 8}}},
        {42, 2, {{"moves.units", 3}, {"moves.tens", 5}}},
        {1234,
         4,
         {{"moves.units", 5}, {"moves.tens", 4}, {"moves.hundreds", 3}, {"moves.thousands", 2}}},
        // The thousands child is asked for frame 13 and stops at its last.
        {12345, 4, {{"moves.units", 6}, {"moves.thousands", 10}}},
        {-5, 1, {{"moves.units", 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        player.setNumber(c.value, "moves");
        EXPECT_EQ(player.getCurrentFrame("moves"), c.places);
        for (const auto& [path, frame] : c.digits) {
            EXPECT_EQ(player.getCurrentFrame(path), frame) << path;
        }
    }
    player.setNumber(7, "moves");
    // "tens" left the frame but answers until the next update, at frame 1.
    EXPECT_EQ(player.getCurrentFrame("moves.tens"), 1);
}

TEST(KinePlayerLoad, ARefusedClipGivesAnEmptyPlayerAndATraceLine) {
    std::vector<std::string> lines;
    platform::Trace::setSink([&](std::string_view line) { lines.emplace_back(line); });
    auto broken = kinetest::pageClip();
    // No path has the id 999, so the clip is refused. The edit uses frames[1] because frame 0 is
    // the empty one.
    broken->timelineLibrary.back().frames[1]->layers[0].pathID = 999;
    KinePlayer player(broken);
    KinePlayer none(KineClipPtr{});
    // The sink captures the local lines by reference, so it is removed before a fatal assertion
    // can leave the test.
    platform::Trace::reset();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("path id 999"), std::string::npos) << lines[0];
    EXPECT_FALSE(player.isLoaded());
    EXPECT_FALSE(none.isLoaded());
    // A refused clip is replaced by another one, so the player still has a clip to work on.
    EXPECT_NE(player.kineClip(), broken);
    EXPECT_EQ(player.getCurrentFrame(), 1);
    // The request 3 is compared with the current frame before it is clamped, so the goto reports a
    // move although it ends on frame 1 again.
    EXPECT_TRUE(player.gotoAndStop(3));
    EXPECT_EQ(player.getCurrentFrame(), 1);
    kinetest::TestImages images(1);
    player.setImageList(images.list);
    player.update(50);
    player.render();
    EXPECT_TRUE(player.graphic().isEmpty());
}
