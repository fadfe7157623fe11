#pragma once

#include "platform/classic/Stage.h"
#include "platform/gpu/Stage.h"
#include "platform/host/FrameLoop.h"
#include "platform/sdl/SdlEventTranslator.h"
#include "platform/sdl/SdlRenderer.h"

#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

namespace platform::sdl {

/// The desktop host: a resizable window with an accelerated renderer (the
/// software one when there is none), running the loop at 60 frames a second.
///
/// The first turn starts with a resize to the drawable size. After each turn
/// the host presents and applies what the app asked of the stage: the cursor
/// by name, the pointer's visibility and the full-screen state.
class SdlHost {
public:
    struct Options {
        std::string title = "Marching Band";
        int width = 1280;
        int height = 720;
        /// Keeps the stage from shrinking to nothing.
        int minWidth = 320;
        int minHeight = 180;
        int framesPerSecond = 60;
    };

    /// Throws std::runtime_error when SDL has no window or renderer to give.
    explicit SdlHost(const Options& options);
    SdlHost() : SdlHost(Options{}) {}
    ~SdlHost();
    SdlHost(const SdlHost&) = delete;
    SdlHost& operator=(const SdlHost&) = delete;

    classic::Stage& stage() { return _stage; }
    gpu::Stage& gpuStage() { return _gpuStage; }
    SdlRenderer& renderer() { return *_renderer; }
    FrameLoop& loop() { return *_loop; }
    /// Whether the window got the accelerated renderer.
    bool isAccelerated() const { return _accelerated; }

    /// Runs turns at the frame rate until the app quits.
    void run();
    /// Pumps SDL's events, runs one turn and presents; false once the app quit.
    bool turn();

private:
    struct WindowDeleter {
        void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
    };
    struct RendererDeleter {
        void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
    };
    struct CursorDeleter {
        void operator()(SDL_Cursor* c) const { SDL_FreeCursor(c); }
    };

    void createRenderer();
    void applyStageRequests();
    void countGameControllers();

    Options _options;
    std::unique_ptr<SDL_Window, WindowDeleter> _window;
    std::unique_ptr<SDL_Renderer, RendererDeleter> _sdlRenderer;
    bool _accelerated = false;
    std::unique_ptr<SdlRenderer> _renderer;
    std::unique_ptr<SdlEventTranslator> _translator;
    classic::Stage _stage;
    gpu::Stage _gpuStage;
    std::unique_ptr<FrameLoop> _loop;
    std::vector<HostEvent> _events;
    bool _controllersReady = false;

    std::string _appliedCursor;
    std::unique_ptr<SDL_Cursor, CursorDeleter> _cursor;
    bool _appliedPointerVisible = true;
    classic::StageDisplayState _appliedDisplayState = classic::StageDisplayState::Normal;
};

} // namespace platform::sdl
