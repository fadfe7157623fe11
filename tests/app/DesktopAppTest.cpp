/*
 * Checks the desktop program from the outside: first how its command line decides between starting
 * and exiting, then that a window really opens and reaches the title page. The second test drives
 * the host by hand on a manual clock, so its result does not depend on real time.
 */
#include "app/DesktopApp.h"

#include "framework/screens/ScreenManager.h"
#include "framework/screens/screens/AbstractScreen.h"
#include "game/GameOnHost.h"
#include "game/screens/GameplayScreen.h"
#include "platform/time/Clock.h"
#include "platform/time/Time.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

using app::DesktopApp;
using gametest::TestAppFolders;

namespace {

DesktopApp::Launch launch(std::vector<std::string_view> arguments) {
    return DesktopApp::readCommandLine(arguments);
}

} // namespace

TEST(DesktopAppCommandLine, StartsOnlyWithAnAssetsFolderAndKnownOptions) {
    TestAppFolders folders;
    const std::string appFolder = folders.appFolder().string();
    EXPECT_TRUE(launch({}).start);
    EXPECT_TRUE(launch({"--assets", appFolder}).start);
    // An accepted --assets option has a lasting effect: its folder becomes the application folder.
    EXPECT_EQ(platform::files::AppFolders::applicationFolder(), folders.appFolder());

    const DesktopApp::Launch help = launch({"--help"});
    EXPECT_FALSE(help.start);
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_EQ(help.message, DesktopApp::USAGE);

    // The exit codes tell the refusals apart: 0 after help, 2 for an option that is not known, 1
    // for missing assets. The message has to name the offending option.
    const DesktopApp::Launch unknown = launch({"--fullscreen"});
    EXPECT_FALSE(unknown.start);
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_NE(unknown.message.find("--fullscreen"), std::string::npos);

    testing_support::TempFolder empty("no-assets");
    const DesktopApp::Launch missing = launch({"--assets", empty.path().string()});
    EXPECT_FALSE(missing.start);
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.message.find("assets are missing"), std::string::npos);
}

// SDL's dummy video driver stands in for a display (set for every test).
TEST(DesktopAppSmoke, TheProgramOpensItsWindowAndBringsUpTheGameplayScreen) {
    TestAppFolders folders;
    auto clock = std::make_shared<platform::ManualClock>();
    platform::Time::useClock(clock);
    {
        DesktopApp program({.width = 640, .height = 360});
        // 150 turns of 16 ms make 2400 ms of program time, passed without waiting.
        for (int frame = 0; frame < 150; ++frame) {
            ASSERT_TRUE(program.host().turn());
            clock->advance(16);
        }
        framework::ScreenManager* screens = program.game().screenManager();
        ASSERT_NE(screens, nullptr);
        // The cast gives null for any other kind of screen, so the check below also proves which
        // screen is up.
        auto* screen = dynamic_cast<game::GameplayScreen*>(screens->currentScreen());
        ASSERT_NE(screen, nullptr);
        EXPECT_TRUE(screen->isRunning);
        EXPECT_EQ(screen->currentPage(), game::GameplayScreen::PAGE_TITLE);
    }
    platform::Time::reset();
}
