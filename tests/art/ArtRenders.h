#pragma once

#include "platform/image/PngCodec.h"
#include "platform/image/RgbaImage.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace arttest {

/// The folder of the build tree where the art tests leave their pictures for
/// people to look at.
inline std::filesystem::path artRendersFolder() {
    const auto folder = std::filesystem::path(MB_BINARY_DIR) / "art-renders";
    std::filesystem::create_directories(folder);
    return folder;
}

/// Saves `image` as art-renders/`name`.png.
inline void saveArtRender(const platform::image::RgbaImage& image, const std::string& name) {
    const auto png = platform::image::PngCodec::encode(image);
    std::ofstream(artRendersFolder() / (name + ".png"), std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

} // namespace arttest
