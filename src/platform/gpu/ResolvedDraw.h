#pragma once

#include "platform/gpu/Draw.h"

#include <cstdint>
#include <vector>

namespace platform::gpu {

/// A draw copied out of its mesh: vertices in target pixels with coordinates
/// across `texture`, valid after the `DrawSink::draw` call that gave it.
struct ResolvedDraw {
    const Texture* texture = nullptr;
    /// The texture's id (0 for none), so equal draws name the same pixels.
    std::uint64_t textureId = 0;
    Matrix matrix;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::uint32_t colour = 0xffffff;
    double alpha = 1;

    static ResolvedDraw from(const Draw& draw) {
        ResolvedDraw resolved;
        resolved.texture = draw.texture;
        resolved.textureId = draw.texture ? draw.texture->id() : 0;
        resolved.matrix = draw.matrix;
        resolved.vertices.reserve(draw.vertices.size());
        for (std::size_t i = 0; i < draw.vertices.size(); ++i) {
            resolved.vertices.push_back(draw.targetVertex(i));
        }
        resolved.indices.assign(draw.indices.begin(), draw.indices.end());
        resolved.colour = draw.colour;
        resolved.alpha = draw.alpha;
        return resolved;
    }

    bool operator==(const ResolvedDraw& o) const {
        return textureId == o.textureId && matrix == o.matrix && vertices == o.vertices &&
               indices == o.indices && colour == o.colour && alpha == o.alpha;
    }
};

} // namespace platform::gpu
