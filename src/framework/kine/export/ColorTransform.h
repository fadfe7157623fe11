#pragma once

namespace framework::kine {

/// A colour transform of the editor's display list: each channel becomes
/// channel x multiplier + offset (offsets in 0 to 255 units).
struct ColorTransform {
    double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
    double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;

    /// This transform becomes this one followed by `outer` (an ancestor's).
    constexpr void concat(const ColorTransform& outer) {
        redOffset = redOffset * outer.redMultiplier + outer.redOffset;
        greenOffset = greenOffset * outer.greenMultiplier + outer.greenOffset;
        blueOffset = blueOffset * outer.blueMultiplier + outer.blueOffset;
        alphaOffset = alphaOffset * outer.alphaMultiplier + outer.alphaOffset;
        redMultiplier *= outer.redMultiplier;
        greenMultiplier *= outer.greenMultiplier;
        blueMultiplier *= outer.blueMultiplier;
        alphaMultiplier *= outer.alphaMultiplier;
    }

    constexpr bool isIdentity() const { return *this == ColorTransform{}; }
    constexpr bool operator==(const ColorTransform&) const = default;
};

} // namespace framework::kine
