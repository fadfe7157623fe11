#include "platform/sdl/SdlRenderer.h"

#include "platform/trace/Trace.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace platform::sdl {

namespace {

Uint8 channel(std::uint32_t colour, int shift, double alpha) {
    const double value = ((colour >> shift) & 0xff) * alpha;
    return static_cast<Uint8>(std::clamp(std::lround(value), 0L, 255L));
}

} // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : _renderer(renderer) {
    if (!_renderer) {
        throw std::invalid_argument("SdlRenderer needs an SDL renderer");
    }
}

SdlRenderer::~SdlRenderer() {
    for (auto& [id, upload] : _uploads) {
        if (upload.texture) {
            SDL_DestroyTexture(upload.texture);
        }
    }
}

void SdlRenderer::render(const gpu::Stage& stage) {
    dropExpiredUploads();
    SDL_SetRenderDrawColor(_renderer, channel(stage.colour, 16, 1), channel(stage.colour, 8, 1),
                           channel(stage.colour, 0, 1), 255);
    SDL_RenderClear(_renderer);
    stage.collectDraws(*this);
    flush();
}

void SdlRenderer::draw(const gpu::Draw& draw) {
    SDL_Texture* texture = nullptr;
    if (draw.texture) {
        texture = upload(*draw.texture);
        if (!texture) {
            return;
        }
    }
    if (texture != _runTexture) {
        flush();
        _runTexture = texture;
    }
    // Tint and alpha go in the vertex colour, which SDL multiplies with the texture.
    const SDL_Color colour{channel(draw.colour, 16, 1), channel(draw.colour, 8, 1),
                           channel(draw.colour, 0, 1), channel(0xff, 0, draw.alpha)};
    const int first = static_cast<int>(_runVertices.size());
    for (std::size_t i = 0; i < draw.vertices.size(); ++i) {
        const gpu::Vertex v = draw.targetVertex(i);
        // Coordinates outside the texture have no pixels to show.
        _runVertices.push_back(
            {{static_cast<float>(v.position.x), static_cast<float>(v.position.y)},
             colour,
             {static_cast<float>(std::clamp(v.texCoords.x, 0.0, 1.0)),
              static_cast<float>(std::clamp(v.texCoords.y, 0.0, 1.0))}});
    }
    for (const std::uint32_t index : draw.indices) {
        _runIndices.push_back(first + static_cast<int>(index));
    }
}

void SdlRenderer::flush() {
    if (!_runIndices.empty()) {
        if (SDL_RenderGeometry(_renderer, _runTexture, _runVertices.data(),
                               static_cast<int>(_runVertices.size()), _runIndices.data(),
                               static_cast<int>(_runIndices.size())) != 0) {
            Trace::line(std::string("[SdlRenderer] Drawing failed: ") + SDL_GetError());
        }
    }
    _runVertices.clear();
    _runIndices.clear();
}

SDL_Texture* SdlRenderer::upload(const gpu::Texture& texture) {
    if (texture.isDisposed()) {
        return nullptr;
    }
    const auto found = _uploads.find(texture.id());
    if (found != _uploads.end()) {
        return found->second.texture;
    }
    Upload upload{texture.lifetime(), nullptr};
    const image::RgbaImage& pixels = texture.pixels();
    if (!pixels.isEmpty()) {
        upload.texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32,
                                           SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height);
        if (upload.texture) {
            SDL_UpdateTexture(upload.texture, nullptr, pixels.pixels.data(), pixels.width * 4);
            SDL_SetTextureBlendMode(upload.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(upload.texture, SDL_ScaleModeLinear);
        } else {
            Trace::line("[SdlRenderer] Cannot upload a texture of " + std::to_string(pixels.width) +
                        "x" + std::to_string(pixels.height) + ": " + SDL_GetError());
        }
    }
    _uploads.emplace(texture.id(), upload);
    return upload.texture;
}

void SdlRenderer::dropExpiredUploads() {
    std::erase_if(_uploads, [](const auto& entry) {
        if (!entry.second.lifetime.expired()) {
            return false;
        }
        if (entry.second.texture) {
            SDL_DestroyTexture(entry.second.texture);
        }
        return true;
    });
}

image::RgbaImage SdlRenderer::readPixels() const {
    int width = 0, height = 0;
    if (SDL_GetRendererOutputSize(_renderer, &width, &height) != 0) {
        throw std::runtime_error(std::string("Cannot read the drawn frame: ") + SDL_GetError());
    }
    image::RgbaImage frame(width, height);
    if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, frame.pixels.data(),
                             width * 4) != 0) {
        throw std::runtime_error(std::string("Cannot read the drawn frame: ") + SDL_GetError());
    }
    return frame;
}

} // namespace platform::sdl
