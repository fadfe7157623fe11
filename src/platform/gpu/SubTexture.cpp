/*
 * Ties a region to its root texture and converts it into fractions of that texture.
 */
#include "platform/gpu/SubTexture.h"

#include <stdexcept>

namespace platform::gpu {

// The null checks let a null texture reach the other constructor, which throws.
SubTexture::SubTexture(std::shared_ptr<Texture> texture)
    : SubTexture(texture,
                 Rectangle{0, 0, texture ? texture->width() : 0, texture ? texture->height() : 0}) {
}

SubTexture::SubTexture(std::shared_ptr<Texture> texture, Rectangle region,
                       std::optional<Rectangle> frame)
    : _root(std::move(texture)), _region(region), _frame(frame) {
    if (!_root) {
        throw std::invalid_argument("A sub-texture needs a texture");
    }
}

TexCoordMapping SubTexture::texCoordMapping() const {
    const double w = _root->width(), h = _root->height();
    if (w <= 0 || h <= 0) {
        return {};
    }
    // A region at x 64, 32 wide, in a texture 256 wide gives offset 0.25 and scale 0.125.
    return {_region.x / w, _region.y / h, _region.width / w, _region.height / h};
}

} // namespace platform::gpu
