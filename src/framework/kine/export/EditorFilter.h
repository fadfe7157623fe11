#pragma once

namespace framework::kine {

/// A filter on an editor display object. The exporter only needs to know how
/// far glows and blurs spread, to leave room for them around the picture.
struct EditorFilter {
    enum class Kind { Glow, Blur, Other };

    Kind kind = Kind::Other;
    double blurX = 0;
    double blurY = 0;
    /// Glow colour as 0xRRGGBB and its strength; unused by blurs.
    unsigned color = 0xffffff;
    double strength = 1;
};

} // namespace framework::kine
