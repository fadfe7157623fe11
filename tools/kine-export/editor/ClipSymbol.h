#pragma once

#include "framework/kine/export/ColorTransform.h"
#include "framework/kine/export/EditorFilter.h"

#include <map>
#include <string>
#include <vector>

namespace tools::kine {

/// One instance placed on a keyframe: a symbol of the library, its instance
/// name (empty: the editor names it) and its own transform and colour.
struct Placement {
    std::string symbol;
    std::string name;
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0; // rotation in degrees
    framework::kine::ColorTransform color;
    std::vector<framework::kine::EditorFilter> filters;
};

/// A keyframe of a layer: its placements hold from `frame` up to the next
/// keyframe of the layer. With `tween` the placements move towards those of
/// the same instances on the next keyframe; `ease` from -1 (ease in) to 1
/// (ease out).
struct Keyframe {
    int frame = 1;
    bool tween = false;
    double ease = 0;
    std::vector<Placement> placements;
};

/// A layer of a clip symbol, its keyframes in frame order. Layers draw in
/// the order they are listed, the first at the bottom.
struct ClipLayer {
    std::vector<Keyframe> keys;
};

/// A timeline clip symbol: its frame count, layers and frame labels.
struct ClipSymbol {
    int totalFrames = 1;
    std::vector<ClipLayer> layers;
    std::map<int, std::string> labels;
};

} // namespace tools::kine
