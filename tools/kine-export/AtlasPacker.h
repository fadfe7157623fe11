#pragma once

#include "platform/image/RgbaImage.h"

#include <string>
#include <vector>

namespace tools::kine {

/// What fills the border around a picture in the atlas, where a renderer's
/// linear filtering reaches past the picture's edge.
enum class AtlasBorder {
    /// Copies of the picture's edge pixels: filtering finds the picture's own
    /// colour, never a neighbour's pixels or empty ones, so pictures whose
    /// edges meet on screen meet without a seam. Pictures that stand alone
    /// carry a transparent edge of their own.
    RepeatEdge,
    /// Transparent pixels, for a texture used whole on a mesh: the mesh's
    /// edges fade out instead of ending in a hard step.
    Transparent,
};

/// One picture to pack, by sub-texture name.
struct AtlasEntry {
    std::string name;
    const platform::image::RgbaImage* image = nullptr;
    AtlasBorder border = AtlasBorder::RepeatEdge;
};

struct AtlasPage {
    struct Placed {
        AtlasEntry entry;
        /// The picture's top-left pixel; its border lies around it.
        int x = 0;
        int y = 0;
        int border = 0;
    };
    int width = 0;
    int height = 0;
    std::vector<Placed> placed;
};

/// Packs pictures into as few texture pages as it can, in rows of falling
/// height, each page at most `maxSide` square.
///
/// Every picture keeps a border of `border` pixels around it, inside the page,
/// which the writer fills as the entry asks: what filtering finds past a
/// picture's edge then never depends on where the picture lies in the atlas.
/// A picture too large for the whole border keeps what room the page leaves.
class AtlasPacker {
public:
    /// Throws std::runtime_error for a picture bigger than a page.
    static std::vector<AtlasPage> pack(std::vector<AtlasEntry> entries, int maxSide = 2048,
                                       int border = 2);

private:
    AtlasPacker() = delete;
};

} // namespace tools::kine
