/*
 * Opens a window on a given X display and accepts only SDL's OpenGL renderer for it. The
 * constructor works in stages; once video has started, a failed stage releases the window and
 * renderer and quits video by hand, because the destructor does not run when a constructor throws.
 * The destructor restores DISPLAY last.
 */
#include "support/OpenGlWindow.h"

#include <cstdlib>
#include <stdexcept>
#include <string_view>

namespace testing_support {

namespace {

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

// The name OpenGL gives itself, read through SDL's loader.
std::string glRendererName() {
    using GetString = const unsigned char* (*)(unsigned);
    constexpr unsigned kGlRenderer = 0x1F01;
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "unknown";
}

} // namespace

OpenGlWindow::OpenGlWindow(const std::string& display, int width, int height) {
    // The tests run with SDL's dummy video driver set; this window needs X.
    if (const char* previous = std::getenv("DISPLAY")) {
        _previousDisplay = previous;
    }
    // Set before video starts, since SDL's X11 driver reads DISPLAY to find its server.
    setenv("DISPLAY", display.c_str(), 1);
    // Override priority makes the hints win over environment variables such as SDL_VIDEODRIVER.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "opengl", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        fail("Cannot start SDL's X11 video on " + display);
    }
    _window.reset(SDL_CreateWindow("test", 0, 0, width, height, SDL_WINDOW_OPENGL));
    if (!_window) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        fail("Cannot open an OpenGL window");
    }
    _renderer.reset(SDL_CreateRenderer(_window.get(), -1, SDL_RENDERER_ACCELERATED));
    SDL_RendererInfo info;
    // The driver hint is only a preference, so the renderer's actual name is checked too.
    if (!_renderer || SDL_GetRendererInfo(_renderer.get(), &info) != 0 ||
        std::string_view(info.name) != "opengl") {
        _renderer.reset();
        _window.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        fail("No accelerated OpenGL renderer");
    }
    _glRenderer = glRendererName();
}

OpenGlWindow::~OpenGlWindow() {
    // Explicit resets, because members are otherwise destroyed after this body, when video has
    // already quit.
    _renderer.reset();
    _window.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    if (_previousDisplay) {
        setenv("DISPLAY", _previousDisplay->c_str(), 1);
    } else {
        unsetenv("DISPLAY");
    }
}

} // namespace testing_support
