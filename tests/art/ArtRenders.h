#pragma once

#include "platform/image/RgbaImage.h"
#include "support/Pictures.h"

#include <filesystem>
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
    testing_support::savePng(image, artRendersFolder() / (name + ".png"));
}

} // namespace arttest
