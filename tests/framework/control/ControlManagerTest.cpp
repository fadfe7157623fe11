/*
 * Checks how mouse, keyboard and game-input use choose the current control display map, and when
 * that choice is forced, refused or swallows the input that caused it. The fixture starts the
 * static managers on its own stage with a manual clock and counts map switches; its tests dispatch
 * mouse events through the stage or call the onUse methods directly. Because the managers' state
 * is static, those tests rely on SetUp to start it and TearDown to reset it. The last test only
 * reads frame numbers and needs no fixture.
 */
#include "framework/control/ControlManager.h"

#include "framework/control/MouseControlManager.h"
#include "framework/control/display/ControlDisplayMap.h"
#include "platform/classic/Stage.h"
#include "platform/events/InputDevices.h"
#include "platform/time/Time.h"

#include <gtest/gtest.h>

using namespace framework;
using platform::PointerEvent;

namespace {

class ControlManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The manual clock goes in before init, so times recorded from then on come from it and
        // move only when a test moves them.
        platform::Time::useClock(clock);
        ControlManager::init(&stage, true, true, false);
        ControlManager::onSwitchControlDisplayMap.add(platform::ListenerKey(&switches),
                                                      [this] { ++switches; });
    }
    void TearDown() override {
        ControlManager::reset();
        platform::InputDevices::setGameInputCount(0);
        platform::Time::reset();
    }
    void mouseDown() {
        PointerEvent event(1, 2);
        stage.events.mouseDown.dispatch(event);
    }

    std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>();
    platform::classic::Stage stage;
    int switches = 0;
};

} // namespace

TEST_F(ControlManagerTest, MouseCountsOnlyOnceEnabled) {
    stage.pointerVisible = false;
    clock->set(500);
    mouseDown();
    EXPECT_FALSE(MouseControlManager::mouseActive());
    EXPECT_FALSE(stage.pointerVisible);
    // The ignored press records no time, so the idle time is the whole clock reading: 500 - 0.
    EXPECT_EQ(ControlManager::lastInputTime, 0);
    EXPECT_EQ(ControlManager::timeSinceLastInput(), 500);

    MouseControlManager::mouseEnabled = true;
    mouseDown();
    EXPECT_TRUE(MouseControlManager::mouseActive());
    EXPECT_TRUE(stage.pointerVisible);
    EXPECT_EQ(ControlManager::lastInputTime, 500);
    EXPECT_EQ(switches, 0) << "no maps are set, so nothing switches";

    MouseControlManager::mouseEnabled = false;
    MouseControlManager::update();
    EXPECT_FALSE(MouseControlManager::mouseActive());
    EXPECT_FALSE(stage.pointerVisible);
}

TEST_F(ControlManagerTest, HigherPriorityListenerThatStopsKeepsTheEventFromTheMouse) {
    MouseControlManager::mouseEnabled = true;
    // Priority 1 runs this listener ahead of the mouse manager's, although init ran earlier, so
    // the manager never sees the stopped event.
    stage.events.mouseDown.add(
        platform::ListenerKey(this), [](PointerEvent& e) { e.stopImmediatePropagation(); }, 1);
    mouseDown();
    EXPECT_FALSE(MouseControlManager::mouseActive());
}

TEST_F(ControlManagerTest, SwitchingMethodsEatsTheFirstKeyAndHidesThePointerOnTheSecond) {
    MouseControlManager::mouseEnabled = true;
    ControlManager::controlDisplayMapMouse = ControlDisplayMap::MAP_TOUCH;
    ControlManager::controlDisplayMapKeyboard = ControlDisplayMap::MAP_KEYBOARD;
    mouseDown();
    EXPECT_EQ(ControlManager::controlDisplayMap, ControlDisplayMap::MAP_TOUCH);
    EXPECT_EQ(switches, 1);

    // True tells the caller to drop this input, since it only changed the map from touch to
    // keyboard. The mouse goes inactive at once, but the pointer stays until the next key, which
    // is applied.
    EXPECT_TRUE(ControlManager::onUseKeyboard());
    EXPECT_EQ(switches, 2);
    EXPECT_FALSE(MouseControlManager::mouseActive());
    EXPECT_TRUE(stage.pointerVisible);
    EXPECT_FALSE(ControlManager::onUseKeyboard()) << "same method again: applied";
    EXPECT_FALSE(stage.pointerVisible);

    // With eating off a switch still happens, but its input is applied at once. The count goes
    // from 2 to 3 for the mouse press and to 4 for the key.
    ControlManager::eatControlSwitch = false;
    mouseDown();
    EXPECT_FALSE(ControlManager::onUseKeyboard());
    EXPECT_EQ(switches, 4);
}

TEST_F(ControlManagerTest, ForcedAndBannedMaps) {
    ControlManager::controlDisplayMapKeyboard = ControlDisplayMap::MAP_KEYBOARD;
    ControlManager::controlDisplayMapForced = ControlDisplayMap::MAP_TV_REMOTE;
    ControlManager::onUseKeyboard();
    EXPECT_EQ(ControlManager::controlDisplayMap, ControlDisplayMap::MAP_TV_REMOTE);

    // Banning the forced map lets the method's own map through, so the same call now gives the
    // keyboard map.
    ControlManager::controlDisplayMapsBanned = {ControlDisplayMap::MAP_TV_REMOTE};
    ControlManager::onUseKeyboard();
    EXPECT_EQ(ControlManager::controlDisplayMap, ControlDisplayMap::MAP_KEYBOARD);

    // Now the forced map and the requested one are both banned, so there is nothing to change to.
    ControlManager::controlDisplayMapsBanned.push_back(ControlDisplayMap::MAP_XBOX);
    ControlManager::onUseGameInput(ControlDisplayMap::MAP_XBOX);
    EXPECT_EQ(ControlManager::controlDisplayMap, ControlDisplayMap::MAP_KEYBOARD)
        << "a banned method map leaves the current one";
    EXPECT_TRUE(ControlManager::onUseGameInput(ControlDisplayMap::MAP_PLAYSTATION));
    EXPECT_EQ(ControlManager::controlDisplayMap, ControlDisplayMap::MAP_PLAYSTATION);
}

TEST_F(ControlManagerTest, LockToGamePadIgnoresMouseAndKeyboardWhileADeviceIsThere) {
    ControlManager::controlDisplayMapKeyboard = ControlDisplayMap::MAP_KEYBOARD;
    ControlManager::lockToGamePad = true;
    platform::InputDevices::setGameInputCount(1);
    MouseControlManager::mouseEnabled = true;
    mouseDown();
    EXPECT_TRUE(MouseControlManager::mouseActive()) << "the mouse flag is set whatever the lock";
    EXPECT_FALSE(ControlManager::onUseKeyboard());
    // The keyboard has a map set, yet the current one is still null: the locked-out key never got
    // as far as choosing.
    EXPECT_EQ(ControlManager::controlDisplayMap, nullptr);
    EXPECT_TRUE(MouseControlManager::mouseActive()) << "the mouse side is skipped too";
    EXPECT_TRUE(ControlManager::onUseGameInput(ControlDisplayMap::MAP_GAMEPAD));
    EXPECT_FALSE(MouseControlManager::mouseActive());
}

// The same control has its own frame in each map: action_down is 31 for the gamepad and 35 for
// Xbox. Feature prompts are looked up through these numbers, so a shifted entry would show a
// different prompt.
TEST(ControlDisplayMap, FramesOfTheSixMaps) {
    const auto& keyboard = *ControlDisplayMap::MAP_KEYBOARD;
    EXPECT_EQ(keyboard.size(), 30u);
    EXPECT_EQ(keyboard.at("a"), 1);
    EXPECT_EQ(keyboard.at("z"), 26);
    EXPECT_EQ(keyboard.at("left"), 29);
    EXPECT_FALSE(keyboard.contains("space"));
    EXPECT_EQ(ControlDisplayMap::MAP_TOUCH->at("mouse"), 43);
    EXPECT_EQ(ControlDisplayMap::MAP_GAMEPAD->at("action_down"), 31);
    EXPECT_EQ(ControlDisplayMap::MAP_XBOX->at("action_down"), 35);
    EXPECT_EQ(ControlDisplayMap::MAP_PLAYSTATION->at("action_up"), 42);
    EXPECT_EQ(ControlDisplayMap::MAP_TV_REMOTE->at("back"), 47);
    EXPECT_EQ(ControlDisplayMap::MAP_TV_REMOTE->at("next"), 48);
}
