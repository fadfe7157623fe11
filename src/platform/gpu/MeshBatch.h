#pragma once

#include "platform/geom/Matrix.h"
#include "platform/gpu/DisplayObject.h"
#include "platform/gpu/Mesh.h"
#include "platform/gpu/Texture.h"
#include "platform/gpu/Vertex.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace platform::gpu {

/// Meshes copied into one display object, drawn in the order of adding.
///
/// The owner rebuilds the content whenever it changes:
///
///     batch.clear();
///     batch.addMesh(background, backgroundMatrix);
///     batch.addMesh(image, imageMatrix);   // drawn over the background
///
/// `addMesh` copies the mesh's vertices, indices, texture, tint and alpha at
/// the time of the call, so the mesh may change or go away afterwards; its
/// own position, scale, rotation and visibility are not used: `matrix` alone
/// maps its positions into the batch's space. The batch itself is an ordinary
/// display object that can be moved, faded, filtered or hidden.
class MeshBatch : public DisplayObject {
public:
    /// One added mesh: its vertices and indices are ranges of the batch's arrays.
    struct Item {
        std::shared_ptr<const Texture> texture;
        TexCoordMapping texCoordMapping;
        Matrix matrix;
        std::uint32_t colour = 0xffffff;
        double alpha = 1;
        std::size_t firstVertex = 0, numVertices = 0;
        std::size_t firstIndex = 0, numIndices = 0;
    };

    void clear();
    /// Adds `mesh` on top of everything added so far; `alpha` multiplies the mesh's own.
    void addMesh(const Mesh& mesh, const Matrix& matrix = {}, double alpha = 1);

    bool isEmpty() const { return _items.empty(); }
    std::span<const Item> items() const { return _items; }
    /// Vertices in the meshes' own space, as added.
    std::span<const Vertex> vertices() const { return _vertices; }
    /// Indices relative to their item's first vertex.
    std::span<const std::uint32_t> indices() const { return _indices; }

protected:
    void emitDraws(DrawSink& sink, const Matrix& toTarget, double alpha) const override;

private:
    std::vector<Item> _items;
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
};

} // namespace platform::gpu
