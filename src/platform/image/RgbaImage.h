#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform::image {

/// Decoded pixels: rows top to bottom, four bytes per pixel in the order red,
/// green, blue, alpha, with alpha not premultiplied.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    RgbaImage() = default;
    /// A transparent black image of the given size.
    RgbaImage(int width, int height)
        : width(width), height(height),
          pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0) {}

    bool isEmpty() const { return width <= 0 || height <= 0; }

    /// The pixel at (x, y) as 0xRRGGBBAA; the caller keeps (x, y) inside the image.
    std::uint32_t pixel(int x, int y) const {
        const std::uint8_t* p = &pixels[offset(x, y)];
        return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 |
               std::uint32_t{p[3]};
    }
    void setPixel(int x, int y, std::uint32_t rgba) {
        std::uint8_t* p = &pixels[offset(x, y)];
        p[0] = static_cast<std::uint8_t>(rgba >> 24);
        p[1] = static_cast<std::uint8_t>(rgba >> 16);
        p[2] = static_cast<std::uint8_t>(rgba >> 8);
        p[3] = static_cast<std::uint8_t>(rgba);
    }

private:
    std::size_t offset(int x, int y) const {
        return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                static_cast<std::size_t>(x)) *
               4;
    }
};

} // namespace platform::image
