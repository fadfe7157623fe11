#pragma once

#include "platform/host/ClassicLayerView.h"
#include "platform/host/HostEvent.h"
#include "platform/host/InputPacer.h"
#include "platform/signals/Signal.h"

#include <span>

namespace platform {

namespace classic {
class Stage;
}
namespace gpu {
class Renderer;
class Stage;
} // namespace gpu

/// One turn of the app's loop, the same under every host:
/// dispatch the host's events as stage events (game controllers' to
/// GameInput); fire due timeouts and queued answers; step the tweens; move
/// playing classic clips on a frame; send the frame event; draw the GPU layer, then the classic
/// layer. The host presents afterwards.
///
/// While the app is deactivated no frame event is sent and nothing is drawn.
///
/// Every press is followed by exactly one release: when the device's release
/// never comes (the focus or the app goes away, the pointer moves with the
/// button up, or a second press arrives), the loop sends a lost release first.
///
/// The host's pointer events are paced by InputPacer: a quick tap goes down
/// in one turn and up in the next, a release gets a frame before the moves
/// after it, and the pointer events pumped after them wait their turn. Only
/// the older taps of a long burst, and the taps pumped before a focus loss or
/// a deactivation, reach the stage together in one turn. Other events are
/// never held. A release whose press was already ended as lost reaches the
/// stage as a move.
class FrameLoop {
public:
    FrameLoop(classic::Stage& stage, gpu::Stage& gpuStage, gpu::Renderer& renderer);

    /// Runs one turn with the host's newly pumped events; returns false once the app asked to quit.
    bool turn(std::span<const HostEvent> pumped);

    bool isActive() const { return _active; }
    bool quitRequested() const { return _quit; }
    /// Whether the stage has had a press that no release has ended yet.
    bool isPointerHeld() const { return _pointerHeld; }
    /// Whether pointer events already pumped wait for a later turn.
    bool holdsInput() const { return _pacer.isHolding(); }
    /// Forgets the press held and the pointer events waiting, as an app
    /// started again on a host that outlives it begins with neither.
    void resetPointer();

    /// Dispatched each turn after the timeouts and before the frame event;
    /// the loop's own first listener steps the tweens (`tween::Tweener`).
    Signal<> stepTweens;

private:
    void dispatch(const HostEvent& event);
    /// Ends a press whose release the device did not report, at (x, y).
    void releaseLostPress(double x, double y);

    classic::Stage& _stage;
    gpu::Stage& _gpuStage;
    gpu::Renderer& _renderer;
    ClassicLayerView _classicLayer;
    InputPacer _pacer;
    bool _active = true;
    bool _quit = false;
    bool _pointerHeld = false;
    double _pointerX = 0;
    double _pointerY = 0;
};

} // namespace platform
