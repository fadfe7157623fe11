#pragma once

#include "platform/geom/Rectangle.h"
#include "platform/gpu/Texture.h"
#include "platform/gpu/Vertex.h"

#include <memory>
#include <optional>

namespace platform::gpu {

/// A rectangular part of a texture, usually one picture of an atlas.
///
/// `region` is in the texture's points. `frame`, when present, is the
/// picture's untrimmed box relative to the region: an atlas packer that cut
/// away transparent borders records the region's offset inside the original
/// picture as a negative frame x and y, and the original size as the frame's
/// width and height. Images of a sub-texture keep the original size and place.
class SubTexture {
public:
    /// The whole texture.
    explicit SubTexture(std::shared_ptr<Texture> texture);
    SubTexture(std::shared_ptr<Texture> texture, Rectangle region,
               std::optional<Rectangle> frame = std::nullopt);

    const std::shared_ptr<Texture>& root() const { return _root; }
    const Rectangle& region() const { return _region; }
    const std::optional<Rectangle>& frame() const { return _frame; }
    /// The picture's size in points: the frame's when there is one.
    double width() const { return _frame ? _frame->width : _region.width; }
    double height() const { return _frame ? _frame->height : _region.height; }
    /// From coordinates across this sub-texture to coordinates across its root.
    TexCoordMapping texCoordMapping() const;

private:
    std::shared_ptr<Texture> _root;
    Rectangle _region;
    std::optional<Rectangle> _frame;
};

} // namespace platform::gpu
