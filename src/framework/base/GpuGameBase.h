#pragma once

#include "framework/base/GameBase.h"

#include <memory>

namespace platform {
class GpuLayer;
}
namespace platform::gpu {
class DisplayObject;
class Sprite;
} // namespace platform::gpu

namespace framework {

/// The game base with a GPU layer under the classic one. Its graphics step
/// starts the layer and waits for it to report its root (a StartSprite),
/// which asks for the next step: a game's hook must not ask for it itself;
/// the screen-manager step then makes that root the GPU display root, and
/// every resize places it at the stage centre under the same scale as the
/// classic layer. In the background the animation clock stops; on return it
/// restarts from 0 ms.
class GpuGameBase : public GameBase {
public:
    GpuGameBase(double designedWidth, double designedHeight, double maxWidth, double maxHeight,
                bool showBlackBars = false, bool showCorners = false, bool startsFullScreen = true);
    ~GpuGameBase() override;

    /// The GPU layer renders one frame at once, with the classic layer on top.
    platform::image::RgbaImage captureScreenShot() override;

protected:
    void setupGraphics() override;
    /// Once the started layer has reported its root (or when no layer was started).
    bool graphicsReady() const override { return !_gpu || _gpuRoot != nullptr; }
    void setupScreenManager() override;
    void onResize() override;
    void onDeactivate() override;
    void onReactivate() override;

    virtual void onGpuRootCreated();
    /// Called for every object added to the GPU layer; empty here.
    virtual void onAddToGpu(platform::gpu::DisplayObject* /*object*/) {}
    /// 4096 or 2048 when the renderer takes square textures of that size, else 1024.
    virtual int getMaxTextureSize() const;

    std::unique_ptr<platform::GpuLayer> _gpu;
    /// The layer's root, once created.
    platform::gpu::Sprite* _gpuRoot = nullptr;
    bool _showGpuStats = false;
};

} // namespace framework
