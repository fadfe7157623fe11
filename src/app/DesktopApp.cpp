/*
 * Decides from the command line whether the program may start, then ties the game's lifetime to
 * the window's. The check settles the application and storage folders as a side effect, so it has
 * to run before the game is built. Teardown runs in a fixed order: game, shared input and audio
 * state, pending saves, and last the host.
 */
#include "app/DesktopApp.h"

#include "framework/audio/Audio.h"
#include "framework/control/ControlManager.h"
#include "platform/files/AppFolders.h"
#include "platform/files/BackgroundSync.h"

#include <filesystem>

namespace app {

using platform::files::AppFolders;

DesktopApp::Launch DesktopApp::readCommandLine(std::span<const std::string_view> arguments) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "--help" || arguments[i] == "-h") {
            return {false, 0, USAGE};
        }
        if (arguments[i] == "--assets") {
            // For "--assets", "data" the index goes from 0 to 1 here and the loop moves on to 2,
            // so "data" is never tested as an option.
            ++i; // its folder
        } else {
            return {false, 2, "Unknown option: " + std::string(arguments[i]) + "\n" + USAGE};
        }
    }
    // Reached only once the whole line is accepted, so help or an unknown option leaves the
    // folders untouched.
    AppFolders::useCommandLine(arguments);
    AppFolders::setStorageNames(STORAGE_ORGANISATION, STORAGE_APP);
    std::error_code error;
    const std::filesystem::path assets = AppFolders::applicationFolder() / "assets";
    // With the error code passed, a failed query returns false instead of throwing and ends in the
    // same message.
    if (!std::filesystem::is_directory(assets, error)) {
        return {false, 1,
                "The game's assets are missing: no folder " + assets.string() +
                    "\nBuild the program, or name the folder holding \"assets\" with --assets.\n"};
    }
    return {true, 0, {}};
}

platform::sdl::SdlHost::Options DesktopApp::windowOptions() {
    platform::sdl::SdlHost::Options options;
    options.title = "Marching Orders";
    return options;
}

DesktopApp::DesktopApp(const platform::sdl::SdlHost::Options& options)
    : _host(options), _game(std::make_unique<game::QVGameAndPlay>()) {
    _host.stage().addChild(*_game);
}

DesktopApp::~DesktopApp() {
    // Done by hand because members are destroyed only after this body, and the resets below must
    // find the game gone.
    _game.reset();
    // The input managers let go of the stage, and the tracks' sounds go
    // before the host closes the audio device.
    framework::ControlManager::reset();
    framework::Audio::reset();
    // The last saves reach the disk before the program ends.
    platform::files::BackgroundSync::drain();
}

} // namespace app
