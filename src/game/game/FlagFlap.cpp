/*
 * Builds a flat textured strip once and then bends it by rewriting vertex positions at each
 * update, while texture coordinates and triangles stay as built. Column i owns vertices 2i (top)
 * and 2i + 1 (bottom), and the builder, the index list and update all rely on that layout.
 */
#include "game/game/FlagFlap.h"

#include "framework/texture/TextureManager.h"
#include "platform/trace/Trace.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace game {

namespace {

constexpr double WIDTH = 700;
constexpr double HEIGHT = 100;
constexpr double RISE = 160;
/// Radians of phase per second of flag time, before the division by five.
constexpr double WAVE_SPEED = 47.5;

/// Columns stand width / 50 apart from the left edge.
double columnX(double width, int column) {
    // At width 700 the columns run from -350 to 336 in steps of 14.
    return -width / 2 + column * width / FlagFlap::DIVISIONS;
}

std::vector<platform::gpu::Vertex> flatStrip(double width, double height) {
    std::vector<platform::gpu::Vertex> vertices;
    vertices.reserve(2 * FlagFlap::DIVISIONS);
    for (int i = 0; i < FlagFlap::DIVISIONS; ++i) {
        const double x = columnX(width, i);
        // Divided by 49, not 50, so that the last column reaches u = 1 and the whole texture is
        // shown.
        const double u = static_cast<double>(i) / (FlagFlap::DIVISIONS - 1);
        vertices.push_back({{x, 0}, {u, 0}});
        vertices.push_back({{x, height}, {u, 1}});
    }
    return vertices;
}

std::vector<std::uint32_t> stripQuads() {
    std::vector<std::uint32_t> indices;
    // Fifty columns enclose 49 quads, so the loop stops one column early. The first quad gives the
    // triangles 0, 2, 1 and 2, 3, 1.
    for (std::uint32_t i = 0; i + 1 < FlagFlap::DIVISIONS; ++i) {
        const std::uint32_t topLeft = 2 * i, bottomLeft = topLeft + 1;
        const std::uint32_t topRight = topLeft + 2, bottomRight = topLeft + 3;
        indices.insert(indices.end(),
                       {topLeft, topRight, bottomLeft, topRight, bottomRight, bottomLeft});
    }
    return indices;
}

} // namespace

FlagFlap::FlagFlap(double quality)
    : FlagFlap(quality, framework::TextureManager::getTextureByName("gameplayScreen", "flag")) {}

FlagFlap::FlagFlap(double quality, std::shared_ptr<const platform::gpu::SubTexture> texture)
    : Mesh(texture, flatStrip(WIDTH * quality, HEIGHT * quality), stripQuads()),
      _width(WIDTH * quality), _height(HEIGHT * quality), _rise(RISE * quality) {
    if (!texture) {
        // An untextured strip would cover the logo with a plain band.
        platform::Trace::line("FlagFlap: no texture \"flag\"; the flag is not drawn");
        alpha = 0;
    }
}

// Column 0 gets 0.15 and column 25 gets 0.5 * 0.6 - 0.05 = 0.25. For columns 48 and 49 the formula
// falls below zero, and the clamp holds them still.
double FlagFlap::amplitude(int column) {
    const double i = column;
    return std::max(0.0, (DIVISIONS - i) / DIVISIONS * (0.2 + 0.8 * i / DIVISIONS) - 0.05);
}

void FlagFlap::update(double timeStep) {
    _time += timeStep;
    for (int i = 0; i < DIVISIONS; ++i) {
        // A growing time has the same effect as a larger column number, so a crest moves to lower
        // columns, which is leftwards.
        const double swing = std::sin((_time * WAVE_SPEED + i) / 5) * _rise * amplitude(i);
        const double x = columnX(_width, i);
        setVertexPosition(2 * i, {x, swing});
        // Top and bottom take the same swing, so each column keeps its full height.
        setVertexPosition(2 * i + 1, {x, _height + swing});
    }
}

} // namespace game
