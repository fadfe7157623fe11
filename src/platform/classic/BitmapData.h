/*
 * Holds an image in memory as one flat byte vector, sized and filled with a single colour on
 * construction.
 */
#pragma once

#include <cstdint>
#include <vector>

namespace platform::classic {

/// Pixels for the classic layer: RGBA, 8 bits a channel, row by row.
struct BitmapData {
    BitmapData(int width, int height, std::uint32_t rgba = 0)
        : width(width), height(height),
          pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        // Red is the top byte and alpha the lowest: 0xFF000080 fills each pixel with 255, 0, 0,
        // 128.
        for (std::size_t i = 0; i < pixels.size(); i += 4) {
            pixels[i] = static_cast<std::uint8_t>(rgba >> 24);
            pixels[i + 1] = static_cast<std::uint8_t>(rgba >> 16);
            pixels[i + 2] = static_cast<std::uint8_t>(rgba >> 8);
            pixels[i + 3] = static_cast<std::uint8_t>(rgba);
        }
    }

    int width;
    int height;
    std::vector<std::uint8_t> pixels;
};

} // namespace platform::classic
