/*
 * Finds the native stage's GPU stage and posts the making of the root sprite, so start returns
 * before rootCreated is dispatched.
 */
#include "platform/host/GpuLayer.h"

#include "platform/classic/Stage.h"
#include "platform/gpu/Stage.h"
#include "platform/time/Time.h"

#include <stdexcept>

namespace platform {

namespace {

gpu::Stage& gpuStageOf(classic::Stage& nativeStage) {
    if (nativeStage.gpuStage == nullptr) {
        throw std::invalid_argument("The stage has no GPU layer");
    }
    return *nativeStage.gpuStage;
}

} // namespace

GpuLayer::GpuLayer(classic::Stage& nativeStage, RootFactory rootFactory)
    : _stage(gpuStageOf(nativeStage)), _rootFactory(std::move(rootFactory)) {}

GpuLayer::~GpuLayer() {
    *_alive = false;
}

void GpuLayer::start() {
    if (_started) {
        return;
    }
    _started = true;
    // The callback shares ownership of the flag, so it can still read it once the layer is gone.
    Time::post([this, alive = _alive] {
        if (*alive) {
            createRoot();
        }
    });
}

void GpuLayer::createRoot() {
    // A missing factory and a null result both end in a plain sprite.
    _root = _rootFactory ? _rootFactory() : nullptr;
    if (!_root) {
        _root = std::make_unique<gpu::Sprite>();
    }
    _stage.addChild(*_root);
    rootCreated.dispatch();
}

} // namespace platform
