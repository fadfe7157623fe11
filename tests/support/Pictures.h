#pragma once

#include "platform/image/PngCodec.h"
#include "platform/image/RgbaImage.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace testing_support {

/// How far apart two pixels look: their red, green and blue differences, summed.
inline int colourDifference(std::uint32_t a, std::uint32_t b) {
    int sum = 0;
    for (const int shift : {24, 16, 8}) {
        sum += std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff));
    }
    return sum;
}

/// Writes `image` to `file` as PNG, for people to look at.
inline void savePng(const platform::image::RgbaImage& image, const std::filesystem::path& file) {
    const auto png = platform::image::PngCodec::encode(image);
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

} // namespace testing_support
