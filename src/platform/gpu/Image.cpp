/*
 * Turns a sub-texture's region and frame into a four-vertex, two-triangle `Mesh`.
 */
#include "platform/gpu/Image.h"

#include <stdexcept>

namespace platform::gpu {

namespace {

// A frame x of -3 with a region 10 wide gives left 3 and right 13.
std::vector<Vertex> quadFor(const SubTexture& texture) {
    const Rectangle& region = texture.region();
    const double left = texture.frame() ? -texture.frame()->x : 0;
    const double top = texture.frame() ? -texture.frame()->y : 0;
    const double right = left + region.width, bottom = top + region.height;
    return {{{left, top}, {0, 0}},
            {{right, top}, {1, 0}},
            {{left, bottom}, {0, 1}},
            {{right, bottom}, {1, 1}}};
}

const SubTexture& required(const std::shared_ptr<const SubTexture>& texture) {
    if (!texture) {
        throw std::invalid_argument("An image needs a texture");
    }
    return *texture;
}

} // namespace

// `texture` is copied, not moved, because `quadFor` reads it in the same unordered argument list.
Image::Image(std::shared_ptr<const SubTexture> texture)
    : Mesh(texture, quadFor(required(texture)), {0, 1, 2, 1, 3, 2}) {}

} // namespace platform::gpu
