#pragma once

#include "../editor/SymbolLibrary.h"
#include "framework/kine/export/KineExportOptions.h"
#include "platform/geom/Rectangle.h"

#include <string>
#include <vector>

namespace tools::kine {

/// A named extra sub-texture of the atlas, drawn from a symbol, such as the
/// flag texture of the title logo.
struct ExtraTexture {
    std::string name;
    std::string symbol;
    double quality = 1;
    /// The part of the symbol the texture covers, in its units; empty: its bounds.
    platform::Rectangle area;
};

/// One animation's scene file, read: its symbols, the root clip symbol, the
/// export options and the extra textures of its atlas.
struct Scene {
    std::string name;
    SymbolLibrary library;
    std::string rootSymbol;
    framework::kine::KineExportOptions options;
    std::vector<ExtraTexture> textures;
};

} // namespace tools::kine
