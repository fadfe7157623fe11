#pragma once

#include "platform/classic/DisplayObjectContainer.h"
#include "platform/events/StageEvents.h"
#include "platform/geom/Point.h"
#include "platform/image/RgbaImage.h"

#include <cstdint>
#include <map>
#include <string>

namespace platform::gpu {
class Stage;
}

namespace platform::classic {

enum class StageScaleMode { ShowAll, ExactFit, NoBorder, NoScale };
enum class StageAlign {
    Centre,
    Top,
    Bottom,
    Left,
    Right,
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight
};
enum class StageDisplayState { Normal, FullScreen, FullScreenInteractive };

/// The root of the classic layer and the target of every host event.
///
/// The host owns it: it sets the size (drawable pixels) and the pointer
/// position before dispatching, and applies the display state, the cursor and
/// the pointer visibility that the app asks for. The stage shows its content
/// unscaled from the top-left corner; the scale mode and alignment are kept
/// for the app, which does its own fitting.
class Stage : public DisplayObjectContainer {
public:
    StageEvents events;

    int stageWidth() const { return _width; }
    int stageHeight() const { return _height; }
    /// For the host: the drawable size in pixels. Sends no event.
    void setSize(int width, int height);

    StageScaleMode scaleMode = StageScaleMode::NoScale;
    StageAlign align = StageAlign::TopLeft;
    StageDisplayState displayState = StageDisplayState::Normal;
    /// Background colour, 0xRRGGBB.
    std::uint32_t color = 0x000000;
    /// Dots per inch of the screen the stage is on.
    double dpi = 96;

    /// The pointer position in stage pixels, as of the last pointer event.
    double mouseX() const { return _mouseX; }
    double mouseY() const { return _mouseY; }
    void setMousePosition(double x, double y);

    /// The pointer cursor by name: "auto", "button" or a registered one.
    std::string cursor = "auto";
    /// A picture shown as the pointer, with the pixel that points.
    struct CustomCursor {
        image::RgbaImage picture;
        Point hotspot;
    };
    /// Makes `name` a cursor of its own; a name given again gets the new picture.
    void registerCursor(const std::string& name, image::RgbaImage picture, Point hotspot);
    const std::map<std::string, CustomCursor>& customCursors() const { return _customCursors; }
    bool pointerVisible = true;

    /// The GPU layer's stage under this one, drawn first; set by the host.
    gpu::Stage* gpuStage = nullptr;

    /// Host helpers: fill in the stage's state, then dispatch.
    void dispatchPointer(EventChannel<PointerEvent>& channel, double x, double y,
                         bool lost = false);
    void dispatchResize(int width, int height);

private:
    Stage* asStage() override { return this; }

    int _width = 0;
    int _height = 0;
    double _mouseX = 0;
    double _mouseY = 0;
    std::map<std::string, CustomCursor> _customCursors;
};

} // namespace platform::classic
