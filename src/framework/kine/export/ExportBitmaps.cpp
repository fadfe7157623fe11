/*
 * Size check, comparison and scanning helpers for RGBA pictures, all stateless. The rectangle from
 * `opaqueBounds` lies inside its image, so `copyRect` can take it as it is to crop away a
 * transparent border.
 */
#include "framework/kine/export/ExportBitmaps.h"

#include <algorithm>
#include <cstring>

namespace framework::kine {

bool ExportBitmaps::canMake(std::int64_t width, std::int64_t height) {
    // Both sides are bounded before the multiplication, so the 64-bit product cannot overflow.
    // 16384 x 16384 equals `kMaxPixels` and still passes.
    return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide &&
           width * height <= kMaxPixels;
}

bool ExportBitmaps::equalPixels(const platform::image::RgbaImage& a,
                                const platform::image::RgbaImage& b) {
    // Sizes are compared too, as 2 x 3 and 3 x 2 pictures hold equally many bytes.
    return a.width == b.width && a.height == b.height && a.pixels == b.pixels;
}

std::int64_t ExportBitmaps::countPixels(const platform::image::RgbaImage& image,
                                        std::uint32_t rgba) {
    std::int64_t count = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            count += image.pixel(x, y) == rgba ? 1 : 0;
        }
    }
    return count;
}

PixelRect ExportBitmaps::opaqueBounds(const platform::image::RgbaImage& image) {
    // The limits start inside out, so the first visible pixel sets all four; `right` stays -1 if
    // there is none.
    int left = image.width, top = image.height, right = -1, bottom = -1;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if ((image.pixel(x, y) & 0xffu) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0) {
        return {};
    }
    // Both ends are inclusive: columns 2 to 5 give a width of 4.
    return {left, top, right - left + 1, bottom - top + 1};
}

platform::image::RgbaImage ExportBitmaps::copyRect(const platform::image::RgbaImage& image,
                                                   const PixelRect& rect) {
    platform::image::RgbaImage copy(rect.width, rect.height);
    const auto rowBytes = static_cast<std::size_t>(rect.width) * 4;
    for (int row = 0; row < rect.height; ++row) {
        // Widened before multiplying, so large images do not overflow int.
        const auto from =
            (static_cast<std::size_t>(rect.y + row) * static_cast<std::size_t>(image.width) +
             static_cast<std::size_t>(rect.x)) *
            4;
        std::memcpy(&copy.pixels[static_cast<std::size_t>(row) * rowBytes], &image.pixels[from],
                    rowBytes);
    }
    return copy;
}

} // namespace framework::kine
