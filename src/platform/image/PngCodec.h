#pragma once

#include "platform/image/RgbaImage.h"

#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace platform::image {

/// Raised for bytes that are not a PNG file this codec can read.
class PngError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// PNG files to RGBA pixels and back.
class PngCodec {
public:
    /// Larger images are refused: their pixels would not fit any texture.
    static constexpr int MAX_SIDE = 8192;

    /// Decodes a whole PNG file. Throws PngError for damaged, truncated or oversized files.
    static RgbaImage decode(std::span<const std::uint8_t> bytes);
    /// The bytes of a PNG file holding `image`. Throws PngError for an empty image.
    static std::vector<std::uint8_t> encode(const RgbaImage& image);
};

} // namespace platform::image
