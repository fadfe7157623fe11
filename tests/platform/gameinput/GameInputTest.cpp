/*
 * Checks how GameInput numbers its devices and how InputBinder turns control changes into actions.
 * A test attaches devices, binds controls to actions for a gamepad index, and feeds in values with
 * setControl(). The binder then reports action, value and index through actionChanged, which the
 * fixture records. The devices are global state, so they are reset after each test.
 */
#include "platform/gameinput/GameInput.h"

#include "platform/gameinput/InputBinder.h"

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

using namespace platform;

namespace {

class GameInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        binder.actionChanged.add(ListenerKey(this),
                                 [this](const std::string& action, double value, int index) {
                                     actions.emplace_back(action, value, index);
                                 });
    }
    void TearDown() override { GameInput::reset(); }

    InputBinder binder;
    std::vector<std::tuple<std::string, double, int>> actions;
};

} // namespace

// Devices 5, 6 and 7 get the indices 0, 1 and 2. Detaching 5 frees index 0, which device 8 then
// takes, while 6 and 7 keep theirs. Repeated attaches and unknown ids are ignored and send no
// notice.
TEST_F(GameInputTest, DevicesTakeTheLowestFreeIndexAndKeepIt) {
    std::vector<int> added, removed;
    GameInput::deviceAdded.add(ListenerKey(&added),
                               [&](const GameInputDevicePtr& d) { added.push_back(d->id); });
    GameInput::deviceRemoved.add(ListenerKey(&removed),
                                 [&](const GameInputDevicePtr& d) { removed.push_back(d->id); });
    GameInput::attach(5, "linux/ps4", "Pad");
    GameInput::attach(6, "");
    GameInput::attach(5, "again"); // already attached
    GameInput::attach(7, "linux/xbox360");
    GameInput::detach(5);
    GameInput::detach(42);
    GameInput::attach(8, "");
    EXPECT_EQ(added, (std::vector<int>{5, 6, 7, 8}));
    EXPECT_EQ(removed, std::vector<int>{5});
    EXPECT_EQ(GameInput::deviceAt(0)->id, 8);
    EXPECT_EQ(GameInput::deviceAt(1)->id, 6);
    EXPECT_EQ(GameInput::deviceAt(2)->id, 7);
    EXPECT_EQ(GameInput::numDevices(), 3);
    EXPECT_EQ(GameInput::devices().front()->id, 6) << "the attach order";
    EXPECT_EQ(InputBinder::deviceType(2), "linux/xbox360");
    // Device 6 was attached with an empty type, and index 3 has no device: both give no value.
    EXPECT_EQ(InputBinder::deviceType(1), std::nullopt);
    EXPECT_EQ(InputBinder::deviceType(3), std::nullopt);
}

TEST_F(GameInputTest, BoundControlsReportTheirActionForTheirGamepadOnly) {
    // From here on, device 1 plays as gamepad 0 and device 2 as gamepad 1.
    GameInput::attach(1, "");
    GameInput::attach(2, "");
    binder.bind("action_down", "jump", 0);
    // Binding the same action to the same control again has no effect: "jump" is reported once.
    binder.bind("action_down", "jump", 0);
    binder.bind("action_down", "confirm", 0);
    binder.bind("left_stick_x", "steer", 1);

    GameInput::setControl(1, "action_down", 1);
    GameInput::setControl(1, "action_down", 1); // no change
    GameInput::setControl(2, "action_down", 1); // not bound on gamepad 1
    GameInput::setControl(2, "left_stick_x", -0.25);
    GameInput::setControl(1, "left_stick_x", 0.5);
    GameInput::setControl(9, "action_down", 1); // no such device
    using A = std::tuple<std::string, double, int>;
    EXPECT_EQ(actions, (std::vector<A>{{"jump", 1, 0}, {"confirm", 1, 0}, {"steer", -0.25, 1}}));

    actions.clear();
    GameInput::detach(2);
    GameInput::detach(1);
    // Only controls that are bound for the device's gamepad report a return to 0. The held
    // "action_down" of device 2 stays silent, just as when it was pressed.
    EXPECT_EQ(actions, (std::vector<A>{{"steer", 0, 1}, {"jump", 0, 0}, {"confirm", 0, 0}}))
        << "held controls come back to rest when their device goes";
}

TEST_F(GameInputTest, ADeviceGivenAnotherGamepadReportsUnderItOrNotAtAll) {
    GameInput::attach(1, "");
    GameInput::attach(2, "");
    binder.bind("action_down", "jump", 2);
    binder.bind("action_down", "duck", 0);
    // Device 2 moves from gamepad 1 to 2, so its press now means "jump". Device 1 is left without
    // a gamepad, and its press reports nothing although "duck" is bound to gamepad 0.
    binder.setGamepad(GameInput::deviceAt(1), 2);
    binder.setGamepad(GameInput::deviceAt(0), InputBinder::NO_GAMEPAD);
    GameInput::setControl(2, "action_down", 1);
    GameInput::setControl(1, "action_down", 1);
    using A = std::tuple<std::string, double, int>;
    EXPECT_EQ(actions, (std::vector<A>{{"jump", 1, 2}}));

    actions.clear();
    binder.unbindGamepad(2);
    GameInput::setControl(2, "action_down", 0);
    EXPECT_TRUE(actions.empty()) << "the gamepad's bindings are gone";
    // A device that comes anew plays as its own index again.
    GameInput::detach(1);
    // Device 3 takes the freed index 0 but not the setting made for device 1, so "duck" is
    // reported.
    GameInput::attach(3, "");
    GameInput::setControl(3, "action_down", 1);
    EXPECT_EQ(actions, (std::vector<A>{{"duck", 1, 0}}));
}

TEST_F(GameInputTest, AListenerMayChangeOrDestroyTheBinderWhileAControlIsReported) {
    // One control stands for two actions; the listener of the first changes the binder.
    struct Case {
        const char* name;
        std::function<void(std::unique_ptr<InputBinder>&)> change;
        std::vector<std::string> reported;
    };
    // Destroying the binder or unbinding the gamepad during "jump" suppresses "fire", which was
    // still to come. An action bound in the middle of a report does not take part in it, so "dash"
    // is absent.
    const Case cases[] = {
        {"destroyed", [](auto& binder) { binder.reset(); }, {"jump"}},
        {"the gamepad unbound", [](auto& binder) { binder->unbindGamepad(0); }, {"jump"}},
        {"another action bound",
         [](auto& binder) { binder->bind("action_down", "dash", 0); },
         {"jump", "fire"}},
    };
    GameInput::attach(1, "");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto local = std::make_unique<InputBinder>();
        local->bind("action_down", "jump", 0);
        local->bind("action_down", "fire", 0);
        std::vector<std::string> reported;
        local->actionChanged.add(ListenerKey(&reported),
                                 [&](const std::string& action, double, int) {
                                     reported.push_back(action);
                                     // The change is made at the first report only; later ones,
                                     // including those from the release below, are just recorded.
                                     if (reported.size() == 1) {
                                         c.change(local);
                                     }
                                 });
        GameInput::setControl(1, "action_down", 1);
        EXPECT_EQ(reported, c.reported);
        // Releases the control for the next case, because a second press with the same value would
        // count as no change and report nothing.
        GameInput::setControl(1, "action_down", 0);
    }
}
