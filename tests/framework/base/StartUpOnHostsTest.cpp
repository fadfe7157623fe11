#include "framework/base/TestGame.h"
#include "framework/kine/control/KineClick.h"
#include "framework/kine/control/KinePlayerController.h"
#include "framework/screens/KineScreenAssets.h"
#include "framework/screens/ScreenManager.h"
#include "framework/screens/screens/KineScreen.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/sdl/SdlHost.h"
#include "platform/time/Time.h"

#include <gtest/gtest.h>

using basetest::TestGame;
using framework::ResizableStage;
using framework::ScreenManager;

namespace {

/// The app's first screen as a game would make it.
class FirstScreen : public framework::KineScreen {
public:
    FirstScreen() : KineScreen(screentest::KineScreenAssets::NAME) { shouldLoad = true; }
};

class StartUpOnHosts : public ::testing::Test {
protected:
    ~StartUpOnHosts() override {
        framework::kine::KineClick::resetStatics();
        framework::kine::KinePlayerController::clearPlayers();
        framework::Audio::reset();
        ResizableStage::resetStatics();
        ScreenManager::resetStatics();
    }
};

} // namespace

TEST_F(StartUpOnHosts, TheFirstScreenLoadsEntersAndDrawsThroughTheHeadlessHost) {
    platform::HeadlessHost host(1920, 1080);
    TestGame game;
    host.stage().addChild(game);
    host.turn();
    ASSERT_NE(game.screenManager(), nullptr);
    screentest::KineScreenAssets assets; // in place of the app's own asset folder

    auto screen = std::make_shared<FirstScreen>();
    game.screenManager()->pushScreen(screen);
    host.advance(100);
    ASSERT_TRUE(screen->isRunning);
    ASSERT_EQ(host.draws().size(), 2u); // the background and the button's face
    // Design units at the stage centre, 1.5 pixels each: image 0 is 4 x 4 at the origin.
    const auto& background = host.draws()[0];
    EXPECT_EQ(background.matrix.tx, 960);
    EXPECT_EQ(background.matrix.a, 1.5);
}

// SDL's dummy video driver stands in for a display (set for every test).
TEST_F(StartUpOnHosts, TheStartUpFinishesOnTheDesktopHost) {
    platform::Time::reset();
    platform::sdl::SdlHost host(platform::sdl::SdlHost::Options{.width = 640, .height = 360});
    {
        TestGame game;
        host.stage().addChild(game);
        for (int turn = 0; turn < 3 && game.screenManager() == nullptr; ++turn) {
            ASSERT_TRUE(host.turn());
        }
        ASSERT_NE(game.screenManager(), nullptr);
        EXPECT_EQ(game.gpuRoot()->x, 320);
        EXPECT_EQ(game.gpuRoot()->scaleX, 0.5);
        EXPECT_TRUE(host.turn());
    }
    EXPECT_TRUE(host.turn()); // the app gone, the host runs on
}
