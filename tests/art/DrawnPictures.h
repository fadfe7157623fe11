#pragma once

#include "framework/kine/player/KinePlayer.h"

#include <string_view>
#include <vector>

namespace arttest {

/// A rectangle in an animation's units, y down.
struct DrawnBox {
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;

    bool empty() const { return left > right; }
    double width() const { return right - left; }
    double height() const { return bottom - top; }
    double centreX() const { return (left + right) / 2; }
    double centreY() const { return (top + bottom) / 2; }
    void add(const DrawnBox& other);
    bool holdsCentreOf(const DrawnBox& other) const;
};

/// What a player drew in its last render, picture by picture in drawing
/// order: the bounds of each picture's visible pixels (alpha from a quarter
/// up) in the player's units, read from the atlas texels its mesh shows.
class DrawnPictures {
public:
    /// Renders `player` and measures its pictures.
    explicit DrawnPictures(framework::kine::KinePlayer& player);

    const std::vector<DrawnBox>& boxes() const { return _boxes; }

    /// The pictures `path` draws now: those that go when it is hidden. The
    /// path's visibility is restored afterwards.
    static std::vector<DrawnBox> of(framework::kine::KinePlayer& player, std::string_view path);
    /// The bounds of all of `boxes`.
    static DrawnBox around(const std::vector<DrawnBox>& boxes);

private:
    std::vector<DrawnBox> _boxes;
};

} // namespace arttest
