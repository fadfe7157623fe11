/*
 * Drives a click handler with simulated pointer input and checks the button frames it shows and
 * the callbacks it makes. Pointer events reach the handler through the stage, and it answers them
 * in update(), which the fixture calls on every frame; a test therefore acts, lets the host take a
 * turn, and then looks at frames and clicks. Events can also be delivered in a burst before one
 * update, which is how quick taps are tested. Several tests have a callback remove the area,
 * handler or player that is in use at that moment.
 */
#include "framework/kine/control/KineClick.h"

#include "framework/control/ControlManager.h"
#include "framework/control/MouseControlManager.h"
#include "framework/kine/data/KineClipBuilder.h"
#include "framework/kine/player/KinePlayer.h"
#include "platform/headless/HeadlessHost.h"

#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace framework;
using namespace framework::kine;

namespace {

/// A player whose root holds buttons "a", "b" and "c", three frames each, and
/// a click handler updated once per frame of a headless host, as a screen does.
/// Player units are stage pixels here: the graphic sits untransformed on the GPU stage.
class KineClickTest : public ::testing::Test {
protected:
    // The frame listener looks at the click member anew each time, because tests replace the
    // handler, and some leave none.
    void SetUp() override {
        makePlayerAndHandler();
        ControlManager::init(&host.stage(), true, true, false);
        // Lets pointer input count from the start; one test below switches this off again to see
        // the state before it.
        MouseControlManager::mouseEnabled = true;
        host.stage().events.enterFrame.add(platform::ListenerKey(this), [this](platform::Event&) {
            if (click) {
                click->update();
            }
        });
    }
    void TearDown() override {
        ControlManager::reset();
        // Touch mode, padding, the cursor and the enabled flag are static, so a value left by one
        // test would reach the next.
        KineClick::resetStatics();
    }

    /// A new player and handler in place of those there are.
    void makePlayerAndHandler() {
        // The old handler was built on the old player, so it goes before that player is replaced.
        click.reset();
        // All three buttons share this symbol. The tests read its frames as 1 for off, 2 for over
        // and 3 for down.
        auto button = std::make_shared<KineSymbol>(3);
        for (int f = 1; f <= 3; ++f) {
            button->image(f, "face", 0);
        }
        KineSymbol root(1);
        root.timeline(1, "a", button).timeline(1, "b", button).timeline(1, "c", button);
        player =
            std::make_unique<KinePlayer>(std::make_shared<KineClip>(KineClipBuilder::build(root)));
        host.gpuStage().addChild(player->graphic());
        click = std::make_unique<KineClick>(*player, host.stage());
    }

    /// Taps at stage (x, 25) delivered straight to the stage, as the loop
    /// delivers a burst in one turn.
    void deliverTaps(int taps, double x) {
        // No turn is taken between the taps, so the handler finds all of them waiting at its next
        // update.
        auto& stage = host.stage();
        for (int tap = 0; tap < taps; ++tap) {
            stage.dispatchPointer(stage.events.mouseDown, x, 25);
            stage.dispatchPointer(stage.events.mouseUp, x, 25);
        }
    }

    // Adding a path that already has an area replaces that area's settings. The callback records
    // the path, so the clicks vector holds the order of clicks across all buttons.
    void addButton(const std::string& path, double x, double y, double w = 100, double h = 50,
                   double degrees = 0) {
        click->addArea(
            path, [this](const std::string& p) { clicks.push_back(p); }, x, y, w, h, degrees);
    }
    void moveTo(double x, double y) {
        host.movePixels(x, y);
        host.turn();
    }
    // Presses wherever the pointer was last moved to, so a moveTo() has to come first.
    void press() {
        host.pressPixels(host.stage().mouseX(), host.stage().mouseY());
        host.turn();
    }
    void release() {
        host.releasePixels(host.stage().mouseX(), host.stage().mouseY());
        host.turn();
    }
    int frame(const std::string& path) const { return player->getCurrentFrame(path); }

    // Members are destroyed in reverse order, so the handler goes before the player and the host
    // it was built on.
    platform::HeadlessHost host;
    std::unique_ptr<KinePlayer> player;
    std::unique_ptr<KineClick> click;
    std::vector<std::string> clicks;
};

} // namespace

TEST_F(KineClickTest, OffOverDownFramesAndAClick) {
    addButton("a", 0, 0);
    host.turn();
    EXPECT_EQ(frame("a"), 1);
    moveTo(50, 25);
    EXPECT_EQ(frame("a"), 2);
    EXPECT_EQ(KineClick::mouseCursor, "button");
    press();
    EXPECT_EQ(frame("a"), 3);
    EXPECT_TRUE(clicks.empty());
    // The click is reported on the release, not on the press, and the button falls back to over
    // because the pointer is still on it.
    release();
    EXPECT_EQ(clicks, std::vector<std::string>{"a"});
    EXPECT_EQ(frame("a"), 2);
    moveTo(500, 500);
    EXPECT_EQ(frame("a"), 1);
}

TEST_F(KineClickTest, TouchModeShowsNoHoverAndTheGameFramesLookIdleWhenHovered) {
    KineClick::touchMode = true;
    addButton("a", 0, 0);
    moveTo(50, 25);
    EXPECT_EQ(frame("a"), 1);
    press();
    release();
    EXPECT_EQ(clicks.size(), 1u);
    // The pointer is still over the button, yet in touch mode it returns to the off frame.
    EXPECT_EQ(frame("a"), 1);
}

TEST_F(KineClickTest, NothingReactsBeforeTheFirstCountedPointerEvent) {
    // Undoes the fixture's setting, so the press below has to be ignored although it lies on the
    // button.
    MouseControlManager::mouseEnabled = false;
    addButton("a", 0, 0);
    moveTo(50, 25);
    press();
    release();
    EXPECT_EQ(frame("a"), 1);
    EXPECT_TRUE(clicks.empty());
    EXPECT_FALSE(MouseControlManager::mouseActive());
}

namespace {

/// A press or a release the stage delivers, at stage x, on the line y = 25.
struct StageButton {
    // LostUp is delivered as an ordinary release with the last argument of dispatchPointer() set
    // to true. It ends the hold without a click.
    enum Kind { Down, Up, LostUp } kind;
    double x;
};

} // namespace

TEST_F(KineClickTest, EveryPressAndReleaseOfOneUpdateIsAnsweredWhereItHappened) {
    using enum StageButton::Kind;
    struct Case {
        const char* what;
        std::vector<StageButton> delivered;
        std::vector<std::string> clicks;
        /// The frames of "a" and "b" once the update is done.
        int frameA, frameB;
    };
    // A click needs a press and a release on the same area, while the frames follow the last event
    // alone. In "a press on a, released over b" nothing is clicked and b shows over (2); in "a
    // tap, then a press held" a has its click and b stays down (3).
    const Case cases[] = {
        {"a tap", {{Down, 50}, {Up, 50}}, {"a"}, 2, 1},
        {"two taps on one area", {{Down, 50}, {Up, 50}, {Down, 50}, {Up, 50}}, {"a", "a"}, 2, 1},
        {"three taps on one area",
         {{Down, 50}, {Up, 50}, {Down, 50}, {Up, 50}, {Down, 50}, {Up, 50}},
         {"a", "a", "a"},
         2,
         1},
        {"taps on two areas", {{Down, 50}, {Up, 50}, {Down, 250}, {Up, 250}}, {"a", "b"}, 1, 2},
        {"a tap, then a press held", {{Down, 50}, {Up, 50}, {Down, 250}}, {"a"}, 1, 3},
        {"a tap whose release lies outside the area", {{Down, 50}, {Up, 500}}, {}, 1, 1},
        {"a press on a, released over b", {{Down, 50}, {Up, 250}}, {}, 1, 2},
        {"a tap outside, then one on a",
         {{Down, 500}, {Up, 500}, {Down, 50}, {Up, 50}},
         {"a"},
         2,
         1},
        {"a tap, then a press ended as lost",
         {{Down, 50}, {Up, 50}, {Down, 50}, {LostUp, 50}},
         {"a"},
         2,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        makePlayerAndHandler();
        addButton("a", 0, 0);
        addButton("b", 200, 0);
        // Starts the pointer outside both areas, so that any frame other than 1 comes from the
        // delivered events.
        moveTo(500, 25);
        clicks.clear();
        // Straight to the stage, as the loop delivers a burst in one turn.
        auto& stage = host.stage();
        for (const StageButton& button : c.delivered) {
            stage.dispatchPointer(button.kind == Down ? stage.events.mouseDown
                                                      : stage.events.mouseUp,
                                  button.x, 25, button.kind == LostUp);
        }
        host.turn();
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_EQ(frame("a"), c.frameA);
        EXPECT_EQ(frame("b"), c.frameB);
        // Only the held press on b ends this way. Letting go shows that the press survived the
        // burst, and leaves no button held for the next case.
        if (c.delivered.back().kind == Down) {
            stage.dispatchPointer(stage.events.mouseUp, c.delivered.back().x, 25);
            host.turn();
            EXPECT_EQ(clicks.back(), "b") << "the press held still clicks when let go";
        }
    }
}

TEST_F(KineClickTest, ABurstStopsAtACallbackThatTakesItsAreaHandlerOrPlayerAway) {
    struct Case {
        const char* what;
        std::function<void()> deed;
        /// Clicks after the burst's update, and after one more.
        std::size_t clicks, clicksLater;
    };
    // Three taps wait when the first click does its deed. If the player or handler goes, the other
    // two are lost. If only the areas are replaced, the update stops after one click and the next
    // one gives the two remaining taps to the new area, which makes three.
    const Case cases[] = {
        {"the player deleted", [this] { player.reset(); }, 1, 1},
        {"the handler deleted", [this] { click.reset(); }, 1, 1},
        {"the handler destroyed", [this] { click->destroy(); }, 1, 1},
        {"the areas replaced: the taps left click the new one",
         [this] {
             click->removeAllAreas();
             addButton("a", 0, 0);
         },
         1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        makePlayerAndHandler();
        click->addArea(
            "a",
            [&](const std::string& path) {
                // The click is recorded before the deed, which may destroy the handler that is
                // making this call.
                clicks.push_back(path);
                c.deed();
            },
            0, 0, 100, 50);
        moveTo(50, 25);
        clicks.clear();
        deliverTaps(3, 50);
        host.turn();
        EXPECT_EQ(clicks.size(), c.clicks);
        host.turn();
        EXPECT_EQ(clicks.size(), c.clicksLater);
    }
}

TEST_F(KineClickTest, TapsWaitForThePointerAndAreForgottenByAHandlerIgnoringIt) {
    struct Case {
        const char* what;
        int taps;
        /// What keeps the update of the taps' turn from answering them.
        std::function<void()> meanwhile;
        std::function<void()> after;
        std::size_t clicks;
    };
    // Taking up the keyboard only delays the taps, whereas a handler that ignores the pointer
    // drops them. Each tap takes two places in the queue, a press and a release, so of 100 taps
    // only half as many as there are places can be answered.
    const Case cases[] = {
        {"the keyboard taken up in the taps' turn", 3, [] { ControlManager::onUseKeyboard(); },
         [] {}, 3},
        {"more than may wait", 100, [] { ControlManager::onUseKeyboard(); }, [] {},
         KineClick::MAX_WAITING_BUTTONS / 2},
        {"the handler ignoring the pointer", 3, [this] { click->soloEnabled = false; },
         [this] { click->soloEnabled = true; }, 0},
        {"every handler ignoring the pointer", 3, [] { KineClick::enabled = false; },
         [] { KineClick::enabled = true; }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        makePlayerAndHandler();
        addButton("a", 0, 0);
        moveTo(50, 25);
        clicks.clear();
        deliverTaps(c.taps, 50);
        c.meanwhile();
        host.turn();
        EXPECT_TRUE(clicks.empty());
        c.after();
        // Moving brings the pointer back into use and runs the update that answers whatever is
        // still waiting. The new position is inside the area too.
        moveTo(60, 25);
        EXPECT_EQ(clicks.size(), c.clicks);
    }
}

TEST_F(KineClickTest, AReleaseIsJudgedWhereItHappened) {
    addButton("a", 0, 0);
    const struct {
        const char* what;
        bool slowPress;
    } cases[] = {{"a quick tap, then a move away", false}, {"a slow press", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        clicks.clear();
        moveTo(50, 25);
        host.pressPixels(50, 25);
        if (c.slowPress) {
            host.turn();
        }
        host.releasePixels(50, 25);
        // The release and this move reach the handler in the same update, when the pointer is
        // already far away. The click must go by the position stored with the release, and the
        // frame by the current one.
        host.movePixels(500, 500);
        host.advance(100);
        EXPECT_EQ(clicks, std::vector<std::string>{"a"});
        EXPECT_EQ(frame("a"), 1) << "off once the pointer has gone";
    }
}

TEST_F(KineClickTest, PressSlideAndReleaseCases) {
    addButton("a", 0, 0);
    addButton("b", 200, 0);
    // Slide off and back while held: a click.
    moveTo(50, 25);
    press();
    moveTo(500, 500);
    // Leaving while held shows the button as off, but the press still belongs to it and counts
    // again on return.
    EXPECT_EQ(frame("a"), 1);
    moveTo(50, 25);
    EXPECT_EQ(frame("a"), 3);
    release();
    EXPECT_EQ(clicks, std::vector<std::string>{"a"});
    // Press on a, release over b: no click, b shows over.
    press();
    moveTo(250, 25);
    release();
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_EQ(frame("b"), 2);
    // Press outside, slide onto a, release: down while held, then over, no click.
    moveTo(500, 500);
    press();
    // The area shows down under a held pointer, but the press began elsewhere, so the release is
    // no click.
    moveTo(50, 25);
    EXPECT_EQ(frame("a"), 3);
    release();
    EXPECT_EQ(frame("a"), 2);
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(KineClickTest, DisablingOrCancellingThePressedArea) {
    addButton("a", 0, 0);
    moveTo(50, 25);
    press();
    click->setEnabled("a", false);
    host.turn();
    // Enabling the area again before the release does not bring the cancelled press back.
    click->setEnabled("a", true);
    release();
    EXPECT_TRUE(clicks.empty()) << "disabling the pressed area cancels the click";

    press();
    // Unlike disabling, cancelling lets the next update take the press up again, because the
    // button is still held over the area. The release therefore clicks.
    click->cancel();
    host.turn();
    EXPECT_EQ(frame("a"), 3) << "held over the pressed area: down again";
    release();
    EXPECT_EQ(clicks, std::vector<std::string>{"a"});
}

TEST_F(KineClickTest, NearestCentreWinsAndTiesGoToTheLaterArea) {
    addButton("a", 0, 0);
    addButton("b", 50, 0);
    moveTo(60, 25); // 10 from a's centre, 40 from b's
    EXPECT_EQ(frame("a"), 2);
    EXPECT_EQ(frame("b"), 1);
    moveTo(75, 25); // equally far: b, added later
    EXPECT_EQ(frame("a"), 1);
    EXPECT_EQ(frame("b"), 2);
    addButton("a", 0, 0); // a refreshed area moves behind every other and wins ties
    host.turn();
    EXPECT_EQ(frame("a"), 2);
    EXPECT_EQ(frame("b"), 1);

    // A full-screen area competes with a button by the distance to their centres.
    click->removeAllAreas();
    // This area's centre is (0, 0), about 195 from the pointer, while the pointer sits exactly on
    // a's centre at (150, 125). The small button wins although both are hit.
    addButton("c", -640, -640, 1280, 1280);
    addButton("a", 100, 100);
    moveTo(150, 125);
    EXPECT_EQ(frame("a"), 2);
    EXPECT_EQ(frame("c"), 1);
    // With the nearer area disabled, the one beneath takes over at the next update without any
    // pointer move.
    click->setEnabled("a", false);
    host.turn();
    EXPECT_EQ(frame("c"), 2);
}

TEST_F(KineClickTest, RotatedAreaIsHitInItsOwnFrame) {
    addButton("a", 0, 0, 100, 20, 90); // turned clockwise about its corner: x -20..0, y 0..100
    // Turned back by 90 degrees, (-10, 80) is (80, 10) in the area's own frame, inside 100 by 20.
    // The second point, (50, 10), would hit only if the turn were ignored.
    moveTo(-10, 80);
    EXPECT_EQ(frame("a"), 2);
    moveTo(50, 10);
    EXPECT_EQ(frame("a"), 1);
}

TEST_F(KineClickTest, AnAreaWithoutAClickCallbackIsRefused) {
    addButton("a", 0, 0);
    EXPECT_THROW(click->addArea("b", nullptr, 200, 0, 100, 50), std::invalid_argument);
    // The path exists already, so this is a refresh. The callback has to be checked before
    // anything is changed, or the area would have moved to x = 200.
    EXPECT_THROW(click->addArea("a", nullptr, 200, 0, 100, 50), std::invalid_argument);
    EXPECT_EQ(click->area("b"), nullptr);
    // The refused refresh left "a" where it was: a click on it still answers.
    moveTo(50, 25);
    press();
    release();
    EXPECT_EQ(clicks, std::vector<std::string>{"a"});
}

TEST_F(KineClickTest, AClickCallbackEmptiedThroughTheAreasAnswersNothing) {
    addButton("a", 0, 0);
    addButton("b", 200, 0);
    // Emptying the callback here gets past the check in addArea(). Calling an empty std::function
    // throws, so the handler has to test it before each click.
    click->areas().front()->onClick = nullptr;
    moveTo(50, 25);
    press();
    EXPECT_NO_THROW(release());
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(frame("a"), 2);
    moveTo(250, 25);
    press();
    release();
    EXPECT_EQ(clicks, std::vector<std::string>{"b"});
}

TEST_F(KineClickTest, AnAreaTurnedByAHugeAngleIsTestedAtOnceAndAnInfiniteOneNeverHit) {
    // At 1e20 neighbouring doubles lie thousands apart, so subtracting 360 changes nothing, and a
    // loop that reduced the angle that way would never end.
    addButton("a", 0, 0, 100, 20, 1e20);
    // The sine and cosine of infinity are NaN, and comparisons with NaN are false, so no point
    // counts as inside.
    addButton("b", 200, 0, 100, 20, std::numeric_limits<double>::infinity());
    moveTo(250, 10);
    EXPECT_EQ(frame("b"), 1);
    moveTo(50, 10);
    EXPECT_EQ(frame("b"), 1);
}

TEST_F(KineClickTest, PaddingWidensEveryArea) {
    KineClick::paddingH = 10;
    addButton("a", 0, 0);
    // The area ends at x = 100, and the padding of 10 extends it to 110. The height gains nothing:
    // y = 55 lies below the edge at 50 and misses.
    moveTo(105, 25);
    EXPECT_EQ(frame("a"), 2);
    moveTo(50, 55);
    EXPECT_EQ(frame("a"), 1);
}

TEST_F(KineClickTest, DragIsCalledOnPressAndOnMovesWhileHeld) {
    int drags = 0;
    click->addArea(
        "a", [](const std::string&) {}, 0, 0, 100, 50, 0, 1, 0,
        [&](const std::string&) { ++drags; });
    moveTo(10, 10);
    host.pressPixels(20, 10);
    host.movePixels(30, 10);
    host.turn();
    EXPECT_EQ(drags, 2) << "the press and the move of one update";
    // The button is still held, but the pointer has not moved since the last update, so there is
    // no further drag.
    host.turn();
    EXPECT_EQ(drags, 2);
    moveTo(40, 10);
    EXPECT_EQ(drags, 3);
}

TEST_F(KineClickTest, ClickCallbackMayReplaceTheAreasOrDestroyTheHandler) {
    click->addArea(
        "a",
        [this](const std::string& path) {
            clicks.push_back(path);
            // Removes the very area whose callback is running and puts another under the same
            // path. The handler must not go on to write the old area's state into the new one.
            click->removeAllAreas();
            addButton("a", 0, 0);
            addButton("b", 0, 0);
        },
        0, 0, 100, 50);
    moveTo(50, 25);
    press();
    release();
    EXPECT_EQ(clicks, std::vector<std::string>{"a"});
    EXPECT_EQ(click->area("a")->state, KineClick::STATE_OFF) << "the new area is untouched";
    EXPECT_NE(KineClick::mouseCursor, "");

    click->addArea(
        "a", [this](const std::string&) { click->destroy(); }, 0, 0, 100, 50);
    press();
    release();
    EXPECT_EQ(click->area("a"), nullptr);
    // The member still points to the destroyed handler, so the frame listener calls update() on
    // it, which must do nothing.
    host.turn();

    click = std::make_unique<KineClick>(*player, host.stage());
    click->addArea(
        "a", [this](const std::string&) { click.reset(); }, 0, 0, 100, 50);
    press();
    release();
    EXPECT_EQ(click, nullptr);
    host.turn();
}

TEST_F(KineClickTest, WrapBringsThePointerIntoRangeAndBadPeriodsAreIgnored) {
    addButton("a", 0, 0);
    click->wrapX = 300;
    // 650 less two periods of 300 is 50, which lies on the button.
    moveTo(650, 25);
    EXPECT_DOUBLE_EQ(click->mouse().x, 50);
    EXPECT_EQ(frame("a"), 2);
    constexpr double inf = std::numeric_limits<double>::infinity();
    // A period that is negative, infinite or NaN leaves the position as it is. The huge y would
    // also expose wrapping by repeated subtraction, which could not finish.
    for (double period : {-300.0, inf, -inf, std::numeric_limits<double>::quiet_NaN()}) {
        click->wrapX = period;
        click->wrapY = period;
        moveTo(-650, 1e300);
        EXPECT_DOUBLE_EQ(click->mouse().x, -650);
    }
    click->wrapX = 300;
    click->offsetX = 5;
    // The offset is added before wrapping: -10 + 5 = -5, and one period more gives 295.
    moveTo(-10, 25);
    EXPECT_DOUBLE_EQ(click->mouse().x, 295);
}

TEST_F(KineClickTest, AbsorbingPressKeepsItFromLaterListeners) {
    addButton("a", 0, 0);
    click->absorbsMouseEvent = true;
    int laterPresses = 0;
    host.stage().events.mouseDown.add(
        platform::ListenerKey(&laterPresses), [&](platform::PointerEvent&) { ++laterPresses; }, 0);
    // This press misses every area and passes through to the later listener. The one at (50, 25)
    // hits the button and is absorbed, which leaves the count at 1.
    host.pressPixels(500, 500);
    host.releasePixels(500, 500);
    host.pressPixels(50, 25);
    host.turn();
    EXPECT_EQ(laterPresses, 1);
    EXPECT_TRUE(MouseControlManager::mouseActive()) << "the first press reached the input layer";
}

TEST_F(KineClickTest, PointerGoesThroughTheGraphicsTransform) {
    player->graphic().x = 640;
    player->graphic().y = 360;
    player->graphic().scaleX = player->graphic().scaleY = 2;
    addButton("a", 0, 0);
    // The graphic is moved by (640, 360) and doubled, so this stage point comes back as (90, 40)
    // in player units, inside the 100 by 50 button.
    moveTo(640 + 2 * 90, 360 + 2 * 40);
    EXPECT_EQ(frame("a"), 2);
    EXPECT_DOUBLE_EQ(click->mouse().x, 90);
}

namespace {

/// Which callback of an area runs the deed under test, and when.
enum class Callback { Click, DragOnPress, DragOnMove };

struct CallbackCase {
    const char* what;
    Callback callback;
};

// Both tests below run through these cases, so that clicks and both kinds of drag meet the same
// demands.
constexpr CallbackCase callbackCases[] = {
    {"a click", Callback::Click},
    {"a drag at the press", Callback::DragOnPress},
    {"a drag on a move", Callback::DragOnMove},
};

} // namespace

TEST_F(KineClickTest, ACallbackMayDeleteThePlayer) {
    for (const CallbackCase& c : callbackCases) {
        SCOPED_TRACE(c.what);
        makePlayerAndHandler();
        int drags = 0;
        const auto deletePlayer = [this] {
            player.reset();
        };
        click->addArea(
            "a", [&](const std::string&) { deletePlayer(); }, 0, 0, 100, 50, 0, 1, 0,
            [&](const std::string&) {
                if (++drags == (c.callback == Callback::DragOnPress ? 1 : 2)) {
                    deletePlayer();
                }
            });
        moveTo(50, 25);
        press();
        moveTo(60, 25);
        release();
        EXPECT_EQ(player, nullptr);
        // The handler is still there and updated on each frame after its player has gone, so
        // further input must pass without reaching for the player.
        moveTo(70, 25);
        press();
        release();
    }
}

TEST_F(KineClickTest, ACallbackThatUpdatesItsOwnHandlerAnswersOnce) {
    for (const CallbackCase& c : callbackCases) {
        SCOPED_TRACE(c.what);
        makePlayerAndHandler();
        int drags = 0;
        int depth = 0;
        // Bounded, so that a handler that answers again and again fails rather than overflows.
        const auto updateAgain = [&] {
            if (++depth < 10) {
                click->update();
            }
            --depth;
        };
        click->addArea(
            "a",
            [&](const std::string& path) {
                clicks.push_back(path);
                updateAgain();
            },
            0, 0, 100, 50, 0, 1, 0,
            [&](const std::string&) {
                ++drags;
                // The first drag comes from the press and the second from the move, so the count
                // picks the moment of the nested update. The click case leaves the drags alone and
                // updates from its click callback instead.
                if (c.callback != Callback::Click &&
                    drags == (c.callback == Callback::DragOnPress ? 1 : 2)) {
                    updateAgain();
                }
            });
        moveTo(50, 25);
        press();
        // The nested update must find the press already taken; if it were still waiting, the drag
        // would be called a second time.
        EXPECT_EQ(drags, 1) << "the press";
        moveTo(60, 25);
        EXPECT_EQ(drags, 2) << "the move";
        release();
        EXPECT_EQ(drags, 2);
        EXPECT_EQ(clicks, std::vector<std::string>{"a"});
        EXPECT_EQ(frame("a"), 2) << "over once the click is done";
        // The vector belongs to the fixture, so clicks of this case would otherwise count in the
        // next one.
        clicks.clear();
    }
}
