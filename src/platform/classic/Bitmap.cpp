/*
 * Shows a picture as a quad scaled by the display object's own factors. setPicture keeps the
 * picture and its quad in step, and drawing uses the quad while sizes and bounds come from the
 * picture. Without a picture nothing is drawn and the bounds are empty.
 */
#include "platform/classic/Bitmap.h"

#include "platform/geom/TransformedBounds.h"

namespace platform::classic {

Bitmap::Bitmap(std::shared_ptr<const gpu::SubTexture> picture) {
    setPicture(std::move(picture));
}

void Bitmap::setPicture(std::shared_ptr<const gpu::SubTexture> picture) {
    _picture = std::move(picture);
    _quad = _picture ? std::make_unique<gpu::Image>(_picture) : nullptr;
}

std::shared_ptr<const gpu::SubTexture> Bitmap::solidColour(std::uint32_t rgb) {
    image::RgbaImage pixel(1, 1);
    // Pixels are packed with alpha in the low byte: 0x336699 becomes 0x336699FF, fully opaque. The
    // shift discards anything in the top byte of `rgb`.
    pixel.setPixel(0, 0, rgb << 8 | 0xff);
    return std::make_shared<const gpu::SubTexture>(
        std::make_shared<gpu::Texture>(std::move(pixel)));
}

void Bitmap::setWidth(double width) {
    // Width is stored only as a scale: 50 on a picture 200 wide sets 0.25. Without a picture, or
    // with one of zero width, the call changes nothing, which also avoids dividing by zero.
    if (_picture && _picture->width() > 0) {
        scaleX = width / _picture->width();
    }
}

void Bitmap::setHeight(double height) {
    if (_picture && _picture->height() > 0) {
        scaleY = height / _picture->height();
    }
}

void Bitmap::emitDraws(gpu::DrawSink& sink, const Matrix& toTarget, double alpha) const {
    if (_quad) {
        _quad->drawInto(sink, toTarget, alpha);
    }
}

Rectangle Bitmap::boundsUnder(const Matrix& toSpace) const {
    if (!_picture) {
        return {};
    }
    return transformedBounds({0, 0, _picture->width(), _picture->height()}, toSpace);
}

} // namespace platform::classic
