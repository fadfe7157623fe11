#pragma once

#include <memory>
#include <optional>
#include <string>

#include <SDL.h>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace testing_support {

/// A window on an X display drawn by SDL's accelerated OpenGL renderer, as
/// players see the game (under Xvfb that is Mesa's software OpenGL).
class OpenGlWindow {
public:
    /// Starts SDL's X11 video on `display` and opens a `width` x `height`
    /// window. Throws std::runtime_error when there is no OpenGL renderer:
    /// a test that needs one must not pass on another.
    OpenGlWindow(const std::string& display, int width, int height);
    ~OpenGlWindow();
    OpenGlWindow(const OpenGlWindow&) = delete;
    OpenGlWindow& operator=(const OpenGlWindow&) = delete;

    SDL_Renderer* renderer() const { return _renderer.get(); }
    /// The OpenGL implementation's name, such as "llvmpipe (LLVM 15.0.6, 256 bits)".
    const std::string& glRenderer() const { return _glRenderer; }

private:
    struct WindowDeleter {
        void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
    };
    struct RendererDeleter {
        void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
    };

    // Mesa and D-Bus keep some of what they allocate for an X display and a
    // GL context until the process ends, in libraries unloaded by then, where
    // no suppression can name them. The leak check leaves out what this
    // thread allocates while the window lives.
#ifdef __SANITIZE_ADDRESS__
    __lsan::ScopedDisabler _foreignAllocations;
#endif
    std::unique_ptr<SDL_Window, WindowDeleter> _window;
    std::unique_ptr<SDL_Renderer, RendererDeleter> _renderer;
    std::string _glRenderer;
    std::optional<std::string> _previousDisplay;
};

} // namespace testing_support
