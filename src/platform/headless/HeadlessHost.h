#pragma once

#include "platform/classic/Stage.h"
#include "platform/gpu/RecordingRenderer.h"
#include "platform/gpu/Stage.h"
#include "platform/host/FrameLoop.h"
#include "platform/time/Clock.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

/// The test host: the desktop host's loop turn under a manual clock, with no
/// window. Inputs are queued and reach the loop at the next turn as one
/// pumped batch, as a real event pump delivers them (so a press and release
/// queued together make a quick tap, which the loop spreads over two turns);
/// the first turn starts with a resize.
///
/// Pointer positions are in design units, mapped to stage pixels through the
/// transform of the classic stage's first child (the app's root sprite); the
/// `...Pixels` forms take stage pixels. Game controllers are supported while
/// the host lives.
///
/// Each turn first waits for every running background job (RunningJobs), so
/// that work a job does between two turns costs no time of the manual clock
/// and its result comes on the next turn on any machine. A benchmark that
/// times frames as the desktop host runs them turns this off.
class HeadlessHost {
public:
    /// Records every draw with a RecordingRenderer.
    explicit HeadlessHost(int width = 1280, int height = 720);
    /// Draws with `renderer` instead, e.g. a software renderer into an image.
    HeadlessHost(int width, int height, gpu::Renderer& renderer);
    ~HeadlessHost();
    HeadlessHost(const HeadlessHost&) = delete;
    HeadlessHost& operator=(const HeadlessHost&) = delete;

    classic::Stage& stage() { return _stage; }
    gpu::Stage& gpuStage() { return _gpuStage; }
    ManualClock& clock() { return *_clock; }
    FrameLoop& loop() { return _loop; }
    /// The draws of the last drawn frame (with the recording renderer only).
    const std::vector<gpu::RecordingRenderer::Record>& draws() const { return _recorder.draws(); }
    /// Frames drawn so far by the recording renderer.
    int framesDrawn() const { return _recorder.frameCount(); }

    void press(double x, double y);
    void move(double x, double y);
    void release(double x, double y);
    /// A move with no button held, as a mouse moves after an unseen release.
    void hover(double x, double y);
    /// The window loses the input focus.
    void loseFocus();
    void pressPixels(double x, double y) { queue(HostEvent::Kind::PointerDown, {x, y}); }
    void movePixels(double x, double y) { queue(HostEvent::Kind::PointerMove, {x, y}); }
    void releasePixels(double x, double y) { queue(HostEvent::Kind::PointerUp, {x, y}); }
    void keyDown(unsigned keyCode);
    void keyUp(unsigned keyCode);
    void resize(int width, int height);
    /// Game controllers, by the host's id for them (see GameInput).
    void attachController(int device, std::string type, std::string name = {});
    void detachController(int device);
    void controllerControl(int device, std::string control, double value);
    void deactivate();
    void activate();
    void quit();

    /// Stage pixels of a point in design units.
    Point designToStage(Point design) const;

    /// Whether input given to the host waits for a later turn, queued or held
    /// by the loop's pacer.
    bool hasPendingInput() const { return !_pending.empty() || _loop.holdsInput(); }

    /// One turn of the loop at the current time; returns false once the app quit.
    bool turn();
    void setWaitsForJobs(bool waits) { _waitsForJobs = waits; }
    /// Advances the clock by `ms` in frames of at most 16 ms, one turn each.
    void advance(std::int64_t ms);

private:
    void queue(HostEvent::Kind kind, Point stagePixels);

    std::shared_ptr<ManualClock> _clock = std::make_shared<ManualClock>();
    classic::Stage _stage;
    gpu::Stage _gpuStage;
    gpu::RecordingRenderer _recorder;
    FrameLoop _loop;
    std::vector<HostEvent> _pending;
    bool _waitsForJobs = true;
};

} // namespace platform
