#pragma once

#include "platform/gpu/Renderer.h"
#include "platform/image/RgbaImage.h"

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <SDL.h>

namespace platform::sdl {

/// Draws a GPU display tree with an SDL renderer: a window's, or the software
/// renderer of an SdlSoftwareTarget.
///
/// Consecutive draws with the same texture go to the GPU as one
/// `SDL_RenderGeometry` call. Textures are uploaded on first use and kept
/// until their texture is disposed or destroyed. `render` does not present.
///
/// On SDL's software renderer, whose integer triangle code overflows on large
/// textured triangles, large triangles are drawn as grids of smaller ones, and
/// triangles whose texture turns against the screen get corners of their own,
/// as that renderer draws two triangles forming an upright rectangle as an
/// unturned copy of the texture.
class SdlRenderer : public gpu::Renderer, private gpu::DrawSink {
public:
    /// `renderer` stays owned by the caller and must outlive this object.
    explicit SdlRenderer(SDL_Renderer* renderer);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void render(const gpu::Stage& stage) override;
    /// The pixels of the target as drawn so far.
    image::RgbaImage readPixels() const;

    /// How many textures are uploaded now.
    std::size_t uploadedTextureCount() const { return _uploads.size(); }

private:
    struct Upload {
        std::weak_ptr<const void> lifetime;
        SDL_Texture* texture = nullptr; // null when SDL refused the texture
    };

    void draw(const gpu::Draw& draw) override;
    void addVertex(const gpu::Vertex& v, SDL_Color colour);
    /// Adds `t` cut into pieces x pieces equal triangles.
    void addSplitTriangle(const std::array<gpu::Vertex, 3>& t, int pieces, SDL_Color colour);
    /// Gives every triangle of the run whose texture turns against the screen
    /// corners of its own (software renderer).
    void separateTurnedTriangles();
    void flush();
    /// The SDL texture for `texture`, or null when it cannot be drawn.
    SDL_Texture* upload(const gpu::Texture& texture);
    void dropExpiredUploads();

    SDL_Renderer* _renderer;
    bool _isSoftware;
    std::unordered_map<std::uint64_t, Upload> _uploads;
    // The run of draws waiting for one geometry call (null texture: untextured).
    SDL_Texture* _runTexture = nullptr;
    std::vector<SDL_Vertex> _runVertices;
    std::vector<int> _runIndices;
};

} // namespace platform::sdl
