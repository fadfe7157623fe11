#pragma once

#include "platform/gpu/DisplayObject.h"
#include "platform/gpu/SubTexture.h"
#include "platform/gpu/Vertex.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace platform::gpu {

/// Textured triangles: vertices with positions and texture coordinates, and
/// an index list of three indices per triangle (a quad is two triangles).
///
/// Texture coordinates run from 0 to 1 across the mesh's sub-texture, not its
/// atlas. Positions and coordinates may change at any time, for instance every
/// frame; the index list is fixed at construction.
class Mesh : public DisplayObject {
public:
    /// Throws std::invalid_argument unless the indices make whole triangles of existing vertices.
    Mesh(std::shared_ptr<const SubTexture> texture, std::vector<Vertex> vertices,
         std::vector<std::uint32_t> indices);

    /// 0xRRGGBB tint multiplied with the texture (white leaves it unchanged).
    std::uint32_t colour = 0xffffff;

    const std::shared_ptr<const SubTexture>& texture() const { return _texture; }
    void setTexture(std::shared_ptr<const SubTexture> texture) { _texture = std::move(texture); }

    std::size_t numVertices() const { return _vertices.size(); }
    std::span<const Vertex> vertices() const { return _vertices; }
    std::span<const std::uint32_t> indices() const { return _indices; }
    Point vertexPosition(std::size_t i) const { return _vertices.at(i).position; }
    void setVertexPosition(std::size_t i, Point position) { _vertices.at(i).position = position; }
    Point texCoords(std::size_t i) const { return _vertices.at(i).texCoords; }
    void setTexCoords(std::size_t i, Point texCoords) { _vertices.at(i).texCoords = texCoords; }

    /// The draw of this mesh under `matrix` (positions to target) and `alpha`.
    Draw makeDraw(const Matrix& matrix, double alpha) const;

protected:
    void emitDraws(DrawSink& sink, const Matrix& toTarget, double alpha) const override;

private:
    std::shared_ptr<const SubTexture> _texture;
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
};

} // namespace platform::gpu
