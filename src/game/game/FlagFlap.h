#pragma once

#include "platform/gpu/Mesh.h"

#include <memory>

namespace game {

/// The title logo's banner as a waving flag: a textured strip of 50 columns
/// whose columns ride a sine wave travelling towards the left edge, while the
/// right edge stays still as if held by its pole.
///
/// The strip spans x from -width / 2 in steps of width / 50 (so its right
/// edge is one step short of width / 2) and y from 0 to height; the texture
/// spans it whole. A Kine player draws it in place of an image through
/// `setSwapMesh`, which redraws it at every render as it is then.
class FlagFlap : public platform::gpu::Mesh {
public:
    static constexpr int DIVISIONS = 50;
    static constexpr double DEFAULT_STEP = 1.0 / 60;

    /// Textured with the sub-texture "flag" of the atlas "gameplayScreen",
    /// which must be loaded by then.
    explicit FlagFlap(double quality);
    /// Textured with `texture`; without one the flag is not drawn at all.
    FlagFlap(double quality, std::shared_ptr<const platform::gpu::SubTexture> texture);

    /// Advances the wave by `timeStep` seconds of the flag's own time and
    /// moves every vertex.
    void update(double timeStep = DEFAULT_STEP);

    double width() const { return _width; }
    double height() const { return _height; }
    /// The largest vertical swing.
    double rise() const { return _rise; }
    /// Of column `column`'s swing, the share of `rise`.
    static double amplitude(int column);

private:
    double _time = 0;
    double _width;
    double _height;
    double _rise;
};

} // namespace game
