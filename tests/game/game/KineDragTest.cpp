/*
 * Drives KineDrag, which lets the player carry marchers between slots, with real pointer input on
 * a headless host. Each press, move or release is followed by one turn, in which the fixture
 * updates the controller and then renders the player; the tests read the resulting positions,
 * arrangement and recorded signals. Slots are 200 units apart, and an arrangement lists for each
 * slot the id of the marcher in it, ids being the slots found by setup(). The later tests cover
 * what ends a drag early: disabling, a lost release, destruction and refused input.
 */
#include "game/game/KineDrag.h"

#include "framework/kine/KineTestImages.h"
#include "framework/kine/data/KineClipBuilder.h"
#include "framework/kine/player/KinePlayer.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/trace/Trace.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using framework::kine::KineClip;
using framework::kine::KineClipBuilder;
using framework::kine::KinePlayer;
using framework::kine::KineSymbol;
using game::KineDrag;

namespace {

/// A band of three marchers standing at x 100, 300 and 500 of the player
/// ("marcher3" at the smallest x, as the game's art has it), y 0, each drawing
/// image k - 1 inside its ".inner" timeline. The player's graphic sits at
/// (40, 400) on the GPU stage at half size, so pointer pixels and player
/// units differ; it draws and the controller updates once per frame of a
/// headless host, as the gameplay screen does.
class KineDragTest : public ::testing::Test {
protected:
    static constexpr double ORIGIN_X = 40;
    static constexpr double ORIGIN_Y = 400;
    static constexpr double SCALE = 0.5;

    void SetUp() override {
        KineSymbol root(1);
        // Puts marcher 1 at 500, marcher 2 at 300 and marcher 3 at 100, so the names run against
        // the slots. A mix-up of name and slot number therefore shows.
        for (int k = 1; k <= 3; ++k) {
            auto inner = std::make_shared<KineSymbol>(1);
            inner->image(1, "body", k - 1);
            auto marcher = std::make_shared<KineSymbol>(3);
            marcher->timeline({1, 3}, "inner", inner);
            root.timeline(1, "marcher" + std::to_string(k), marcher,
                          platform::Matrix{1, 0, 0, 1, 500.0 - 200 * (k - 1), 0});
        }
        player =
            std::make_unique<KinePlayer>(std::make_shared<KineClip>(KineClipBuilder::build(root)));
        player->setImageList(images.list);
        player->graphic().x = ORIGIN_X;
        player->graphic().y = ORIGIN_Y;
        player->graphic().scaleX = player->graphic().scaleY = SCALE;
        host.gpuStage().addChild(player->graphic());
        // Updating comes first, so that the frame drawn shows the positions just worked out. Both
        // pointers are checked because this listener is in place before the controller exists and
        // stays after a test deletes it.
        host.stage().events.enterFrame.add(platform::ListenerKey(this), [this](platform::Event&) {
            if (drag) {
                drag->update();
            }
            if (player) {
                player->render();
            }
        });
        // One frame has to be drawn before setup(), which takes the slots from where the marchers
        // were drawn.
        host.turn();

        drag = std::make_unique<KineDrag>(*player, host.stage());
        // Upper edge of the press zone: presses count from y -300 down to 0.
        drag->minDragY = -300;
        ASSERT_TRUE(drag->setup({"marcher3", "marcher2", "marcher1"}));
        listen(*drag);
    }
    void TearDown() override { platform::Trace::reset(); }

    // All three signals go into one list, so tests can check their order as well as their number.
    // The controller is a parameter because one test listens to a second one.
    void listen(KineDrag& controller) {
        controller.onStartDrag.add(platform::ListenerKey(this), [this](const std::string& path) {
            signals.push_back("start " + path);
        });
        controller.onStopDrag.add(platform::ListenerKey(this), [this](const std::string& path) {
            signals.push_back("stop " + path);
        });
        controller.onMoveMade.add(platform::ListenerKey(this),
                                  [this] { signals.push_back("move"); });
    }

    // Pointer input in the player's units, one turn each.
    void press(double x, double y = -20) {
        // With the half scale, press(100) lands on pixel 40 + 100 * 0.5 = 90 across and 400 - 20 *
        // 0.5 = 390 down. A controller that forgot to convert pixels would pick the wrong marcher.
        host.pressPixels(ORIGIN_X + x * SCALE, ORIGIN_Y + y * SCALE);
        host.turn();
    }
    void move(double x, double y = -20) {
        host.movePixels(ORIGIN_X + x * SCALE, ORIGIN_Y + y * SCALE);
        host.turn();
    }
    // The defaults serve tests that don't care where the pointer is let go. A release far from the
    // last move does not carry the marcher there: the arrangement stays as the last move left it.
    void release(double x = 0, double y = -20) {
        host.releasePixels(ORIGIN_X + x * SCALE, ORIGIN_Y + y * SCALE);
        host.turn();
    }

    // A marcher without an override gives (-1, -1), which no test expects, so the comparison fails
    // instead of reading an empty optional.
    platform::Point positionOf(const std::string& path) const {
        const auto position = player->getOverridePosition(path);
        return position ? *position : platform::Point{-1, -1};
    }
    // The distance left halves each frame, so after 60 frames even a full slot of 200 is far below
    // the 1e-6 the tests allow.
    void settle() {
        for (int frame = 0; frame < 60; ++frame) {
            host.turn();
        }
    }

    platform::HeadlessHost host;
    kinetest::TestImages images{3};
    std::unique_ptr<KinePlayer> player;
    // Declared after the player it refers to, and so destroyed before it.
    std::unique_ptr<KineDrag> drag;
    std::vector<std::string> signals;
};

using Strings = std::vector<std::string>;

} // namespace

// The slot distance is the gap between neighbouring marchers, 300 - 100. Straight after setup()
// each marcher holds the id of its own slot.
TEST_F(KineDragTest, SetupReadsTheSlotsFromTheDrawnMarchers) {
    EXPECT_EQ(drag->numRegions(), 3);
    EXPECT_DOUBLE_EQ(drag->pixelsPerRegion(), 200);
    EXPECT_EQ(*drag->order(), (KineDrag::Order{0, 1, 2}));
    EXPECT_FALSE(drag->isSolved()); // no solution before an arrangement is set
    host.turn();
    EXPECT_EQ(positionOf("marcher3"), (platform::Point{100, 0}));
    EXPECT_EQ(positionOf("marcher1"), (platform::Point{500, 0}));
}

TEST_F(KineDragTest, DraggingPastTheWindowSolvesTheSharedArrangementInPlace) {
    // Id 1 is "marcher2" and stands first, so one swap restores the arrangement from setup(),
    // which is the solution. The controller keeps this very object and changes it in place, so
    // whoever shares it sees each swap at once.
    auto shared = std::make_shared<KineDrag::Order>(KineDrag::Order{1, 0, 2});
    ASSERT_TRUE(drag->setOrder(shared));
    EXPECT_EQ(drag->order(), shared);
    EXPECT_EQ(drag->minMoves(), 1);
    EXPECT_EQ(drag->paths(), (Strings{"marcher2", "marcher3", "marcher1"}));
    EXPECT_FALSE(drag->isSolved());
    host.turn();
    EXPECT_EQ(positionOf("marcher2"), (platform::Point{100, 0}));

    press(100);
    EXPECT_EQ(signals, Strings{"start marcher2"});
    // A carried marcher is lifted by 50 units and put down again on release.
    EXPECT_EQ(positionOf("marcher2"), (platform::Point{100, -50}));
    move(210); // half a slot and 10 units: not yet past
    EXPECT_EQ(*shared, (KineDrag::Order{1, 0, 2}));
    // The limit is 100 + 200 / 2 + 10 = 210 and must be passed, not just reached. The swap happens
    // during the move, not at the release.
    move(211);
    EXPECT_EQ(*shared, (KineDrag::Order{0, 1, 2}));
    EXPECT_EQ(drag->paths(), (Strings{"marcher3", "marcher2", "marcher1"}));
    EXPECT_TRUE(drag->isSolved());
    EXPECT_EQ(positionOf("marcher2"), (platform::Point{211, -50}));

    release(211);
    // The move is reported before the stop, so a listener to the stop can count on the move being
    // recorded.
    EXPECT_EQ(signals, (Strings{"start marcher2", "move", "stop marcher2"}));
    settle();
    EXPECT_NEAR(positionOf("marcher2").x, 300, 1e-6);
    EXPECT_EQ(positionOf("marcher2").y, 0);
    EXPECT_NEAR(positionOf("marcher3").x, 100, 1e-6);
}

TEST_F(KineDragTest, TheDisplacedNeighbourEasesHalfwayEachFrame) {
    press(100);
    // Past the first limit of 210 but short of the next one, 300 + 110 = 410, so exactly one
    // neighbour changes places.
    move(311);
    ASSERT_EQ(*drag->order(), (KineDrag::Order{1, 0, 2}));
    // The turn of the move already eased "marcher2" once, from 300 towards 100.
    EXPECT_DOUBLE_EQ(positionOf("marcher2").x, 200);
    host.turn();
    EXPECT_DOUBLE_EQ(positionOf("marcher2").x, 150);
    host.turn();
    EXPECT_DOUBLE_EQ(positionOf("marcher2").x, 125);
    // The carried marcher follows the pointer only.
    EXPECT_DOUBLE_EQ(positionOf("marcher3").x, 311);
}

// What counts is the arrangement at the release compared with the one at the press. Carrying a
// marcher away and back in one drag is no move.
TEST_F(KineDragTest, AMoveCountsOnlyWhenTheOrderChanged) {
    struct Case {
        const char* name;
        std::vector<double> moves;
        Strings signals;
    };
    // From slot 300 the limit to the right is 410, so 400 stays and 411 swaps. The way back has a
    // wider margin than the way out, which keeps a pointer trembling near the limit from swapping
    // to and fro.
    const std::vector<Case> cases = {
        {"no motion", {}, {"start marcher2", "stop marcher2"}},
        {"within the window", {400}, {"start marcher2", "stop marcher2"}},
        // Back needs half a slot and 30 past the new slot (500): below 370.
        {"right and back", {411, 371, 369}, {"start marcher2", "stop marcher2"}},
        {"right, not back", {411, 371}, {"start marcher2", "move", "stop marcher2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        signals.clear();
        // Puts "marcher2" back in the middle slot, since the case before may have moved it.
        ASSERT_TRUE(drag->setup({"marcher3", "marcher2", "marcher1"}));
        press(300);
        EXPECT_EQ(positionOf("marcher2").y, -50);
        for (double x : c.moves) {
            move(x);
        }
        release();
        EXPECT_EQ(signals, c.signals);
        host.turn();
        EXPECT_EQ(positionOf("marcher2").y, 0);
    }
}

// Three slots of 200 around 100, 300 and 500 cover x from 0 to 600, both ends included, as are y
// -300 and 0. At 200, midway between two slots, the right one wins.
TEST_F(KineDragTest, ThePressZonePicksTheNearestSlot) {
    struct Case {
        double x, y;
        const char* picked; // nullptr: none
    };
    const std::vector<Case> cases = {
        {0, -20, "marcher3"},    {-1, -20, nullptr},     {600, -20, "marcher1"},
        {601, -20, nullptr},     {199, -20, "marcher3"}, {200, -20, "marcher2"},
        {300, -300, "marcher2"}, {300, -301, nullptr},   {300, 0, "marcher2"},
        {300, 1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        signals.clear();
        press(c.x, c.y);
        EXPECT_EQ(drag->draggedPath(), c.picked ? c.picked : "");
        release(c.x, c.y);
        // A press and release on the spot gives a start and a stop but no move; a press outside
        // the zone gives nothing.
        EXPECT_EQ(signals.size(), c.picked ? 2u : 0u);
    }
}

// Pulling further left has no slot to reach, so the position is held at 100 instead of following
// the pointer.
TEST_F(KineDragTest, TheFirstMarcherNeverLeavesTheFirstSlotToTheLeft) {
    press(100);
    for (double x : {50.0, -100.0, -400.0}) {
        move(x);
    }
    EXPECT_DOUBLE_EQ(positionOf("marcher3").x, 100);
    release();
    EXPECT_EQ(*drag->order(), (KineDrag::Order{0, 1, 2}));
    EXPECT_EQ(signals, (Strings{"start marcher3", "stop marcher3"}));
}

TEST_F(KineDragTest, TheDraggedMarchersLayerStaysOnTop) {
    // The root draws "marcher1" (image 0) first and "marcher3" (image 2) last.
    EXPECT_EQ(images.drawn(player->graphic()), (std::vector<int>{0, 1, 2}));
    press(500);
    release();
    host.turn();
    // The new order is looked up in the clip itself as well as in the drawn images: the last layer
    // of a frame is drawn on top. It stays that way after the marcher is put down.
    const auto& root = player->kineClip()->timelineLibrary[player->kineClip()->root.libraryID];
    const auto& layers = root.frameAt(1)->layers;
    EXPECT_EQ(player->kineClip()->pathLibrary[layers.back().pathID], "marcher1");
    EXPECT_EQ(images.drawn(player->graphic()), (std::vector<int>{1, 2, 0}));
}

TEST_F(KineDragTest, PressesAreIgnoredWhileDisabledAndDisablingEndsADragWithoutAMove) {
    drag->setEnabled(false);
    press(100);
    release();
    EXPECT_TRUE(signals.empty());
    drag->setEnabled(true);
    // A copy, because the controller changes its arrangement in place and a pointer to it would
    // follow the drag.
    const KineDrag::Order before = *drag->order();
    press(100);
    move(311);
    // Two swaps are made by now: 311 passes the limit of the first slot and 520 that of the
    // second, so the marcher stands last.
    move(520);
    host.turn();
    ASSERT_NE(*drag->order(), before);
    // Disabling cancels the drag instead of finishing it: both swaps are undone and the stop comes
    // without a move.
    drag->setEnabled(false);
    EXPECT_EQ(signals, (Strings{"start marcher3", "stop marcher3"}));
    EXPECT_EQ(*drag->order(), before) << "the marcher goes back to where it was picked up";
    EXPECT_EQ(drag->draggedPath(), "");
    // The pointer it followed moves it no more, and its release counts nothing.
    move(100);
    release();
    host.turn();
    EXPECT_EQ(*drag->order(), before);
    EXPECT_EQ(signals, (Strings{"start marcher3", "stop marcher3"}));
}

// A new press closes the open drag just as a release would, so the swap made at 311 still counts
// as a move, and only then does the new drag start. Without this, "marcher3" would stay lifted.
TEST_F(KineDragTest, APressWhoseReleaseWasLostEndsTheOpenDragFirst) {
    press(100);
    move(311);
    // The release happened outside the window and never arrived.
    press(500);
    EXPECT_EQ(signals, (Strings{"start marcher3", "move", "stop marcher3", "start marcher1"}));
    host.turn();
    EXPECT_EQ(positionOf("marcher3").y, 0);
    EXPECT_EQ(positionOf("marcher1").y, -50);
    release();
    EXPECT_EQ(signals.back(), "stop marcher1");
}

// Calling destroy() twice must do no harm, and afterwards no mouse listener may be left on the
// stage. The second half turns it round: the controller lives on while its player is destroyed.
TEST_F(KineDragTest, ADestroyedControllerOrPlayerIgnoresThePointer) {
    drag->destroy();
    drag->destroy();
    press(100);
    move(311);
    release();
    drag->update();
    EXPECT_TRUE(signals.empty());
    EXPECT_EQ(host.stage().events.mouseDown.numListeners(), 0u);

    auto second = std::make_unique<KineDrag>(*player, host.stage());
    second->minDragY = -300;
    ASSERT_TRUE(second->setup({"marcher3", "marcher2", "marcher1"}));
    listen(*second);
    player->destroy();
    press(100);
    release();
    second->update();
    EXPECT_TRUE(signals.empty());
}

TEST_F(KineDragTest, AListenerMayDeleteTheControllerDuringTheRelease) {
    // Runs in the middle of the release, after the fixture's own listener has noted the move. The
    // release code must not touch the controller once this signal returns, which is why no stop
    // follows.
    drag->onMoveMade.add(platform::ListenerKey(&host), [this] { drag.reset(); });
    press(100);
    move(311);
    release();
    EXPECT_EQ(drag, nullptr);
    EXPECT_EQ(signals, (Strings{"start marcher3", "move"}));
    // Deleting the controller has to take its listeners off the stage, or the next pointer event
    // would reach a dead object.
    EXPECT_EQ(host.stage().events.mouseUp.numListeners(), 0u);
}

TEST_F(KineDragTest, BadSlotsOrArrangementsAreRefused) {
    std::vector<std::string> lines;
    platform::Trace::setSink([&](std::string_view line) { lines.emplace_back(line); });
    // In turn: too few slots, a path that does not exist, slots that run from right to left, and
    // one marcher named twice.
    const std::vector<std::vector<std::string>> badSlots = {
        {"marcher3"},
        {"marcher3", "nobody"},
        {"marcher1", "marcher2", "marcher3"}, // right to left
        {"marcher2", "marcher2"},
    };
    for (const auto& paths : badSlots) {
        EXPECT_FALSE(drag->setup(paths));
        // A refused setup() does not keep the former band: there are no slots left, and pointer
        // input and updates do nothing until a good setup() follows.
        EXPECT_EQ(drag->numRegions(), 0);
        press(300);
        release();
        drag->update();
    }
    EXPECT_TRUE(signals.empty());
    // One line is traced for each refusal and none by the input after it.
    EXPECT_EQ(lines.size(), badSlots.size());

    ASSERT_TRUE(drag->setup({"marcher3", "marcher2", "marcher1"}));
    // Wrong length, an id past the end, an id given twice and a negative id. Unlike setup(), a
    // refused setOrder() keeps the arrangement it had.
    for (const KineDrag::Order& bad : {KineDrag::Order{0, 1}, KineDrag::Order{0, 1, 3},
                                       KineDrag::Order{0, 0, 1}, KineDrag::Order{-1, 0, 1}}) {
        EXPECT_FALSE(drag->setOrder(std::make_shared<KineDrag::Order>(bad)));
    }
    EXPECT_FALSE(drag->setOrder(nullptr));
    EXPECT_EQ(*drag->order(), (KineDrag::Order{0, 1, 2}));
}

// Ids keep the meaning setup() gave them and are not counted from the arrangement before: in {2,
// 0, 1} slot 0 holds id 2, which is "marcher1".
TEST_F(KineDragTest, ASecondArrangementPutsEachMarcherWhereItsIdIsListed) {
    ASSERT_TRUE(drag->setOrder(std::make_shared<KineDrag::Order>(KineDrag::Order{1, 2, 0})));
    ASSERT_TRUE(drag->setOrder(std::make_shared<KineDrag::Order>(KineDrag::Order{2, 0, 1})));
    // Id k is the marcher that setup found in slot k.
    EXPECT_EQ(drag->paths(), (Strings{"marcher1", "marcher3", "marcher2"}));
    // The solution is the arrangement held just before: carry "marcher2" (id 1)
    // from the last slot to the first.
    EXPECT_FALSE(drag->isSolved());
    // Picks up "marcher2" in the last slot. At 389 it is past 500 - 110 = 390 and swaps to the
    // middle, giving {2, 1, 0}; 169 is far enough left of 300 for the second swap, giving {1, 2,
    // 0}. Two swaps in one drag still count as one move.
    press(500);
    move(389);
    move(169);
    release();
    EXPECT_EQ(*drag->order(), (KineDrag::Order{1, 2, 0}));
    EXPECT_TRUE(drag->isSolved());
    EXPECT_EQ(signals, (Strings{"start marcher2", "move", "stop marcher2"}));
}
