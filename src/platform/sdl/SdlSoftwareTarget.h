#pragma once

#include <memory>

#include <SDL.h>

namespace platform::sdl {

/// An off-screen surface with SDL's software renderer drawing into it: a
/// target that needs no window or display, for tests and screenshots.
class SdlSoftwareTarget {
public:
    /// Throws std::runtime_error when SDL cannot make the surface or renderer.
    SdlSoftwareTarget(int width, int height);

    SDL_Renderer* renderer() const { return _renderer.get(); }
    SDL_Surface* surface() const { return _surface.get(); }

private:
    struct SurfaceDeleter {
        void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    };
    struct RendererDeleter {
        void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
    };
    // Declared in this order so the renderer goes before its surface.
    std::unique_ptr<SDL_Surface, SurfaceDeleter> _surface;
    std::unique_ptr<SDL_Renderer, RendererDeleter> _renderer;
};

} // namespace platform::sdl
