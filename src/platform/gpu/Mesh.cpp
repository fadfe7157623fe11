/*
 * Checks the triangle list once at construction and packs the mesh into a single `Draw` when asked
 * to emit.
 */
#include "platform/gpu/Mesh.h"

#include <algorithm>
#include <stdexcept>

namespace platform::gpu {

Mesh::Mesh(std::shared_ptr<const SubTexture> texture, std::vector<Vertex> vertices,
           std::vector<std::uint32_t> indices)
    : _texture(std::move(texture)), _vertices(std::move(vertices)), _indices(std::move(indices)) {
    if (_indices.size() % 3 != 0) {
        throw std::invalid_argument("Mesh indices must come in threes");
    }
    // The setters change vertices in place, never their number, so indices that pass here stay
    // valid.
    if (std::any_of(_indices.begin(), _indices.end(),
                    [&](std::uint32_t i) { return i >= _vertices.size(); })) {
        throw std::invalid_argument("Mesh index beyond its vertices");
    }
}

// `alpha` is used as given; the mesh's own is not multiplied in here. The texture goes out as a
// raw pointer, so the mesh must keep it alive while the draw is used.
Draw Mesh::makeDraw(const Matrix& matrix, double alpha) const {
    Draw draw;
    if (_texture) {
        draw.texture = _texture->root().get();
        draw.texCoordMapping = _texture->texCoordMapping();
    }
    draw.matrix = matrix;
    draw.vertices = _vertices;
    draw.indices = _indices;
    draw.colour = colour;
    draw.alpha = alpha;
    return draw;
}

void Mesh::emitDraws(DrawSink& sink, const Matrix& toTarget, double alpha) const {
    if (!_indices.empty()) {
        sink.draw(makeDraw(toTarget, alpha));
    }
}

} // namespace platform::gpu
