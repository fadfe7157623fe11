#pragma once

#include "platform/geom/Point.h"

namespace platform::gpu {

/// One corner of a mesh: where it is and which point of its texture it shows
/// (0 to 1 across the texture it is drawn with).
struct Vertex {
    Point position;
    Point texCoords;

    constexpr bool operator==(const Vertex&) const = default;
};

/// Maps texture coordinates of a sub-texture to those of the texture that holds it.
struct TexCoordMapping {
    double u0 = 0, v0 = 0, uScale = 1, vScale = 1;

    constexpr Point map(Point uv) const { return {u0 + uv.x * uScale, v0 + uv.y * vScale}; }
};

} // namespace platform::gpu
