#include "platform/classic/MovieClip.h"

namespace platform::classic {

MovieClip::~MovieClip() {
    // The content leaves this container while it is still whole.
    removeChildren();
}

int MovieClip::addFrame(std::unique_ptr<DisplayObject> content, std::string label) {
    _frames.push_back(Frame{std::move(content), std::move(label)});
    const int frame = totalFrames();
    // Counted first: the first frame's listeners may destroy the clip.
    if (_current == 0) {
        gotoAndStop(1);
    }
    return frame;
}

std::string_view MovieClip::currentLabel() const {
    return _current == 0 ? std::string_view{} : _frames[_current - 1].label;
}

DisplayObject* MovieClip::currentContent() const {
    return _current == 0 ? nullptr : _frames[_current - 1].content.get();
}

int MovieClip::frameOf(std::string_view label) const {
    if (label.empty()) {
        return 0;
    }
    for (std::size_t i = 0; i < _frames.size(); ++i) {
        if (_frames[i].label == label) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

bool MovieClip::gotoAndStop(int frame) {
    if (frame < 1 || frame > totalFrames()) {
        return false;
    }
    _playing = false;
    showFrame(frame);
    return true;
}

bool MovieClip::gotoAndStop(std::string_view label) {
    return gotoAndStop(frameOf(label));
}

void MovieClip::advanceTimelines() {
    const auto alive = lifetime();
    if (_playing && totalFrames() > 1) {
        showFrame(_current % totalFrames() + 1);
        if (alive.expired()) {
            return;
        }
    }
    DisplayObjectContainer::advanceTimelines();
}

void MovieClip::showFrame(int frame) {
    // The frame's listeners may destroy the clip, or show another frame meanwhile;
    // this one is shown last.
    const auto alive = lifetime();
    removeChildren();
    if (alive.expired()) {
        return;
    }
    _current = frame;
    if (DisplayObject* content = _frames[frame - 1].content.get()) {
        addChild(*content);
    }
}

} // namespace platform::classic
