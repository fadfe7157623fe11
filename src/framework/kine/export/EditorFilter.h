#pragma once

#include <algorithm>
#include <vector>

namespace framework::kine {

/// A filter on an editor display object. The exporter only needs to know how
/// far glows and blurs spread, to leave room for them around the picture.
/// Their sizes are in the object's own units: a drawing at twice the scale
/// blurs twice as many pixels.
struct EditorFilter {
    enum class Kind { Glow, Blur, Other };

    Kind kind = Kind::Other;
    double blurX = 0;
    double blurY = 0;
    /// Glow colour as 0xRRGGBB and its strength; unused by blurs.
    unsigned color = 0xffffff;
    double strength = 1;

    /// The largest blur across or down among the glows and blurs of
    /// `filters`, 0 without any: how far they reach past the object.
    static double largestBlur(const std::vector<EditorFilter>& filters) {
        double largest = 0;
        for (const EditorFilter& filter : filters) {
            if (filter.kind != Kind::Other) {
                largest = std::max({largest, filter.blurX, filter.blurY});
            }
        }
        return largest;
    }
};

} // namespace framework::kine
