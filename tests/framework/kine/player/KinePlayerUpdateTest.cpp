/*
 * Drives a KinePlayer by hand through update() and checks what each step does to its frames,
 * listeners, pooled states and drawing. Steps are chosen against the default frame length of 1000
 * / 30, about 33.333: a step of 34 is enough for one advance, and a step of 0 lets an update do
 * its other work without adding time. An update visits the timeline states from the newest to the
 * oldest, so the listener of a newer state can stop, recycle or destroy what the walk has yet to
 * reach; the tests at the end rest on that order.
 */
#include "framework/kine/KineTestClips.h"
#include "framework/kine/KineTestImages.h"
#include "framework/kine/player/KinePlayer.h"
#include "framework/kine/player/state/KineStatePool.h"

#include <gtest/gtest.h>

using namespace framework::kine;

namespace {

/// A one-frame root holding the timelines "a" (3 frames) and "b" (5 frames).
KineClipPtr twoTimelines() {
    auto a = std::make_shared<KineSymbol>(3);
    a->image({1, 3}, "pic", 0);
    auto b = std::make_shared<KineSymbol>(5);
    b->image({1, 5}, "pic", 1);
    KineSymbol root(1);
    root.timeline(1, "a", a).timeline(1, "b", b);
    return std::make_shared<KineClip>(KineClipBuilder::build(root));
}

/// A root whose frames 1, 2 and 3 hold, under the one name "slot", a
/// 20-frame symbol, a 5-frame symbol and a symbol of no frames at all.
KineClipPtr switchingSymbols() {
    auto twenty = std::make_shared<KineSymbol>(20);
    twenty->image({1, 20}, "pic", 0);
    auto five = std::make_shared<KineSymbol>(5);
    five->image({1, 5}, "pic", 1);
    auto none = std::make_shared<KineSymbol>(0);
    KineSymbol root(3);
    root.timeline(1, "slot", twenty).timeline(2, "slot", five).timeline(3, "slot", none);
    return std::make_shared<KineClip>(KineClipBuilder::build(root));
}

// Records the frame of `path` after each step and not just at the end, so that an expected list
// shows at which update an advance happened.
std::vector<int> framesOver(KinePlayer& player, const char* path, std::vector<double> steps) {
    std::vector<int> frames;
    for (double step : steps) {
        player.update(step);
        frames.push_back(player.getCurrentFrame(path));
    }
    return frames;
}

} // namespace

TEST(KinePlayerUpdate, AdvancesWhenTheAccumulatorFirstExceedsTheFrameLength) {
    KinePlayer player(twoTimelines());
    // The sums are 16, 33 and 49, then 15.667 + 17 = 32.667, then 49.667. Only 49 and 49.667
    // exceed 33.333, so the third and the fifth update advance.
    EXPECT_EQ(framesOver(player, "a", {16, 17, 16, 17, 17}), (std::vector<int>{1, 1, 2, 2, 3}));
    // The goto also drops the 16.333 left over; with it, the step of 10 below would advance at
    // once. A sum equal to the frame length is not enough, hence the extra 0.001.
    player.gotoAndPlay(1, "a");
    player.getTimelineState("a")->frameLength = 10;
    EXPECT_EQ(framesOver(player, "a", {10, 0.001}), (std::vector<int>{1, 2}));
}

TEST(KinePlayerUpdate, AtMostOneFrameAnUpdateWithTheSurplusKept) {
    KinePlayer player(twoTimelines());
    player.update(100);
    EXPECT_EQ(player.getCurrentFrame("b"), 2);
    // Only one frame length is taken off for the one advance: 100 - 33.333.
    EXPECT_NEAR(player.getTimelineState("b")->accumulator, 66.667, 0.001);
    EXPECT_TRUE(player.isDisplayListDirty());
    // The first zero step spends another 33.333 of the surplus. What is left does not exceed the
    // frame length, so the second step moves nothing and lowers the dirty flag, with no render()
    // in between.
    EXPECT_EQ(framesOver(player, "b", {0, 0}), (std::vector<int>{3, 3}));
    EXPECT_FALSE(player.isDisplayListDirty());
}

TEST(KinePlayerUpdate, LoopingCodesAtTheLastFrame) {
    struct Case {
        std::int32_t looping;
        std::vector<int> frames;
        std::vector<bool> playing;
    };
    // "a" has 3 frames, so the third update is the one that runs past the end: NONE stays on 3 and
    // stops, LOOP plays on from 1, and RESET goes to 1 and stops.
    const std::vector<Case> cases = {
        {KinePlayer::LOOPING_NONE, {2, 3, 3, 3}, {true, true, false, false}},
        {KinePlayer::LOOPING_LOOP, {2, 3, 1, 2}, {true, true, true, true}},
        {KinePlayer::LOOPING_RESET, {2, 3, 1, 1}, {true, true, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.looping);
        KinePlayer player(twoTimelines());
        player.setLooping(c.looping, "a");
        std::vector<std::string> events;
        player.setCompleteListener([&] { events.push_back("complete"); }, "a");
        player.addFrameListener([&](const std::string& path) { events.push_back("1 " + path); }, 1,
                                "a");
        std::vector<bool> playing;
        for (int frame : c.frames) {
            player.update(34);
            EXPECT_EQ(player.getCurrentFrame("a"), frame);
            playing.push_back(player.isPlaying("a"));
        }
        EXPECT_EQ(playing, c.playing);
        // The complete listener runs before the listener of the frame landed on. NONE does not
        // land on frame 1, so it reports only the completion, and a stopped timeline does not
        // complete again in the fourth update.
        const std::vector<std::string> expected = c.looping == KinePlayer::LOOPING_NONE
                                                      ? std::vector<std::string>{"complete"}
                                                      : std::vector<std::string>{"complete", "1 a"};
        EXPECT_EQ(events, expected);
    }
}

TEST(KinePlayerUpdate, AFrameListenerFiresOnceOnTheFirstAdvanceOntoItsFrame) {
    KinePlayer player(twoTimelines());
    int calls = 0;
    player.addFrameListener([&](const std::string&) { ++calls; }, 4, "b");
    player.gotoAndPlay(4, "b"); // a goto never calls frame listeners
    player.gotoAndPlay(1, "b");
    // Twelve steps reach frame 4 twice, at the third and the eighth update, but the first arrival
    // uses the listener up.
    for (int i = 0; i < 12; ++i) {
        player.update(34); // frames 2, 3, 4, 5, 1, 2, 3, 4, ...
    }
    EXPECT_EQ(calls, 1);
}

TEST(KinePlayerUpdate, TheNewerStatesListenersRunFirst) {
    KinePlayer player(twoTimelines());
    std::vector<std::string> order;
    // Both timelines wait on their last frames, so that a single update completes them both.
    player.gotoAndPlay(3, "a");
    player.gotoAndPlay(5, "b");
    player.setCompleteListener([&] { order.push_back("a"); }, "a");
    player.setCompleteListener([&] { order.push_back("b"); }, "b");
    player.update(34);
    // "b" was reached after "a" when the states were made, so it is newer.
    EXPECT_EQ(order, (std::vector<std::string>{"b", "a"}));
}

TEST(KinePlayerUpdate, ADisabledPlayerStandsStillButGotosStillDraw) {
    KinePlayer player(kinetest::pageClip());
    kinetest::TestImages images(20);
    player.setImageList(images.list);
    player.update(0);
    player.render();
    player.enabled = false;
    EXPECT_TRUE(player.gotoAndPlay(4));
    EXPECT_TRUE(player.isDisplayListDirty());
    player.render();
    const std::vector<int> drawn = images.drawn(player.graphic());
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), 1), 0); // the leader is gone
    // While disabled, an update advances no frame and sweeps no state, yet it still lowers the
    // dirty flag that the goto raised.
    player.update(100);
    EXPECT_FALSE(player.isDisplayListDirty());
    EXPECT_EQ(player.getCurrentFrame(), 4);
    EXPECT_TRUE(player.contains("leader")); // not swept
    player.enabled = true;
    // Steps of 0 add no time. It is the sweep, at work again once the player is enabled, that
    // releases the leader's state.
    player.update(0);
    player.update(0);
    EXPECT_FALSE(player.contains("leader"));
}

TEST(KinePlayerUpdate, SymbolSwitchKeepsThePhaseWhenAsked) {
    KinePlayer player(switchingSymbols());
    player.resetTimelineOnSwitch = false;
    // The root is held, so that only the gotos below switch the symbol under "slot".
    player.stop();
    player.gotoAndStop(17, "slot");
    player.update(0);
    player.gotoAndStop(2);
    // Whole lengths of the new symbol are taken off the old frame: 17 - 3 * 5 = 2. The stopped
    // flag is carried over as well.
    EXPECT_EQ(player.getCurrentFrame("slot"), 2); // 17 brought into 1 to 5
    EXPECT_FALSE(player.isPlaying("slot"));
    // A symbol of no frames must not make the phase loop spin.
    player.gotoAndStop(3);
    EXPECT_EQ(player.getCurrentFrame("slot"), 1);
    // A goto inside the empty symbol reports success, but it ends on frame 0 without playing, and
    // nothing is drawn for it.
    EXPECT_TRUE(player.gotoAndPlay(4, "slot"));
    EXPECT_FALSE(player.isPlaying("slot"));
    EXPECT_EQ(player.getCurrentFrame("slot"), 0);
    player.update(100);
    kinetest::TestImages images(2);
    player.setImageList(images.list);
    player.render();
    EXPECT_TRUE(player.graphic().isEmpty());

    player.resetTimelineOnSwitch = true;
    player.gotoAndStop(1);
    player.gotoAndStop(12, "slot");
    // With resetting on, the phase is dropped; kept, frame 12 would have become 12 - 2 * 5 = 2.
    player.gotoAndStop(2);
    EXPECT_EQ(player.getCurrentFrame("slot"), 1);
}

TEST(KinePlayerUpdate, APlayingZeroFrameSymbolCompletesAtEveryAdvanceWithoutSpinning) {
    KinePlayer player(switchingSymbols());
    player.stop();
    player.resetTimelineOnSwitch = false;
    player.gotoAndPlay(3, "slot"); // the 20-frame symbol plays on frame 3
    int completions = 0;
    player.setCompleteListener([&] { ++completions; }, "slot");
    player.gotoAndStop(3); // switch: the playing flag stays set on no frames
    for (int i = 0; i < 3; ++i) {
        player.update(34);
    }
    // Each step of 34 runs past the end of a symbol without frames and so completes once. The
    // listener was set on the 20-frame symbol and is still in place after the switch.
    EXPECT_EQ(completions, 3);
}

TEST(KinePlayerUpdate, StatesOfPathsThatLeftAreReleasedWithWhatTheyShare) {
    using Pool = KineStatePool<KinePlayerImageState>;
    KinePlayer player(kinetest::pageClip());
    player.update(0);
    // The use counts show who holds these objects: 2 means this test and a state of the player, 1
    // means this test alone.
    auto point = std::make_shared<platform::Point>();
    auto mesh = std::make_shared<platform::gpu::Mesh>(nullptr, std::vector<platform::gpu::Vertex>{},
                                                      std::vector<std::uint32_t>{});
    player.setOverridePosition(point, "leader");
    player.setSwapMesh(mesh, "leader.inner");
    EXPECT_EQ(point.use_count(), 2);
    EXPECT_EQ(mesh.use_count(), 2);
    // Read just before the goto, so that the difference is the image state of "leader.inner".
    // "leader" itself is a timeline, and its state goes to another pool.
    const std::size_t spare = Pool::spare();
    player.gotoAndStop(4);
    // The goto leaves the states of vanished paths in place; the sweep inside an update is what
    // releases them.
    player.update(0);
    EXPECT_FALSE(player.contains("leader.inner"));
    EXPECT_EQ(Pool::spare(), spare + 1);
    EXPECT_EQ(point.use_count(), 1);
    EXPECT_EQ(mesh.use_count(), 1);
}

// ---- listeners that change the player in the middle of an update ----

TEST(KinePlayerUpdate, AListenerMayJumpStopAndReplaceListeners) {
    KinePlayer player(twoTimelines());
    player.gotoAndPlay(3, "a");
    player.gotoAndPlay(2, "b");
    // "b" is newer and runs first: it stops "a" before "a" is visited.
    player.addFrameListener(
        [&](const std::string& path) {
            EXPECT_EQ(path, "b");
            player.stop("a");
            player.gotoAndStop(5, path);
            player.addFrameListener([](const std::string&) {}, 3, path); // its own frame
        },
        3, "b");
    player.setCompleteListener([] { FAIL() << "a was stopped"; }, "a");
    player.update(34);
    EXPECT_EQ(player.getCurrentFrame("a"), 3);
    EXPECT_EQ(player.getCurrentFrame("b"), 5);
    // The listener set from inside the call is still there: the old one was taken out before it
    // ran, so nothing erased its replacement afterwards.
    EXPECT_TRUE(player.getTimelineState("b")->takeFrameListener(3));
}

TEST(KinePlayerUpdate, ACompleteListenerMayClearItself) {
    KinePlayer player(twoTimelines());
    player.gotoAndPlay(3, "a");
    int calls = 0;
    player.setCompleteListener(
        [&] {
            ++calls;
            player.setCompleteListener(nullptr, "a");
        },
        "a");
    // The first update completes and goes to frame 1, the next two reach 2 and 3, and the fourth
    // runs past the end again, by then without a listener.
    player.update(34);
    player.update(34);
    player.update(34);
    player.update(34);
    EXPECT_EQ(calls, 1);
}

TEST(KinePlayerUpdate, AListenerMayDisposeStatesTheWalkHasNotReached) {
    KinePlayer player(kinetest::pageClip());
    player.update(0);
    // The ID belongs to the path, so one number finds the leader as a timeline before the goto and
    // as an image after it.
    const int leaderID = player.getPathID("leader");
    // "moves.units" is newer than "leader"; its listener turns "leader" into
    // an image, which returns the leader's timeline state to its pool, and
    // the refresh hands it out again at once for another path.
    player.getTimelineState("moves.units")->accumulator = 40;
    player.addFrameListener([&](const std::string&) { player.gotoAndStop(3); }, 2, "moves.units");
    // The leader is due to advance too, as 40 exceeds 33.333. A walk that still followed its old
    // state would advance whichever path uses that state now.
    player.getTimelineState("leader")->accumulator = 40;
    player.update(0);
    EXPECT_EQ(player.getCurrentFrame(), 3);
    EXPECT_TRUE(player.getImageStateByID(leaderID));
    EXPECT_FALSE(player.getTimelineStateByID(leaderID));
    // Every timeline state that the goto made waits for the next update.
    for (auto* state = player.getTimelineState(); state; state = state->next) {
        // "moves.units" is left out because it advanced in this update and can still hold its
        // surplus, 40 - 33.333.
        if (state != player.getTimelineState("moves.units")) {
            EXPECT_LE(state->accumulator, 0) << state->pathID;
        }
    }
}

TEST(KinePlayerUpdate, AListenerMayDestroyThePlayer) {
    KinePlayer player(twoTimelines());
    player.gotoAndPlay(3, "a");
    player.gotoAndPlay(3, "b");
    player.setCompleteListener([&] { player.destroy(); }, "a");
    player.addFrameListener([&](const std::string&) { player.destroy(); }, 4, "b");
    // "b" is newer, so it reaches frame 4 first and destroys the player while this update is
    // running. "a" would have completed next.
    player.update(34);
    EXPECT_TRUE(player.isDestroyed());
    EXPECT_EQ(player.kineClip(), nullptr);
    // Once destroyed, the player still accepts calls: a second destroy() is allowed, a goto
    // returns false and a frame reads as -1.
    player.destroy();
    player.update(34);
    player.render();
    EXPECT_FALSE(player.gotoAndStop(1));
    EXPECT_EQ(player.getCurrentFrame("a"), -1);
    player.setDrawInterrupt([] {}, "a");
}

TEST(KinePlayerUpdate, AListenerMayDeleteThePlayer) {
    auto player = std::make_unique<KinePlayer>(twoTimelines());
    player->gotoAndPlay(3, "a");
    player->gotoAndPlay(3, "b");
    // reset() deletes the player inside its own update. After the listener returns, the update
    // must touch no member, and the running closure must not be owned by the player's state alone.
    player->addFrameListener([&](const std::string&) { player.reset(); }, 4, "b");
    player->setCompleteListener([] { FAIL() << "the player is gone"; }, "a");
    player->update(34);
    EXPECT_EQ(player, nullptr);
}
