/*
 * Validates and holds pixels under a process-wide id, and signals their release through a lifetime
 * token.
 */
#include "platform/gpu/Texture.h"

#include <atomic>
#include <stdexcept>

namespace platform::gpu {

namespace {
std::uint64_t nextTextureId() {
    // Counting starts at 1 because `ResolvedDraw` uses 0 for no texture.
    static std::atomic<std::uint64_t> next{1};
    return next++;
}
} // namespace

Texture::Texture(image::RgbaImage pixels, double scale, bool mipMaps)
    : _id(nextTextureId()), _pixels(std::move(pixels)), _scale(scale), _mipMaps(mipMaps) {
    // Written as a negation so that NaN is refused too.
    if (!(scale > 0)) {
        throw std::invalid_argument("Texture scale must be positive");
    }
    if (_pixels.width < 0 || _pixels.height < 0 ||
        _pixels.pixels.size() != static_cast<std::size_t>(_pixels.width) *
                                     static_cast<std::size_t>(_pixels.height) * 4) {
        throw std::invalid_argument("Texture pixels do not match their size");
    }
}

void Texture::dispose() {
    _pixels = {};
    // Expires the weak pointers handed out by `lifetime` and makes `isDisposed` true.
    _lifetime.reset();
}

} // namespace platform::gpu
