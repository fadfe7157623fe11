/*
 * Drives the keyboard manager with key events dispatched on a stage, and checks which press
 * listeners run and what values the bound features take. A key down is offered first to the
 * listeners, as a single, double or hold press; if none handles it, it goes to the features that
 * enabled controllers have bound to the key, where a prompt-map switch may eat it. The kind of
 * press depends on timing and on whether the key was released, so the clock is manual and tests
 * send a key up between separate taps. Manager state is static and is started and reset around
 * each test.
 */
#include "framework/control/KeyboardControlManager.h"

#include "framework/control/ControlManager.h"
#include "framework/control/MouseControlManager.h"
#include "framework/control/TestController.h"
#include "framework/control/display/ControlDisplayMap.h"
#include "platform/classic/Stage.h"
#include "platform/events/KeyCode.h"
#include "platform/time/Time.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace framework;
using platform::KeyCode;
using platform::KeyEvent;
using Keyboard = KeyboardControlManager;

namespace {

constexpr unsigned A = KeyCode::A;
// Letter codes are consecutive, so b is 65 + 1 = 66.
constexpr unsigned B = KeyCode::A + 1;

class KeyboardTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Time::useClock(clock);
        clock->set(1000);
        ControlManager::init(&stage, true, true, false);
    }
    void TearDown() override {
        ControlManager::reset();
        platform::Time::reset();
    }

    // Hands the event back after all listeners have run, so that a test can see whether it was
    // stopped or its default prevented.
    KeyEvent down(unsigned code) {
        KeyEvent event(code);
        stage.events.keyDown.dispatch(event);
        return event;
    }
    void up(unsigned code) {
        KeyEvent event(code);
        stage.events.keyUp.dispatch(event);
    }
    void tap(unsigned code) {
        down(code);
        up(code);
    }
    /// Records each kind of press of `key` in `presses`.
    void listen(const std::string& key) {
        Keyboard::registerKeyPress(key, platform::ListenerKey(this, 1), [this, key] {
            presses.push_back("single " + key);
            return false;
        });
        // The two trailing flags choose the kind: neither set is a single press, the first a
        // double, the second a hold. Ids 1 to 3 keep the three listeners apart under one owner,
        // and returning false leaves the press unclaimed.
        Keyboard::registerKeyPress(
            key, platform::ListenerKey(this, 2),
            [this, key] {
                presses.push_back("double " + key);
                return false;
            },
            true);
        Keyboard::registerKeyPress(
            key, platform::ListenerKey(this, 3),
            [this, key] {
                presses.push_back("hold " + key);
                return false;
            },
            false, true);
    }

    std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>();
    platform::classic::Stage stage;
    std::vector<std::string> presses;
};

} // namespace

TEST_F(KeyboardTest, KeyNamesAndCodes) {
    struct Case {
        const char* name;
        unsigned code;
    };
    // Two names may share a code, as 5 and number_5 do with 53; the reverse lookup then gives the
    // short one. A name that is not known gives 0.
    for (const Case& c : {Case{"a", 65},
                          {"z", 90},
                          {"5", 53},
                          {"number_5", 53},
                          {"numpad_0", 96},
                          {"numpad_divide", 111},
                          {"f15", 126},
                          {"caps_lock", 20},
                          {"delete", 46},
                          {"backquote", 192},
                          {"quote", 222},
                          {"red", 16777216},
                          {"menu", 16777234},
                          {"back", 16777238},
                          {"play_pause", 16777248},
                          {"charcodestrings", 0},
                          {"no such key", 0}}) {
        EXPECT_EQ(Keyboard::keyToKeyCode(c.name), c.code) << c.name;
    }
    EXPECT_EQ(Keyboard::keyCodeToKey(53), "5");
    // Code 0 has the name "undefined", whereas a code without any name, such as 300, gives no
    // value at all.
    EXPECT_EQ(Keyboard::keyCodeToKey(0), "undefined");
    EXPECT_EQ(Keyboard::keyCodeToKey(16777247), "search");
    EXPECT_EQ(Keyboard::keyCodeToKey(300), std::nullopt);
}

TEST_F(KeyboardTest, QuickTapsAlternateBetweenSingleAndDoublePresses) {
    listen("a");
    listen("b");
    // The taps fall at 0, 150, 300, 450 and 650 from the first. The second pairs with the first;
    // the third follows a double, so it starts a new pair, which the fourth completes.
    tap(A);
    clock->advance(150);
    tap(A);
    clock->advance(150);
    tap(A);
    clock->advance(150);
    tap(A);
    clock->advance(200);
    tap(A);
    EXPECT_EQ(presses, (std::vector<std::string>{"single a", "double a", "single a", "double a",
                                                 "single a"}))
        << "a double press never pairs with the next, and 200 ms is too late";

    presses.clear();
    clock->advance(1000);
    tap(A);
    clock->advance(50);
    tap(B);
    clock->advance(50);
    // This is only 100 after the last tap of a, but b came in between, and a double needs two
    // presses of the same key in a row.
    tap(A);
    EXPECT_EQ(presses, (std::vector<std::string>{"single a", "single b", "single a"}));
}

TEST_F(KeyboardTest, ADoublePressRightAfterStartDoesNotPairWithTheNext) {
    clock->set(0);
    // Started again at time 0, so the taps come at 0, 50 and 100. If a double were forgotten
    // merely by setting the last press time to 0, the third tap would look only 100 late and count
    // as a double.
    Keyboard::init(&stage);
    listen("a");
    tap(A);
    clock->advance(50);
    tap(A);
    clock->advance(50);
    tap(A);
    EXPECT_EQ(presses, (std::vector<std::string>{"single a", "double a", "single a"}));
}

TEST_F(KeyboardTest, AHeldKeyRepeatsThroughTheHoldGroup) {
    listen("a");
    down(A);
    EXPECT_TRUE(Keyboard::isKeyDown(A));
    clock->advance(500);
    // There was no key up, so this is a repeat and goes to the hold listeners, whether it comes
    // 500 or 30 after the last event.
    down(A);
    clock->advance(30);
    down(A);
    up(A);
    EXPECT_FALSE(Keyboard::isKeyDown(A));
    clock->advance(150);
    // The last repeat was at 530 from the first press and this is at 680, so the gap is 150 and it
    // makes a double. Counted from the first press, the gap would be 680.
    down(A);
    EXPECT_EQ(presses, (std::vector<std::string>{"single a", "hold a", "hold a", "double a"}))
        << "the last repeat counts as the last press";
}

TEST_F(KeyboardTest, AHandledPressStopsTheEventAndItsBindings) {
    std::vector<int> calls;
    const auto add = [&](int id, bool handled) {
        Keyboard::registerKeyPress("a", platform::ListenerKey(&calls, id), [&calls, id, handled] {
            calls.push_back(id);
            return handled;
        });
    };
    add(1, false);
    add(2, true);
    add(3, false);
    TestController pad;
    Keyboard::registerController(pad);
    Keyboard::addKey(pad.jump, "a");
    bool laterListenerRan = false;
    // Priority -1 places this listener after the manager's, so it stays silent only if the manager
    // stops the event.
    stage.events.keyDown.add(
        platform::ListenerKey(&laterListenerRan), [&](KeyEvent&) { laterListenerRan = true; }, -1);

    const KeyEvent event = down(A);
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    EXPECT_TRUE(event.isImmediatePropagationStopped());
    EXPECT_TRUE(event.isDefaultPrevented());
    EXPECT_FALSE(laterListenerRan);
    EXPECT_EQ(pad.jump.rawValue(), 0) << "a handled press is not applied to features";

    // The key must go up first, or the next down would be a repeat and reach the hold listeners
    // instead. The 500 added below keeps it from pairing with the earlier press as a double.
    up(A);
    Keyboard::unregisterKeyPress("a", platform::ListenerKey(&calls, 2));
    calls.clear();
    clock->advance(500);
    EXPECT_FALSE(down(A).isImmediatePropagationStopped());
    EXPECT_EQ(calls, (std::vector<int>{1, 3}));
    EXPECT_EQ(pad.jump.rawValue(), 1);
}

TEST_F(KeyboardTest, EscapeIsAlwaysKeptFromThePlatform) {
    EXPECT_TRUE(down(KeyCode::ESCAPE).isDefaultPrevented());
    EXPECT_TRUE(down(KeyCode::ESCAPE).isDefaultPrevented()) << "repeats too";
    EXPECT_FALSE(down(KeyCode::BACK).isDefaultPrevented());
}

TEST_F(KeyboardTest, KeysDriveFeaturesWhileDown) {
    TestController pad;
    Keyboard::registerController(pad);
    Keyboard::addKey(pad.stickX, "left", -1);
    Keyboard::addKey(pad.stickX, "right", 1);
    Keyboard::addKey(pad.jump, "space");
    // An unknown name has code 0 and must not displace the key bound before it: getKeyCode still
    // gives SPACE below.
    Keyboard::addKey(pad.jump, "no such key");

    down(KeyCode::LEFT);
    EXPECT_EQ(pad.stickX.rawValue(), -1);
    down(KeyCode::RIGHT);
    EXPECT_EQ(pad.stickX.rawValue(), 1);
    up(KeyCode::LEFT);
    EXPECT_EQ(pad.stickX.rawValue(), 0) << "releasing either key rests the feature";

    EXPECT_EQ(Keyboard::getKey(pad.stickX), "left");
    EXPECT_EQ(Keyboard::getKeyCode(pad.jump), KeyCode::SPACE);
    EXPECT_EQ(Keyboard::getKey(pad.fire), "undefined");

    pad.enabled = false;
    down(KeyCode::SPACE);
    EXPECT_EQ(pad.jump.rawValue(), 0) << "a disabled controller is left alone";
    pad.enabled = true;
    // Released and pressed again, because the key was already down from the press made while the
    // controller was disabled.
    up(KeyCode::SPACE);
    down(KeyCode::SPACE);
    EXPECT_EQ(pad.jump.rawValue(), 1);
    pad.enabled = false;
    up(KeyCode::SPACE);
    EXPECT_EQ(pad.jump.rawValue(), 1) << "releases are left alone too; the tick zeroes it";

    Keyboard::unregisterController(pad);
    // Enabled again so that the 0 below is due to the controller being unregistered, not to its
    // flag.
    pad.enabled = true;
    down(KeyCode::LEFT);
    EXPECT_EQ(pad.stickX.rawValue(), 0);
}

TEST_F(KeyboardTest, OnlyTheFirstControllerOnAKeyDropsThePressThatSwitchesTheMap) {
    ControlManager::controlDisplayMapMouse = ControlDisplayMap::MAP_TOUCH;
    ControlManager::controlDisplayMapKeyboard = ControlDisplayMap::MAP_KEYBOARD;
    ControlManager::controlDisplayMap = ControlDisplayMap::MAP_TOUCH;
    TestController first, second;
    Keyboard::registerController(first);
    Keyboard::registerController(second);
    Keyboard::addKey(first.jump, "a");
    Keyboard::addKey(second.jump, "a");
    Keyboard::addKey(second.fire, "b");

    // The controllers are handled in the order they registered. The first one's turn switches
    // touch to keyboard and eats the press; by the second one's turn the map already fits, so its
    // jump becomes 1.
    down(A);
    EXPECT_EQ(ControlManager::controlDisplayMap, ControlDisplayMap::MAP_KEYBOARD);
    EXPECT_EQ(first.jump.rawValue(), 0);
    EXPECT_EQ(second.jump.rawValue(), 1);
    EXPECT_EQ(ControlManager::getFeatureFrame(first.jump), 1);
    EXPECT_EQ(ControlManager::getFeatureFrame(second.fire), 2);

    ControlManager::controlDisplayMap = ControlDisplayMap::MAP_TOUCH;
    // Under the touch map a key-bound feature shows the mouse frame, 43, in place of its letter's
    // 2.
    EXPECT_EQ(ControlManager::getFeatureFrame(second.fire), 43);
}

TEST_F(KeyboardTest, OnlyBoundKeysOfEnabledControllersCountAsKeyboardUse) {
    MouseControlManager::mouseEnabled = true;
    platform::PointerEvent move(0, 0);
    // The mouse moves at 1000 and b is tapped at 1300. An idle time of 300 therefore shows that
    // the unbound key did not count as input, while the tap of a brings it to 0.
    stage.events.mouseMove.dispatch(move);
    TestController pad;
    Keyboard::registerController(pad);
    Keyboard::addKey(pad.jump, "a");

    clock->advance(300);
    tap(B);
    EXPECT_TRUE(MouseControlManager::mouseActive()) << "an unbound key is no keyboard use";
    EXPECT_EQ(ControlManager::timeSinceLastInput(), 300);
    tap(A);
    EXPECT_FALSE(MouseControlManager::mouseActive());
    EXPECT_EQ(ControlManager::timeSinceLastInput(), 0);
}

TEST_F(KeyboardTest, AControllerLeavesTheKeyboardWhenDestroyed) {
    auto pad = std::make_unique<TestController>();
    Keyboard::registerController(*pad);
    Keyboard::addKey(pad->jump, "a");
    pad.reset();
    down(A); // would write into the destroyed feature
    SUCCEED();
}

TEST_F(KeyboardTest, ListenersMayChangeRegistrationsWhileAKeyIsHandled) {
    TestController pad;
    Keyboard::registerController(pad);
    Keyboard::addKey(pad.jump, "a");
    ControlManager::controlDisplayMapKeyboard = ControlDisplayMap::MAP_KEYBOARD;
    // With eating on, the press that switches the map would be dropped anyway, and a jump of 0
    // would prove nothing about the removed controller.
    ControlManager::eatControlSwitch = false;
    ControlManager::onSwitchControlDisplayMap.add(platform::ListenerKey(this),
                                                  [] { Keyboard::clearControllers(); });
    // The listener empties the very registrations it is being called from. It returns false, so
    // the press still goes on to the controllers and sets off the map switch that clears those
    // too.
    Keyboard::registerKeyPress("a", platform::ListenerKey(this), [] {
        Keyboard::clearKeyPresses();
        return false;
    });
    down(A);
    EXPECT_EQ(pad.jump.rawValue(), 0) << "the controller was dropped before its values were set";
}
