#pragma once

#include "platform/classic/DisplayObject.h"
#include "platform/gpu/Image.h"

#include <memory>

namespace platform::classic {

/// Shows one picture at its own size, times the object's scale. Several
/// bitmaps may share one picture.
class Bitmap : public DisplayObject {
public:
    explicit Bitmap(std::shared_ptr<const gpu::SubTexture> picture = nullptr);

    const std::shared_ptr<const gpu::SubTexture>& picture() const { return _picture; }
    void setPicture(std::shared_ptr<const gpu::SubTexture> picture);

    /// A picture of one opaque colour (0xRRGGBB), one pixel in size, for scaling.
    static std::shared_ptr<const gpu::SubTexture> solidColour(std::uint32_t rgb);

    double width() const { return _picture ? _picture->width() * scaleX : 0; }
    double height() const { return _picture ? _picture->height() * scaleY : 0; }
    /// Sets the shown size by scaling; nothing without a picture of a non-zero size.
    void setWidth(double width);
    void setHeight(double height);

protected:
    void emitDraws(gpu::DrawSink& sink, const Matrix& toTarget, double alpha) const override;
    Rectangle boundsUnder(const Matrix& toSpace) const override;

private:
    std::shared_ptr<const gpu::SubTexture> _picture;
    std::unique_ptr<gpu::Image> _quad;
};

} // namespace platform::classic
