#pragma once

#include "platform/gpu/Mesh.h"

namespace platform::gpu {

/// A quad showing a whole sub-texture at its size in points.
///
/// The quad spans (0, 0) to the sub-texture's width and height; a trimmed
/// sub-texture's pixels sit where its frame puts them. Vertices are top left,
/// top right, bottom left, bottom right.
class Image : public Mesh {
public:
    explicit Image(std::shared_ptr<const SubTexture> texture);
};

} // namespace platform::gpu
