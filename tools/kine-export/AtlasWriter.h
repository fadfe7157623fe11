#pragma once

#include "AtlasPacker.h"

#include <filesystem>
#include <string>
#include <vector>

namespace tools::kine {

/// Writes packed atlas pages as PNG textures with their XML descriptors:
/// one page as F.png and F.xml, several as F0, F1, ... The descriptor is a
/// <TextureAtlas imagePath="..."> of <SubTexture name x y width height/>.
class AtlasWriter {
public:
    /// `pngFile` and `xmlFile` are the paths of page F without extension.
    static void write(const std::vector<AtlasPage>& pages, const std::filesystem::path& pngFile,
                      const std::filesystem::path& xmlFile);

    /// Writes one page's pixels, each picture with its border, as a PNG file.
    static void writePng(const AtlasPage& page, const std::filesystem::path& file);

private:
    AtlasWriter() = delete;
};

} // namespace tools::kine
