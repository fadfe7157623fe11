#include "framework/control/MouseControlManager.h"

#include "framework/control/ControlManager.h"
#include "platform/classic/Stage.h"

namespace framework {

namespace {
const platform::ListenerKey listenerKey(&MouseControlManager::mouseEnabled);
} // namespace

void MouseControlManager::init(platform::classic::Stage* stage) {
    if (stage == nullptr) {
        return;
    }
    detach();
    _stage = stage;
    auto& events = stage->events;
    for (auto* channel : {&events.mouseMove, &events.mouseDown, &events.mouseUp}) {
        channel->add(listenerKey, &MouseControlManager::onMouseEvent, 0);
    }
}

void MouseControlManager::onMouseEvent(platform::PointerEvent&) {
    if (!mouseEnabled) {
        return;
    }
    ControlManager::onUseMouse();
    showPointer(true);
    _mouseActive = true;
}

bool MouseControlManager::onUseKeyboard() {
    if (_mouseActive) {
        _mouseActive = false;
        return true;
    }
    showPointer(false);
    return false;
}

bool MouseControlManager::onUseGameInput() {
    const bool wasActive = _mouseActive;
    _mouseActive = false;
    showPointer(false);
    return wasActive;
}

void MouseControlManager::update() {
    if (!mouseEnabled && _mouseActive) {
        showPointer(false);
        _mouseActive = false;
    }
}

void MouseControlManager::showPointer(bool visible) {
    if (_stage != nullptr) {
        _stage->pointerVisible = visible;
    }
}

void MouseControlManager::detach() {
    if (_stage != nullptr) {
        auto& events = _stage->events;
        for (auto* channel : {&events.mouseMove, &events.mouseDown, &events.mouseUp}) {
            channel->remove(listenerKey);
        }
    }
    _stage = nullptr;
}

void MouseControlManager::reset() {
    detach();
    _mouseActive = false;
    mouseEnabled = false;
}

} // namespace framework
