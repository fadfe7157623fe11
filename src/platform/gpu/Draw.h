#pragma once

#include "platform/geom/Matrix.h"
#include "platform/gpu/Texture.h"
#include "platform/gpu/Vertex.h"

#include <cstdint>
#include <span>

namespace platform::gpu {

/// One textured triangle list on its way to a renderer, as the display tree
/// hands it out: the data stays owned by the mesh or batch it comes from and is
/// valid only during the `DrawSink::draw` call.
struct Draw {
    /// Null draws untextured triangles in `colour`.
    const Texture* texture = nullptr;
    /// From the vertex positions to target pixels.
    Matrix matrix;
    /// From the vertex texture coordinates to coordinates across `texture`.
    TexCoordMapping texCoordMapping;
    std::span<const Vertex> vertices;
    /// Triangles, three indices each, into `vertices`.
    std::span<const std::uint32_t> indices;
    /// 0xRRGGBB tint, multiplied with the texture.
    std::uint32_t colour = 0xffffff;
    /// Opacity from 0 to 1, the product of every alpha from the stage down.
    double alpha = 1;

    /// Vertex `i` in target pixels, with its coordinates across `texture`.
    Vertex targetVertex(std::size_t i) const {
        return {matrix.transformPoint(vertices[i].position),
                texCoordMapping.map(vertices[i].texCoords)};
    }
};

/// Receives the draws of a display tree, bottom first.
class DrawSink {
public:
    virtual void draw(const Draw& draw) = 0;

protected:
    ~DrawSink() = default;
};

} // namespace platform::gpu
