/*
 * Runs one turn of the app: input first, then due timers, tweens, classic timelines, the frame
 * event and the render, so each step sees what the earlier ones changed. The pacer picks the
 * pointer events this turn gets, and dispatch turns them into stage events while tracking whether
 * a press is open and where the pointer last was. That state lets releaseLostPress end a press the
 * device left open. While inactive, input, timers and tweens still run.
 */
#include "platform/host/FrameLoop.h"

#include "platform/classic/Stage.h"
#include "platform/events/KeyCode.h"
#include "platform/gameinput/GameInput.h"
#include "platform/gpu/Renderer.h"
#include "platform/time/Time.h"
#include "platform/tween/Tweener.h"

namespace platform {

FrameLoop::FrameLoop(classic::Stage& stage, gpu::Stage& gpuStage, gpu::Renderer& renderer)
    : _stage(stage), _gpuStage(gpuStage), _renderer(renderer), _classicLayer(stage) {
    stepTweens.add(ListenerKey(this), [] { tween::Tweener::step(); });
}

bool FrameLoop::turn(std::span<const HostEvent> pumped) {
    for (const HostEvent& event : _pacer.take(pumped)) {
        dispatch(event);
    }
    Time::runDue();
    stepTweens.dispatch();
    // Read after the events are dispatched, so a Deactivate in this turn already suppresses this
    // turn's frame.
    if (_active) {
        _stage.stepTimelines();
        Event frame;
        _stage.events.enterFrame.dispatch(frame);
        // The classic layer joins the GPU tree only while it is drawn, on top.
        _gpuStage.addChild(_classicLayer);
        _renderer.render(_gpuStage);
        _gpuStage.removeChild(_classicLayer);
    }
    // A quit does not cut the turn short: the remaining events, timers and the frame still run
    // before false is returned.
    return !_quit;
}

void FrameLoop::dispatch(const HostEvent& event) {
    using Kind = HostEvent::Kind;
    auto& channels = _stage.events;
    switch (event.kind) {
    case Kind::PointerDown:
        // Must come before the position is overwritten: a press held at (10, 10) followed by one
        // at (50, 50) gives a mouseUp at (10, 10), then a mouseDown at (50, 50).
        releaseLostPress(_pointerX, _pointerY);
        _pointerHeld = true;
        _pointerX = event.x;
        _pointerY = event.y;
        _stage.dispatchPointer(channels.mouseDown, event.x, event.y);
        break;
    case Kind::PointerMove:
        if (!event.buttonHeld) {
            releaseLostPress(event.x, event.y);
        }
        _pointerX = event.x;
        _pointerY = event.y;
        _stage.dispatchPointer(channels.mouseMove, event.x, event.y);
        break;
    case Kind::PointerUp:
        _pointerX = event.x;
        _pointerY = event.y;
        // A release whose press was ended as lost only moves the pointer.
        _stage.dispatchPointer(_pointerHeld ? channels.mouseUp : channels.mouseMove, event.x,
                               event.y);
        // Cleared after the dispatch, whose choice of channel reads it.
        _pointerHeld = false;
        break;
    case Kind::FocusLost:
        releaseLostPress(_pointerX, _pointerY);
        break;
    case Kind::KeyDown: {
        KeyEvent key(event.keyCode);
        channels.keyDown.dispatch(key);
        // The back key leaves the app unless a listener keeps it.
        if (event.keyCode == KeyCode::BACK && !key.isDefaultPrevented()) {
            _quit = true;
        }
        break;
    }
    case Kind::KeyUp: {
        KeyEvent key(event.keyCode);
        channels.keyUp.dispatch(key);
        break;
    }
    case Kind::Resize:
        _stage.dispatchResize(event.width, event.height);
        break;
    case Kind::Activate:
    case Kind::Deactivate: {
        const bool active = event.kind == Kind::Activate;
        if (!active) {
            // Sent ahead of the deactivate event, so its listeners find no press open.
            releaseLostPress(_pointerX, _pointerY);
        }
        // A repeated Activate or Deactivate sends nothing. The flag changes before the dispatch,
        // so listeners see the new state in isActive().
        if (active != _active) {
            _active = active;
            Event change;
            (active ? channels.activate : channels.deactivate).dispatch(change);
        }
        break;
    }
    case Kind::Quit:
        _quit = true;
        break;
    case Kind::ControllerAdded:
        GameInput::attach(event.device, event.deviceType, event.name);
        break;
    case Kind::ControllerRemoved:
        GameInput::detach(event.device);
        break;
    case Kind::ControllerControl:
        GameInput::setControl(event.device, event.name, event.value);
        break;
    }
}

// Sends no mouseUp to the stage, and leaves the active and quit flags as they are.
void FrameLoop::resetPointer() {
    _pointerHeld = false;
    _pacer.clear();
}

void FrameLoop::releaseLostPress(double x, double y) {
    if (_pointerHeld) {
        // Cleared first, so a listener that asks isPointerHeld() already gets false.
        _pointerHeld = false;
        _stage.dispatchPointer(_stage.events.mouseUp, x, y, true);
    }
}

} // namespace platform
