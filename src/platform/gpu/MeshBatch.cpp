/*
 * Packs many meshes into shared vertex and index arrays, with one item per mesh recording its
 * ranges and drawing state. `addMesh` appends to all three lists together, and `emitDraws` later
 * cuts each item's ranges back out as a separate draw.
 */
#include "platform/gpu/MeshBatch.h"

namespace platform::gpu {

void MeshBatch::clear() {
    _items.clear();
    _vertices.clear();
    _indices.clear();
}

void MeshBatch::addMesh(const Mesh& mesh, const Matrix& matrix, double alpha) {
    Item item;
    if (const auto& texture = mesh.texture()) {
        item.texture = texture->root();
        item.texCoordMapping = texture->texCoordMapping();
    }
    item.matrix = matrix;
    item.colour = mesh.colour;
    item.alpha = alpha * mesh.alpha;
    // The offsets are taken before appending: a second quad gets first vertex 4 and first index 6,
    // while its indices still count from 0.
    item.firstVertex = _vertices.size();
    item.numVertices = mesh.numVertices();
    item.firstIndex = _indices.size();
    item.numIndices = mesh.indices().size();
    _vertices.insert(_vertices.end(), mesh.vertices().begin(), mesh.vertices().end());
    _indices.insert(_indices.end(), mesh.indices().begin(), mesh.indices().end());
    _items.push_back(std::move(item));
}

void MeshBatch::emitDraws(DrawSink& sink, const Matrix& toTarget, double alpha) const {
    const std::span<const Vertex> vertices = _vertices;
    const std::span<const std::uint32_t> indices = _indices;
    for (const Item& item : _items) {
        if (item.numIndices == 0 || item.alpha <= 0) {
            continue;
        }
        Draw draw;
        draw.texture = item.texture.get();
        draw.texCoordMapping = item.texCoordMapping;
        // The item's matrix applies first, taking positions into the batch's space, and `toTarget`
        // carries them on from there.
        draw.matrix = item.matrix;
        draw.matrix.concat(toTarget);
        draw.vertices = vertices.subspan(item.firstVertex, item.numVertices);
        draw.indices = indices.subspan(item.firstIndex, item.numIndices);
        draw.colour = item.colour;
        draw.alpha = alpha * item.alpha;
        sink.draw(draw);
    }
}

} // namespace platform::gpu
