#pragma once

#include "platform/image/RgbaImage.h"

#include <string>
#include <vector>

namespace tools::kine {

/// One picture to pack, by sub-texture name.
struct AtlasEntry {
    std::string name;
    const platform::image::RgbaImage* image = nullptr;
};

struct AtlasPage {
    struct Placed {
        AtlasEntry entry;
        int x = 0;
        int y = 0;
    };
    int width = 0;
    int height = 0;
    std::vector<Placed> placed;
};

/// Packs pictures into as few texture pages as it can, in rows of falling
/// height, each page at most `maxSide` square, `padding` pixels apart.
class AtlasPacker {
public:
    /// Throws std::runtime_error for a picture bigger than a page.
    static std::vector<AtlasPage> pack(std::vector<AtlasEntry> entries, int maxSide = 2048,
                                       int padding = 2);

private:
    AtlasPacker() = delete;
};

} // namespace tools::kine
