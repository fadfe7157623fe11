/*
 * Tests how game-input devices are handed to controller slots and how their control changes reach
 * the features bound there. A controller must be registered for a slot before its features are
 * bound; a change then travels from device to slot to feature, and the sanity check or a
 * prompt-map switch can drop it on the way. Slots, bindings and devices are static state, so the
 * fixture starts them before each test and resets them after. Many tests attach devices with an
 * empty type, so that no map switch eats the first press. The last two tests do without the
 * fixture, one using a headless host and one a separate process.
 */
#include "framework/control/GameInputControlManager.h"

#include "framework/control/ControlManager.h"
#include "framework/control/KeyboardControlManager.h"
#include "framework/control/MouseControlManager.h"
#include "framework/control/TestController.h"
#include "framework/control/display/ControlDisplayMap.h"
#include "platform/classic/Stage.h"
#include "platform/gameinput/GameInput.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/time/Time.h"

#include <cstdlib>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

using namespace framework;
using platform::GameInput;
using Pads = GameInputControlManager;

namespace {

class GameInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Support has to be on before init: with it off, the same init and the same calls bind
        // nothing, as a later test shows.
        GameInput::setSupported(true);
        ControlManager::init(&stage, false, false, true);
    }
    void TearDown() override {
        ControlManager::reset();
        GameInput::reset();
    }

    // Sets a control to a value, so it also serves for releases (0) and axis positions (-0.5).
    // With the defaults, press(1) pushes action_down fully on device 1.
    static void press(int device, const char* control = "action_down", double value = 1) {
        GameInput::setControl(device, control, value);
    }

    platform::classic::Stage stage;
};

/// A controller that lives as long as the program, as a game may declare one.
TestController programWidePad;

/// The host's id of the device that a slot holds, -1 for none.
int deviceIn(int slot) {
    const platform::GameInputDevicePtr device = Pads::deviceOf(slot);
    return device ? device->id : -1;
}

} // namespace

TEST_F(GameInputTest, BoundControlsDriveFeaturesOfTheirSlotOnly) {
    // Devices of no known type select no prompt map, so no change is eaten.
    GameInput::attach(10, "");
    GameInput::attach(11, "");
    TestController one, two;
    Pads::registerController(one, 0);
    Pads::registerController(two, 1);
    Pads::addControl(one.jump, "action_down");
    Pads::addControl(one.stickX, "left_stick_x");
    Pads::addControl(two.jump, "action_down");
    // One feature may have several controls. two.jump listens to both of these, and action_up
    // alone is enough to drive it below.
    Pads::addControl(two.jump, "action_up");

    press(10);
    press(10, "left_stick_x", -0.5);
    // Both controllers bind action_down, but device 10 sits in slot 0, so only the first one's
    // jump moves.
    EXPECT_EQ(one.jump.rawValue(), 1);
    EXPECT_EQ(one.stickX.rawValue(), -0.5);
    EXPECT_EQ(two.jump.rawValue(), 0);
    press(11, "action_up", 1);
    EXPECT_EQ(two.jump.rawValue(), 1);
    press(10, "action_right");
    EXPECT_EQ(one.fire.rawValue(), 0) << "no feature is bound to that control";

    // Of the two controls bound to two.jump, the query gives the one added first.
    EXPECT_EQ(Pads::getControl(two.jump), "action_down");
    EXPECT_EQ(Pads::getControl(two.fire), std::nullopt);
    one.enabled = false;
    press(10, "action_down", 0);
    EXPECT_EQ(one.jump.rawValue(), 0) << "values arrive whether or not the controller is enabled";
}

TEST_F(GameInputTest, TheDeviceAtIndexZeroChoosesThePromptMap) {
    // This is the fallback for types that have no map of their own, such as the joycon and empty
    // rows below. Left unset, as in the test above, such a device switches nothing.
    ControlManager::controlDisplayMapGameInput = ControlDisplayMap::MAP_GAMEPAD;
    TestController one, two;
    Pads::registerController(one, 0);
    Pads::registerController(two, 1);
    Pads::addControl(one.jump, "action_down");
    Pads::addControl(two.jump, "action_down");

    const std::tuple<const char*, ControlMapPtr> cases[] = {
        {"linux/ps4", ControlDisplayMap::MAP_PLAYSTATION},
        {"linux/ps3", ControlDisplayMap::MAP_PLAYSTATION},
        {"linux/xbox360", ControlDisplayMap::MAP_XBOX},
        {"linux/genericGamepad", ControlDisplayMap::MAP_GAMEPAD},
        {"linux/joycon", ControlDisplayMap::MAP_GAMEPAD},
        {"", ControlDisplayMap::MAP_GAMEPAD},
    };
    for (const auto& [type, map] : cases) {
        // No row expects this map, so each round must really switch and cannot pass on the result
        // of the round before.
        ControlManager::controlDisplayMap = ControlDisplayMap::MAP_TV_REMOTE;
        // Device 1 is attached first, which gives it index 0 and slot 0; the Xbox pad then lands
        // in slot 1.
        GameInput::attach(1, type);
        GameInput::attach(2, "linux/xbox360");
        press(2); // a change from slot 1 still asks device 0's type
        EXPECT_EQ(ControlManager::controlDisplayMap, map) << "type " << type;
        // The prompt of the second controller follows the shared map, not its own device: in the
        // ps4 row it shows the PlayStation frame while its pad is an Xbox one.
        EXPECT_EQ(ControlManager::getFeatureFrame(two.jump), map->at("action_down"));
        GameInput::detach(1);
        GameInput::detach(2);
    }
}

TEST_F(GameInputTest, TheChangeThatSwitchesTheMapIsEatenAndTheNextApplied) {
    // The fixture leaves the mouse out, so it is started here. The move below makes it active,
    // which lets the test see the pad take over from it.
    MouseControlManager::init(&stage);
    MouseControlManager::mouseEnabled = true;
    platform::PointerEvent move(0, 0);
    stage.events.mouseMove.dispatch(move);
    GameInput::attach(1, "linux/ps4");
    TestController pad;
    Pads::registerController(pad);
    Pads::addControl(pad.jump, "action_down");
    Pads::addControl(pad.fire, "action_right");

    press(1);
    EXPECT_EQ(pad.jump.rawValue(), 0);
    EXPECT_EQ(ControlManager::controlDisplayMap, ControlDisplayMap::MAP_PLAYSTATION);
    EXPECT_FALSE(MouseControlManager::mouseActive());
    EXPECT_FALSE(stage.pointerVisible);
    EXPECT_EQ(ControlManager::getFeatureFrame(pad.fire), 40);
    press(1, "action_right");
    EXPECT_EQ(pad.fire.rawValue(), 1);

    // A press would switch away from this map, so finding it unchanged shows that the release did
    // not ask for a switch.
    ControlManager::controlDisplayMap = ControlDisplayMap::MAP_TOUCH;
    press(1, "action_right", 0);
    EXPECT_EQ(pad.fire.rawValue(), 0) << "a release is never eaten";
    EXPECT_EQ(ControlManager::controlDisplayMap, ControlDisplayMap::MAP_TOUCH)
        << "and is no use of the controller";
}

TEST_F(GameInputTest, SanityCheckDropsChanges) {
    GameInput::attach(1, "");
    TestController pad;
    Pads::registerController(pad);
    Pads::addControl(pad.stickX, "left_stick_x");
    std::vector<std::tuple<std::string, double, int>> asked;
    // The check's return value decides whether the change is applied: -0.95 > -0.9 is false, so
    // that one is dropped, while -0.5 passes. Both are recorded, which is why two entries are
    // expected.
    Pads::sanityCheck = [&](const std::string& action, double value, int slot) {
        asked.emplace_back(action, value, slot);
        return value > -0.9;
    };
    press(1, "left_stick_x", -0.95);
    EXPECT_EQ(pad.stickX.rawValue(), 0);
    press(1, "left_stick_x", -0.5);
    EXPECT_EQ(pad.stickX.rawValue(), -0.5);
    ASSERT_EQ(asked.size(), 2u);
    // The check is given the feature's name, stickX, and not the control's, left_stick_x.
    EXPECT_EQ(asked[0], std::make_tuple(std::string("stickX"), -0.95, 0));
}

TEST_F(GameInputTest, WhatAChangeCallsMayEndTheControllerTheManagerOrTheCheckItself) {
    // One control drives two features. The sanity check, or a listener of the
    // prompt-map switch a press makes, runs `during` for the first of them, on
    // a press or on the release after one.
    struct Case {
        const char* name;
        bool fromSwitch;
        double value;
        // Takes the owning pointer, so that a case can destroy the controller while the manager is
        // still working through the change.
        std::function<void(std::unique_ptr<TestController>&)> during;
        double driven; // what both features hold after, while the controller lives
    };
    // After a reset neither feature may be written, not even the first, whose own check approved
    // the change; hence 0 for both. Replacing the check leaves the bindings alone, so both reach
    // 1.
    const Case cases[] = {
        {"the check resets the manager", false, 1, [](auto&) { Pads::reset(); }, 0},
        {"the check destroys the controller at a release", false, 0, [](auto& pad) { pad.reset(); },
         0},
        {"the check replaces itself", false, 1,
         [](auto&) {
             Pads::sanityCheck = [](const std::string&, double, int) {
                 return true;
             };
         },
         1},
        {"the map switch resets the manager", true, 1, [](auto&) { Pads::reset(); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A ps4 device makes the press switch the map and so call the listener; an empty type
        // switches nothing, which leaves the check as the only caller of `during`.
        GameInput::attach(1, c.fromSwitch ? "linux/ps4" : "");
        auto pad = std::make_unique<TestController>();
        Pads::registerController(*pad);
        Pads::addControl(pad->jump, "action_down");
        Pads::addControl(pad->fire, "action_down");
        // A release needs a press before it. That press is made before the check is installed, so
        // the check sees the release alone.
        if (c.value == 0) {
            press(1);
        }
        std::vector<std::string> checked;
        // The name is captured by value and used only after `during`, which may have replaced or
        // cleared this very function. The entry comes out right only if the running check is kept
        // alive until it returns.
        Pads::sanityCheck = [&, name = std::string("check")](const std::string&, double, int) {
            if (!c.fromSwitch) {
                c.during(pad);
            }
            checked.push_back(name);
            return true;
        };
        ControlManager::onSwitchControlDisplayMap.add(platform::ListenerKey(&checked), [&] {
            if (c.fromSwitch) {
                c.during(pad);
            }
        });
        press(1, "action_down", c.value);
        EXPECT_EQ(checked.front(), "check");
        if (pad) {
            EXPECT_EQ(pad->jump.rawValue(), c.driven);
            EXPECT_EQ(pad->fire.rawValue(), c.driven);
        }
        // The check and the listener hold references to this round's locals, so the managers are
        // reset while those still exist. SetUp then gives the next round the same start as a new
        // test.
        ControlManager::reset();
        GameInput::reset();
        SetUp();
    }
}

TEST_F(GameInputTest, DevicesGoToTheLowestFreeSlot) {
    GameInput::attach(1, "");
    GameInput::attach(2, "");
    TestController zero, one, three;
    Pads::registerController(zero, 0);
    Pads::registerController(one, 1);
    EXPECT_EQ(deviceIn(0), 1);
    EXPECT_EQ(deviceIn(1), 2);

    // A device is given only to a slot with a registered controller, so device 3 waits until slot
    // 3 has one.
    GameInput::attach(3, "");
    EXPECT_EQ(deviceIn(2), -1) << "slot 2 has no binding";
    Pads::registerController(three, 3);
    EXPECT_EQ(deviceIn(3), 3);
    // Slots 0, 1 and 3 are full, so device 4 waits. Detaching device 1 empties slot 0 but does not
    // move device 4 into it; the slot stays empty until the next attach, and then takes the new
    // device 5.
    GameInput::attach(4, "");
    GameInput::detach(1);
    EXPECT_EQ(deviceIn(0), -1);
    GameInput::attach(5, "");
    EXPECT_EQ(deviceIn(0), 5) << "the lowest slot that holds none";

    // This frees device 3, so 3 and 4 are both unheld. Slot 2 takes 3, which was attached earlier.
    Pads::unregisterController(three);
    TestController again;
    Pads::registerController(again, 2);
    EXPECT_EQ(deviceIn(2), 3) << "the first device, in attach order, that no slot holds";
    EXPECT_EQ(deviceIn(3), -1);
    EXPECT_TRUE(Pads::areDevicesFound());
}

TEST_F(GameInputTest, ReplacingASlotKeepsItsDeviceAndDropsTheOldControllersControls) {
    GameInput::attach(1, "");
    TestController first, second;
    Pads::registerController(first, 0);
    Pads::addControl(first.jump, "action_up");
    // Registering over an occupied slot keeps device 1 in place but drops the first controller's
    // bindings; otherwise action_up would go on to drive a jump in this slot.
    Pads::registerController(second, 0);
    EXPECT_EQ(deviceIn(0), 1);
    Pads::addControl(second.jump, "action_down");
    // A binding made for a controller without a slot has no effect. Had it been filed under slot
    // 0, the action_right press below could have reached the second controller's fire.
    Pads::addControl(first.fire, "action_right"); // first no longer has a slot
    press(1);
    press(1, "action_up");
    press(1, "action_right");
    EXPECT_EQ(second.jump.rawValue(), 1);
    EXPECT_EQ(second.fire.rawValue(), 0);
    EXPECT_EQ(first.jump.rawValue(), 0);
    // Both controls are released so that jump is at 0 again, and the action_up press that follows
    // shows by itself whether the old binding survived.
    press(1, "action_down", 0);
    press(1, "action_up", 0);
    EXPECT_EQ(second.jump.rawValue(), 0) << "action_up was bound for the first controller";
    press(1, "action_up");
    EXPECT_EQ(second.jump.rawValue(), 0);
}

TEST_F(GameInputTest, InputReachesTheSlotThatHoldsTheDevice) {
    struct Case {
        const char* name;
        std::function<void(TestController&, TestController&)> setUp;
        int slot; // the slot of the device with id 2
    };
    const Case cases[] = {
        {"slots 0 and 2",
         [](TestController& a, TestController& b) {
             Pads::registerController(a, 0);
             Pads::registerController(b, 2);
         },
         2},
        // Device 2 (gamepad index 1) waits unheld; when device 1 goes and
        // slot 0 is registered again, slot 0 takes it.
        {"slot 0 again after a pad left",
         [](TestController& a, TestController& b) {
             Pads::registerController(a, 0);
             GameInput::detach(1);
             Pads::registerController(b, 0);
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameInput::attach(1, "");
        GameInput::attach(2, "");
        TestController a, b;
        c.setUp(a, b);
        // Confirms the arrangement before any input is sent, so that a failure below points at the
        // routing and not at the slot assignment.
        ASSERT_EQ(deviceIn(c.slot), 2);
        Pads::addControl(b.jump, "action_down");
        press(2);
        EXPECT_EQ(b.jump.rawValue(), 1);
        EXPECT_EQ(a.jump.rawValue(), 0);
        // The controllers and devices all go before the next round, so ids 1 and 2 are attached
        // afresh with indexes 0 and 1.
        Pads::clearControllers();
        GameInput::detach(1);
        GameInput::detach(2);
    }
    // A device that no slot holds is heard by none, whatever its index.
    GameInput::attach(1, "");
    GameInput::attach(2, "");
    TestController held, waiting;
    // Only slot 1 has a controller, so it takes device 1, the first in order. Slot number and
    // gamepad index now differ, and routing by index would wrongly send device 2's press here.
    Pads::registerController(held, 1);
    Pads::addControl(held.jump, "action_down");
    press(2);
    EXPECT_EQ(held.jump.rawValue(), 0) << "device 2 has gamepad index 1 but slot 1 holds device 1";
    press(1);
    EXPECT_EQ(held.jump.rawValue(), 1);
}

TEST_F(GameInputTest, AGoneControllersControlsNeverReachTheNextOneInItsSlot) {
    GameInput::attach(1, "");
    auto gone = std::make_unique<TestController>();
    Pads::registerController(*gone, 0);
    Pads::addControl(gone->jump, "action_up");
    // The controller is destroyed without being unregistered first, so its action_up binding has
    // to go with it. The next controller has the same features in the same slot and would
    // otherwise answer to it.
    gone.reset();
    TestController next;
    Pads::registerController(next, 0);
    Pads::addControl(next.jump, "action_down");
    press(1, "action_up");
    EXPECT_EQ(next.jump.rawValue(), 0);
    press(1);
    EXPECT_EQ(next.jump.rawValue(), 1);
}

TEST_F(GameInputTest, NothingReachesAControllerOnceItIsUnregisteredOrGone) {
    GameInput::attach(1, "");
    TestController pad;
    auto gone = std::make_unique<TestController>();
    Pads::registerController(pad, 0);
    Pads::registerController(*gone, 1);
    // Slot 0 already holds device 1, so this one goes to slot 1 and each controller has a device
    // of its own to be cut off from.
    GameInput::attach(2, "");
    Pads::addControl(pad.jump, "action_down");
    Pads::addControl(gone->jump, "action_down");
    Pads::unregisterController(pad);
    EXPECT_EQ(Pads::getControl(pad.jump), std::nullopt);
    press(1);
    EXPECT_EQ(pad.jump.rawValue(), 0);
    EXPECT_EQ(deviceIn(0), -1);

    gone.reset();
    press(2); // would write into the destroyed feature
    TestController next;
    Pads::registerController(next, 0);
    EXPECT_EQ(deviceIn(0), 1) << "the devices were freed";
}

TEST_F(GameInputTest, WithoutPlatformSupportNothingIsBound) {
    // Resetting GameInput takes back the support that SetUp switched on, and init then starts the
    // managers without it. The calls below are still accepted, but leave no binding and no device
    // in the slot.
    ControlManager::reset();
    GameInput::reset();
    ControlManager::init(&stage, false, false, true);
    TestController pad;
    Pads::registerController(pad);
    Pads::addControl(pad.jump, "action_down");
    EXPECT_EQ(Pads::getControl(pad.jump), std::nullopt);
    GameInput::attach(1, "");
    press(1);
    EXPECT_EQ(pad.jump.rawValue(), 0);
    EXPECT_EQ(deviceIn(0), -1);
    Pads::registerController(pad, -1); // ignored
}

TEST(GameInputOnTheHost, ControllerEventsReachFeaturesOnTheNextTurn) {
    platform::HeadlessHost host;
    ControlManager::init(&host.stage(), true, true, true);
    TestController pad;
    Pads::registerController(pad);
    Pads::addControl(pad.stickX, "left_stick_x");
    // The host holds back the attach and the axis change until its next turn, so no device is
    // found right after these two calls.
    host.attachController(7, "linux/xbox360", "Pad");
    host.controllerControl(7, "left_stick_x", 0.8);
    EXPECT_FALSE(Pads::areDevicesFound());
    host.turn();
    EXPECT_EQ(deviceIn(0), 7);
    EXPECT_EQ(ControlManager::controlDisplayMap, ControlDisplayMap::MAP_XBOX);
    // The same change also switched the map to Xbox, which would have eaten a button press. An
    // axis change is applied even so, at its full 0.8.
    EXPECT_EQ(pad.stickX.rawValue(), 0.8) << "an axis change that switched the prompts counts";
    host.controllerControl(7, "left_stick_x", 0.9);
    host.turn();
    EXPECT_EQ(pad.stickX.rawValue(), 0.9);

    host.detachController(7);
    host.turn();
    EXPECT_EQ(pad.stickX.rawValue(), 0) << "a device that goes releases its controls";
    EXPECT_EQ(deviceIn(0), -1);
    // There is no fixture to do this. It comes before the local host goes, because the managers
    // were given that host's stage.
    ControlManager::reset();
}

TEST(InputAtExit, AProgramThatNeverResetsTheInputLayerExitsCleanly) {
    // A fresh process, holding no exit handlers of earlier tests.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The body runs in a child process that sets up the whole input layer, binds a controller that
    // outlives main's locals, destroys the stage and exits without any reset. Leaving with code 0
    // shows that the static destructors and exit handlers got along in that order.
    EXPECT_EXIT(
        {
            // Registered first, so it runs after the input layer's own exit
            // handler and before the platform's statics go: by then nothing
            // may listen to them any more.
            std::atexit([] {
                // The three listener counts are added up, so a single listener left on any of the
                // signals makes the sum nonzero.
                if (GameInput::controlChanged.numListeners() +
                        GameInput::deviceAdded.numListeners() +
                        GameInput::deviceRemoved.numListeners() !=
                    0) {
                    // Ends the process at once, without running further exit handlers, and with a
                    // code that cannot be taken for the expected 0.
                    std::_Exit(3);
                }
            });
            GameInput::setSupported(true);
            auto stage = std::make_unique<platform::classic::Stage>();
            ControlManager::init(stage.get(), true, true, true);
            GameInput::attach(1, "linux/ps4");
            Pads::registerController(programWidePad);
            Pads::addControl(programWidePad.jump, "action_down");
            KeyboardControlManager::registerController(programWidePad);
            KeyboardControlManager::addKey(programWidePad.fire, "space");
            stage.reset(); // the host goes first, as it does at the end of main
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
}
