#include "platform/sdl/SdlRenderer.h"

#include "platform/trace/Trace.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform::sdl {

namespace {

Uint8 channel(std::uint32_t colour, int shift, double alpha) {
    const double value = ((colour >> shift) & 0xff) * alpha;
    return static_cast<Uint8>(std::clamp(std::lround(value), 0L, 255L));
}

// SDL's software renderer rasterises in 32-bit integers with one fractional
// bit. For a textured triangle it multiplies a corner's texel coordinates by
// the triangle's doubled area in those half-pixel units; past INT_MAX that
// wraps, and the triangle samples far outside its texture: wrong pixels, or a
// crash (with SDL 2.26.5, exactly from where the product passes INT_MAX).
// Triangles are split until that product, taken over their bounding box and
// their largest texel coordinate, stays below half of INT_MAX, which also
// leaves room for the edge functions it keeps per pixel.
constexpr double kSoftwareTriangleBudget = 1 << 30;
// More pieces than this only serve absurdly large triangles, which are dropped.
constexpr int kMaxPiecesPerEdge = 64;

bool isSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && std::string_view(info.name) == "software";
}

// Corner `i` of `draw` in target pixels, its coordinates clamped into the texture.
gpu::Vertex corner(const gpu::Draw& draw, std::size_t i) {
    gpu::Vertex v = draw.targetVertex(i);
    // Coordinates outside the texture have no pixels to show.
    v.texCoords = {std::clamp(v.texCoords.x, 0.0, 1.0), std::clamp(v.texCoords.y, 0.0, 1.0)};
    return v;
}

// The triangle whose indices start at `first`.
std::array<gpu::Vertex, 3> triangle(const gpu::Draw& draw, std::size_t first) {
    return {corner(draw, draw.indices[first]), corner(draw, draw.indices[first + 1]),
            corner(draw, draw.indices[first + 2])};
}

// How many equal pieces each edge of triangle `t` needs for the software renderer.
int piecesPerEdge(const std::array<gpu::Vertex, 3>& t, const gpu::Texture* texture) {
    const auto [left, right] = std::minmax({t[0].position.x, t[1].position.x, t[2].position.x});
    const auto [top, bottom] = std::minmax({t[0].position.y, t[1].position.y, t[2].position.y});
    const double width = right - left, height = bottom - top;
    const double textureWidth = texture ? texture->pixelWidth() : 0;
    const double textureHeight = texture ? texture->pixelHeight() : 0;
    double texel = 0;
    for (const gpu::Vertex& v : t) {
        texel = std::max({texel, v.texCoords.x * textureWidth, v.texCoords.y * textureHeight});
    }
    // 4: the fractional bit, squared; + 1: SDL truncates corners to whole pixels and texels.
    const auto exceeds = [&](int pieces) {
        return 4 * (width / pieces + 1) * (height / pieces + 1) * (texel + 1) >
               kSoftwareTriangleBudget;
    };
    int pieces = 1;
    while (pieces <= kMaxPiecesPerEdge && exceeds(pieces)) {
        ++pieces;
    }
    return pieces;
}

// The point with whole-number weights (wa, wb, wc) over `pieces` between a, b and c.
// Summed the same way from either end, so triangles sharing an edge get the same
// points on it and leave no cracks.
Point between(Point a, Point b, Point c, int wa, int wb, int wc, int pieces) {
    const Point sum = a * wa + b * wb + c * wc;
    return {sum.x / pieces, sum.y / pieces};
}

// Whether the texture of triangle (a, b, c) turns against the screen: along an
// edge that is upright or level on screen, its texture coordinate across that
// direction changes. SDL's software renderer draws two triangles that share an
// edge and form an upright rectangle as one stretched copy of the texture
// between two opposite corners, which shows such a texture unturned.
bool showsTurnedTexture(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
    const auto turnsAlong = [](const SDL_Vertex& p, const SDL_Vertex& q) {
        return (p.position.x == q.position.x && p.tex_coord.x != q.tex_coord.x) ||
               (p.position.y == q.position.y && p.tex_coord.y != q.tex_coord.y);
    };
    return turnsAlong(a, b) || turnsAlong(b, c) || turnsAlong(c, a);
}

} // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer)
    : _renderer(renderer), _isSoftware(renderer && isSoftware(renderer)) {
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
    int pieces = 1;
    if (_isSoftware) {
        for (std::size_t i = 0; i + 2 < draw.indices.size(); i += 3) {
            pieces = std::max(pieces, piecesPerEdge(triangle(draw, i), draw.texture));
        }
    }
    if (pieces > kMaxPiecesPerEdge) {
        Trace::line("[SdlRenderer] Skipped a mesh too large for the software renderer");
        return;
    }
    if (pieces > 1) {
        for (std::size_t i = 0; i + 2 < draw.indices.size(); i += 3) {
            addSplitTriangle(triangle(draw, i), pieces, colour);
        }
        return;
    }
    const int first = static_cast<int>(_runVertices.size());
    for (std::size_t i = 0; i < draw.vertices.size(); ++i) {
        addVertex(corner(draw, i), colour);
    }
    for (const std::uint32_t index : draw.indices) {
        _runIndices.push_back(first + static_cast<int>(index));
    }
}

void SdlRenderer::addVertex(const gpu::Vertex& v, SDL_Color colour) {
    _runVertices.push_back(
        {{static_cast<float>(v.position.x), static_cast<float>(v.position.y)},
         colour,
         {static_cast<float>(v.texCoords.x), static_cast<float>(v.texCoords.y)}});
}

void SdlRenderer::addSplitTriangle(const std::array<gpu::Vertex, 3>& t, int pieces,
                                   SDL_Color colour) {
    // A triangular grid: row r lies parallel to the edge t0-t2, r steps towards
    // t1, and holds pieces + 1 - r points. The mapping is affine, so the pieces show exactly
    // what the whole triangle would.
    const int first = static_cast<int>(_runVertices.size());
    for (int r = 0; r <= pieces; ++r) {
        for (int k = 0; k <= pieces - r; ++k) {
            const int weights[3] = {pieces - r - k, r, k};
            addVertex({between(t[0].position, t[1].position, t[2].position, weights[0], weights[1],
                               weights[2], pieces),
                       between(t[0].texCoords, t[1].texCoords, t[2].texCoords, weights[0],
                               weights[1], weights[2], pieces)},
                      colour);
        }
    }
    const auto at = [&](int r, int k) {
        return first + r * (pieces + 1) - r * (r - 1) / 2 + k;
    };
    for (int r = 0; r < pieces; ++r) {
        for (int k = 0; k < pieces - r; ++k) {
            _runIndices.insert(_runIndices.end(), {at(r, k), at(r + 1, k), at(r, k + 1)});
            if (k + 1 < pieces - r) {
                _runIndices.insert(_runIndices.end(),
                                   {at(r + 1, k), at(r + 1, k + 1), at(r, k + 1)});
            }
        }
    }
}

void SdlRenderer::separateTurnedTriangles() {
    // A triangle with corners of its own shares no edge with its neighbours,
    // so the software renderer draws it as a triangle.
    for (std::size_t i = 0; i + 2 < _runIndices.size(); i += 3) {
        const auto at = [&](std::size_t k) {
            return _runVertices[static_cast<std::size_t>(_runIndices[i + k])];
        };
        if (showsTurnedTexture(at(0), at(1), at(2))) {
            for (std::size_t k = 0; k < 3; ++k) {
                _runVertices.push_back(at(k));
                _runIndices[i + k] = static_cast<int>(_runVertices.size() - 1);
            }
        }
    }
}

void SdlRenderer::flush() {
    if (!_runIndices.empty()) {
        if (_isSoftware && _runTexture) {
            separateTurnedTriangles();
        }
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
