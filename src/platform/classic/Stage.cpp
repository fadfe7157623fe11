/*
 * Stores the size, pointer position and custom cursors that the host and app share. The dispatch
 * helpers store the new values before sending their event, so a listener that reads the stage
 * finds numbers matching the event.
 */
#include "platform/classic/Stage.h"

namespace platform::classic {

void Stage::setSize(int width, int height) {
    _width = width;
    _height = height;
}

void Stage::setMousePosition(double x, double y) {
    _mouseX = x;
    _mouseY = y;
}

void Stage::registerCursor(const std::string& name, image::RgbaImage picture, Point hotspot) {
    _customCursors[name] = {std::move(picture), hotspot};
}

void Stage::dispatchPointer(EventChannel<PointerEvent>& channel, double x, double y, bool lost) {
    setMousePosition(x, y);
    PointerEvent event(x, y, lost);
    channel.dispatch(event);
}

void Stage::dispatchResize(int width, int height) {
    setSize(width, height);
    Event event;
    events.resize.dispatch(event);
}

} // namespace platform::classic
