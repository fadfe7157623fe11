/*
 * Runs a GPU layer beside the classic stage. Set-up starts the layer, a signal later delivers its
 * root, and the screen-manager step passes that root on to the screens. Resizing and screen
 * capture both take their size from the native stage, so the two layers cover the same area. Code
 * that depends on the layer tests for it first, which leaves the classic path working when none
 * was started.
 */
#include "framework/base/GpuGameBase.h"

#include "framework/base/StartSprite.h"
#include "framework/kine/control/KinePlayerController.h"
#include "framework/screens/ScreenManager.h"
#include "platform/classic/Stage.h"
#include "platform/gpu/Stage.h"
#include "platform/host/GpuLayer.h"
#include "platform/sdl/SdlLayerCapture.h"

namespace framework {

using kine::KinePlayerController;

GpuGameBase::GpuGameBase(double designedWidth, double designedHeight, double maxWidth,
                         double maxHeight, bool showBlackBars, bool showCorners,
                         bool startsFullScreen)
    : GameBase(designedWidth, designedHeight, maxWidth, maxHeight, showBlackBars, showCorners,
               startsFullScreen) {}

// Defined here because the header only forward-declares GpuLayer, and destroying the unique_ptr
// needs the complete type.
GpuGameBase::~GpuGameBase() = default;

void GpuGameBase::setupGraphics() {
    _gpu = std::make_unique<platform::GpuLayer>(*nativeStage(),
                                                [] { return std::make_unique<StartSprite>(); });
    // Added before start(), so a root that is created while start() is still running is heard too.
    _gpu->rootCreated.add(this, &GpuGameBase::onGpuRootCreated);
    _gpu->showStats = _showGpuStats;
    _gpu->start();
}

void GpuGameBase::onGpuRootCreated() {
    _gpu->rootCreated.remove(this, &GpuGameBase::onGpuRootCreated);
    // Set before the next step is asked for, since graphicsReady() and setupScreenManager() both
    // read it.
    _gpuRoot = _gpu->root();
    _setupSequence.nextStep();
}

void GpuGameBase::setupScreenManager() {
    GameBase::setupScreenManager();
    if (_gpuRoot != nullptr) {
        _screenManager->display.startGpu(*_gpuRoot);
    }
    _screenManager->display.onAddToGpu.add(this, &GpuGameBase::onAddToGpu);
    // A resize that came before the screen manager existed skipped positionGpu(), so the layout is
    // applied again now.
    onResize();
}

void GpuGameBase::onResize() {
    GameBase::onResize();
    if (!_gpu) {
        return;
    }
    const platform::classic::Stage& stage = *nativeStage();
    platform::gpu::Stage& gpuStage = _gpu->stage();
    gpuStage.viewport = {0, 0, double(stage.stageWidth()), double(stage.stageHeight())};
    gpuStage.stageWidth = stage.stageWidth();
    gpuStage.stageHeight = stage.stageHeight();
    if (_screenManager) {
        _screenManager->display.positionGpu(stageCentre.x, stageCentre.y, scale, scale);
    }
}

void GpuGameBase::onDeactivate() {
    GameBase::onDeactivate();
    KinePlayerController::enabled = false;
}

void GpuGameBase::onReactivate() {
    GameBase::onReactivate();
    KinePlayerController::enabled = true;
    KinePlayerController::resetTime();
}

platform::image::RgbaImage GpuGameBase::captureScreenShot() {
    if (!_gpu) {
        return GameBase::captureScreenShot();
    }
    const platform::classic::Stage& stage = *nativeStage();
    return platform::sdl::SdlLayerCapture::capture(stage.stageWidth(), stage.stageHeight(),
                                                   _gpu->stage(), stage);
}

int GpuGameBase::getMaxTextureSize() const {
    // A limit of 0 means no limit is known, and the first pass then returns 4096. With a limit of
    // 3000, 4096 fails and 2048 is returned.
    const int limit = _gpu ? _gpu->stage().maxTextureSize : 0;
    for (const int size : {4096, 2048}) {
        if (limit == 0 || limit >= size) {
            return size;
        }
    }
    return 1024;
}

} // namespace framework
