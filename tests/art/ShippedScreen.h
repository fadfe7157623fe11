#pragma once

#include "ShippedAnimation.h"
#include "platform/gpu/Sprite.h"
#include "platform/image/RgbaImage.h"
#include "platform/sdl/SdlRenderer.h"

#include <string>

namespace arttest {

/// The game screen's four built animations, set up page by page the way the
/// game sets them, and stacked as the game stacks its players: background,
/// band, page, tutorial.
class ShippedScreen {
public:
    ShippedScreen();

    bool loaded() const;

    /// A band of `size` marchers, each a different animal and instrument;
    /// pose 2 is the march.
    void setBand(int size, int pose = 1);
    /// Shows page `frame` of the page animation as the game does, its
    /// overlays hidden.
    void setPage(int frame);
    /// The crowd and the music notes that only tall screens show.
    void showTallScenery(bool shown);

    /// Renders the players and adds them to `screen`, whose origin is the
    /// centre of the design area.
    void addTo(platform::gpu::Sprite& screen, bool withPage, bool withTutorial);
    /// The players drawn by `renderer` on a target of `width` x `height`
    /// pixels, the design area's centre at the target's and `scale` pixels to
    /// the unit.
    platform::image::RgbaImage draw(platform::sdl::SdlRenderer& renderer, int width, int height,
                                    double scale, bool withPage, bool withTutorial);

    ShippedAnimation background{"background"};
    ShippedAnimation band{"marchingBand"};
    ShippedAnimation page{"gameplayScreen"};
    ShippedAnimation tutorial{"tutorial"};

private:
    void setPosts(bool marks);
    void setCounters();
};

} // namespace arttest
