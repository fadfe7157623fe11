#pragma once

#include "platform/image/RgbaImage.h"

#include <cstdint>

namespace framework::kine {

/// A rectangle of whole pixels.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool isEmpty() const { return width <= 0 || height <= 0; }
    bool operator==(const PixelRect&) const = default;
};

/// The pixel operations the exporter needs of the editor's bitmaps.
class ExportBitmaps {
public:
    /// The largest side, and the most pixels, that a drawing may have.
    static constexpr int kMaxSide = 16384;
    static constexpr std::int64_t kMaxPixels = std::int64_t{1} << 28;

    static bool canMake(std::int64_t width, std::int64_t height);
    static bool equalPixels(const platform::image::RgbaImage& a,
                            const platform::image::RgbaImage& b);
    /// How many pixels hold exactly `rgba` (0xRRGGBBAA).
    static std::int64_t countPixels(const platform::image::RgbaImage& image, std::uint32_t rgba);
    /// The rectangle around every pixel whose alpha is not 0; empty when none is.
    static PixelRect opaqueBounds(const platform::image::RgbaImage& image);
    /// A copy of `rect`, which the caller keeps inside the image.
    static platform::image::RgbaImage copyRect(const platform::image::RgbaImage& image,
                                               const PixelRect& rect);

private:
    ExportBitmaps() = delete;
};

} // namespace framework::kine
