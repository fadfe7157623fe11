#pragma once

#include "game/QVGameAndPlay.h"
#include "platform/sdl/SdlHost.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace app {

/// The desktop program: the SDL window and its loop, with the game attached
/// to the stage once constructed (so that its start-up hooks reach the
/// game's own overrides).
///
/// The application folder is the executable's folder unless "--assets DIR"
/// names another; either way it must hold the packaged "assets" folder.
class DesktopApp {
public:
    static constexpr const char* USAGE = "Usage: marching-orders [--assets DIR]\n"
                                         "  --assets DIR  the folder that holds the game's "
                                         "\"assets\" folder\n"
                                         "                (default: the program's own folder)\n";

    /// Whether to start, from the command line: help, an unknown option or no
    /// "assets" folder in the application folder stop the program with a
    /// message and an exit code. "--assets DIR" sets the application folder.
    struct Launch {
        bool start = false;
        int exitCode = 0;
        std::string message;
    };
    static Launch readCommandLine(std::span<const std::string_view> arguments);

    /// Opens the window and attaches the game. Throws std::runtime_error when
    /// SDL has no window or renderer to give.
    explicit DesktopApp(const platform::sdl::SdlHost::Options& options = windowOptions());
    ~DesktopApp();
    DesktopApp(const DesktopApp&) = delete;
    DesktopApp& operator=(const DesktopApp&) = delete;

    static platform::sdl::SdlHost::Options windowOptions();

    platform::sdl::SdlHost& host() { return _host; }
    game::QVGame& game() { return *_game; }

    /// Runs the loop until the window closes.
    void run() { _host.run(); }

private:
    platform::sdl::SdlHost _host;
    // Declared after the host: the game leaves the stage before the stage goes.
    std::unique_ptr<game::QVGameAndPlay> _game;
};

} // namespace app
