/*
 * Ties SDL's window, input, sound and drawing to the frame loop. Construction starts the SDL
 * subsystems, then builds window, renderer, translator and loop in that order, as each takes
 * something made before it. A turn translates the waiting SDL events, hands them to the loop in
 * one batch, presents the frame and then applies what the stage asks for. The stage is the shared
 * state: the loop is built on it, and the host compares it with the values it last applied.
 * Teardown runs against the order of dependency.
 */
#include "platform/sdl/SdlHost.h"

#include "platform/gameinput/GameInput.h"
#include "platform/sdl/SdlAudioOutput.h"
#include "platform/sound/SoundSystem.h"
#include "platform/trace/Trace.h"

#include <algorithm>
#include <stdexcept>

namespace platform::sdl {

namespace {

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

/// The cursor of that name: one the app registered, or the system's hand
/// ("button") or arrow. Null when SDL cannot make it.
SDL_Cursor* createCursor(const classic::Stage& stage, const std::string& name) {
    const auto custom = stage.customCursors().find(name);
    if (custom == stage.customCursors().end() || custom->second.picture.isEmpty()) {
        return SDL_CreateSystemCursor(name == "button" ? SDL_SYSTEM_CURSOR_HAND
                                                       : SDL_SYSTEM_CURSOR_ARROW);
    }
    // This copy owns the bytes the surface points at, since SDL_CreateRGBSurfaceWithFormatFrom
    // does not copy them. It has to outlive the surface. Rows are packed at four bytes a pixel, so
    // a picture 32 pixels wide has a pitch of 128.
    const classic::Stage::CustomCursor& cursor = custom->second;
    image::RgbaImage pixels = cursor.picture; // SDL wants writable pixels
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.pixels.data(), pixels.width, pixels.height, 32,
                                           pixels.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        return nullptr;
    }
    // The hotspot loses its fraction: 7.9 becomes 7. SDL copies the picture into the cursor, so
    // the surface can be freed whether or not this succeeds.
    SDL_Cursor* made = SDL_CreateColorCursor(surface, static_cast<int>(cursor.hotspot.x),
                                             static_cast<int>(cursor.hotspot.y));
    SDL_FreeSurface(surface);
    return made;
}

} // namespace

SdlHost::SdlHost(const Options& options)
    : _options(options), _gpuStage(options.width, options.height) {
    // Touches are handled as touches: no mouse events made from them, and no
    // touches made from the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        fail("Cannot start SDL video");
    }
    // Face buttons by position on every pad, the bottom one "action_down",
    // whatever the letters printed on them (SDL reports some pads by label).
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    // Controllers attached already arrive as device-added events on the first turn.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {
        _controllers = std::make_unique<SdlGameControllers>();
    } else {
        // A missing controller subsystem is not fatal: the pointer stays null, and the translator
        // and GameInput are told so below.
        Trace::line(std::string("[SdlHost] No game controllers: ") + SDL_GetError());
    }
    GameInput::setSupported(_controllers != nullptr);
    _window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                   SDL_WINDOWPOS_CENTERED, options.width, options.height,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!_window) {
        // The destructor does not run when a constructor throws, so video is stopped by hand here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        fail("Cannot open the window");
    }
    SDL_SetWindowMinimumSize(_window.get(), options.minWidth, options.minHeight);
    createRenderer();
    _renderer = std::make_unique<SdlRenderer>(_sdlRenderer.get());
    _translator =
        std::make_unique<SdlEventTranslator>(_window.get(), _sdlRenderer.get(), _controllers.get());
    _loop = std::make_unique<FrameLoop>(_stage, _gpuStage, *_renderer);

    // On a high-density display the drawable can have more pixels than the window size asked for,
    // so both stages take the translator's measured size instead of the options.
    const HostEvent size = _translator->currentSize();
    _stage.setSize(size.width, size.height);
    _stage.gpuStage = &_gpuStage;
    _gpuStage.viewport = {0, 0, double(size.width), double(size.height)};
    _gpuStage.stageWidth = size.width;
    _gpuStage.stageHeight = size.height;
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(_sdlRenderer.get(), &info) == 0) {
        // One limit has to hold for both directions, so the smaller wins: 16384 by 8192 gives
        // 8192.
        _gpuStage.maxTextureSize = std::min(info.max_texture_width, info.max_texture_height);
    }
    float dpi = 0;
    // When SDL has no reading, or reports zero, the stage keeps the dpi it already had.
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(_window.get()), &dpi, nullptr, nullptr) == 0 &&
        dpi > 0) {
        _stage.dpi = dpi;
    }
    // Queued ahead of anything polled, so the loop learns the size before it sees other input.
    _events.push_back(size);

    // Sound through the audio device when there is one, silently otherwise.
    std::string audioError;
    if (auto device = SdlAudioOutput::open(&audioError)) {
        SoundSystem::useOutput(std::move(device));
    } else {
        Trace::line("No audio device, sounds play silently: " + audioError);
    }
}

// Each object goes before what it uses: SdlRenderer destroys its textures while the SDL renderer
// still exists, that renderer goes before its window, and all of them before video stops.
SdlHost::~SdlHost() {
    SoundSystem::reset(); // closes the audio device
    _loop.reset();
    _renderer.reset();
    _cursor.reset();
    _sdlRenderer.reset();
    _window.reset();
    GameInput::reset();
    // Null means the controller subsystem never started, so there is nothing to quit. Otherwise
    // the controllers are closed while it still runs.
    if (_controllers) {
        _controllers.reset();
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlHost::createRenderer() {
    _sdlRenderer.reset(SDL_CreateRenderer(_window.get(), -1,
                                          SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    // Noted before the fallback, so a software renderer leaves it false.
    _accelerated = _sdlRenderer != nullptr;
    if (!_sdlRenderer) {
        Trace::line(std::string("[SdlHost] No accelerated renderer, drawing in software: ") +
                    SDL_GetError());
        _sdlRenderer.reset(SDL_CreateRenderer(_window.get(), -1, SDL_RENDERER_SOFTWARE));
    }
    if (!_sdlRenderer) {
        fail("Cannot create a renderer");
    }
}

bool SdlHost::turn() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (auto hostEvent = _translator->translate(event)) {
            _events.push_back(*hostEvent);
        }
    }
    const std::vector<HostEvent> events = std::move(_events);
    // A moved-from vector has no guaranteed contents, so it is cleared before the next turn adds
    // to it.
    _events.clear();
    const bool running = _loop->turn(events);
    if (_loop->isActive()) {
        SDL_RenderPresent(_sdlRenderer.get());
    }
    // Runs last so that what callbacks asked for during this turn takes effect now, not a turn
    // later.
    applyStageRequests();
    return running;
}

void SdlHost::run() {
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    // Counter ticks per frame: a counter of 1,000,000,000 a second at 60 frames gives 16,666,666.
    // A rate of zero or less counts as 1, which avoids dividing by zero.
    const Uint64 frameTicks =
        frequency / static_cast<Uint64>(std::max(_options.framesPerSecond, 1));
    Uint64 next = SDL_GetPerformanceCounter();
    while (turn()) {
        // Deadlines advance from the previous deadline, not from the time of waking, so small
        // errors in the delay don't add up. The delay is cut to whole milliseconds: 5.5 left waits
        // 5.
        next += frameTicks;
        const Uint64 now = SDL_GetPerformanceCounter();
        if (now < next) {
            SDL_Delay(static_cast<Uint32>((next - now) * 1000 / frequency));
        } else {
            next = now; // late: don't try to catch up with a burst of frames
        }
    }
}

void SdlHost::applyStageRequests() {
    if (_stage.cursor != _appliedCursor) {
        // Recorded before the cursor is made, so a name SDL cannot serve is tried once and not on
        // each turn. The new cursor is created before reset frees the old one.
        _appliedCursor = _stage.cursor;
        _cursor.reset(createCursor(_stage, _appliedCursor));
        if (_cursor) {
            SDL_SetCursor(_cursor.get());
        }
    }
    if (_stage.pointerVisible != _appliedPointerVisible) {
        _appliedPointerVisible = _stage.pointerVisible;
        SDL_ShowCursor(_appliedPointerVisible ? SDL_ENABLE : SDL_DISABLE);
    }
    if (_stage.displayState != _appliedDisplayState) {
        _appliedDisplayState = _stage.displayState;
        // Every state other than Normal gets the same borderless desktop full screen.
        const bool full = _appliedDisplayState != classic::StageDisplayState::Normal;
        // The window's size change arrives as a resize on the next turn.
        SDL_SetWindowFullscreen(_window.get(), full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    }
}

} // namespace platform::sdl
