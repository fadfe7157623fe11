/*
 * Creates a surface in memory, then a software renderer that draws into it; failure of either
 * throws with SDL's error text.
 */
#include "platform/sdl/SdlSoftwareTarget.h"

#include <stdexcept>
#include <string>

namespace platform::sdl {

SdlSoftwareTarget::SdlSoftwareTarget(int width, int height)
    : _surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)) {
    if (!_surface) {
        throw std::runtime_error(std::string("Cannot create a drawing surface: ") + SDL_GetError());
    }
    _renderer.reset(SDL_CreateSoftwareRenderer(_surface.get()));
    // The surface member is already built, so it is freed when this throws.
    if (!_renderer) {
        throw std::runtime_error(std::string("Cannot create a software renderer: ") +
                                 SDL_GetError());
    }
}

} // namespace platform::sdl
