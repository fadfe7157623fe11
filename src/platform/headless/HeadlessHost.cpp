/*
 * Drives the application loop without a window, on a clock that moves only when told to. The input
 * methods merely append events to `_pending`; nothing reaches the loop until `turn` hands over the
 * whole batch in order. `advance` moves the clock and takes turns in small steps. The constructor
 * also sets up static time and game input state, which the destructor resets.
 */
#include "platform/headless/HeadlessHost.h"

#include "platform/gameinput/GameInput.h"
#include "platform/time/Time.h"
#include "platform/tween/Tweener.h"

#include <algorithm>

namespace platform {

HeadlessHost::HeadlessHost(int width, int height) : HeadlessHost(width, height, _recorder) {}

HeadlessHost::HeadlessHost(int width, int height, gpu::Renderer& renderer)
    : _gpuStage(width, height), _loop(_stage, _gpuStage, renderer) {
    Time::useClock(_clock);
    GameInput::setSupported(true);
    _stage.setSize(width, height);
    _stage.gpuStage = &_gpuStage;
    // Only queued, so the application gets its first size as an event in the first turn.
    resize(width, height);
}

HeadlessHost::~HeadlessHost() {
    GameInput::reset();
    // Nothing steps what the app left running once its loop is gone.
    tween::Tweener::reset();
    Time::reset();
}

// Converts through the stage's first child, or leaves the point unchanged when there is none. The
// conversion happens at queueing time, so a resize still waiting in the queue does not affect it.
Point HeadlessHost::designToStage(Point design) const {
    const classic::DisplayObject* root = _stage.childAt(0);
    return root != nullptr ? root->localToGlobal(design) : design;
}

void HeadlessHost::queue(HostEvent::Kind kind, Point stagePixels) {
    _pending.push_back(HostEvent::pointer(kind, stagePixels.x, stagePixels.y));
}

void HeadlessHost::press(double x, double y) {
    queue(HostEvent::Kind::PointerDown, designToStage({x, y}));
}

void HeadlessHost::move(double x, double y) {
    queue(HostEvent::Kind::PointerMove, designToStage({x, y}));
}

void HeadlessHost::release(double x, double y) {
    queue(HostEvent::Kind::PointerUp, designToStage({x, y}));
}

void HeadlessHost::hover(double x, double y) {
    const Point at = designToStage({x, y});
    _pending.push_back(HostEvent::hover(at.x, at.y));
}

void HeadlessHost::loseFocus() {
    _pending.push_back(HostEvent::of(HostEvent::Kind::FocusLost));
}

void HeadlessHost::keyDown(unsigned keyCode) {
    _pending.push_back(HostEvent::key(HostEvent::Kind::KeyDown, keyCode));
}

void HeadlessHost::keyUp(unsigned keyCode) {
    _pending.push_back(HostEvent::key(HostEvent::Kind::KeyUp, keyCode));
}

void HeadlessHost::resize(int width, int height) {
    _pending.push_back(HostEvent::resize(width, height));
}

void HeadlessHost::attachController(int device, std::string type, std::string name) {
    _pending.push_back(HostEvent::controllerAdded(device, std::move(type), std::move(name)));
}

void HeadlessHost::detachController(int device) {
    _pending.push_back(HostEvent::controllerRemoved(device));
}

void HeadlessHost::controllerControl(int device, std::string control, double value) {
    _pending.push_back(HostEvent::controllerControl(device, std::move(control), value));
}

void HeadlessHost::deactivate() {
    _pending.push_back(HostEvent::of(HostEvent::Kind::Deactivate));
}

void HeadlessHost::activate() {
    _pending.push_back(HostEvent::of(HostEvent::Kind::Activate));
}

void HeadlessHost::quit() {
    _pending.push_back(HostEvent::of(HostEvent::Kind::Quit));
}

bool HeadlessHost::turn() {
    // The batch is moved out before the loop runs, so events queued during the turn wait for the
    // next one. The `clear` is needed because a moved-from vector has unspecified content.
    const std::vector<HostEvent> events = std::move(_pending);
    _pending.clear();
    return _loop.turn(events);
}

// 40 ms become steps of 16, 16 and 8, with a turn after each; 0 or less takes no turn. Events
// already queued all arrive in the first turn, after the clock has moved by one step.
void HeadlessHost::advance(std::int64_t ms) {
    constexpr std::int64_t frameMs = 16;
    while (ms > 0) {
        const std::int64_t step = std::min(ms, frameMs);
        _clock->advance(step);
        ms -= step;
        turn();
    }
}

} // namespace platform
