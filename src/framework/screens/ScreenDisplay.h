#pragma once

#include "platform/signals/Signal.h"

namespace platform::classic {
class DisplayObject;
class DisplayObjectContainer;
class Stage;
} // namespace platform::classic

namespace platform::gpu {
class DisplayObject;
class Sprite;
class Stage;
} // namespace platform::gpu

namespace framework {

/// One place to reach both display roots: the classic root (the app's root
/// sprite) drawn over the GPU root. Additions are announced; each root can be
/// placed, scaled, rotated and cleared. Every call before its root is started
/// does nothing.
///
/// The roots' children stay owned by whoever added them.
class ScreenDisplay {
public:
    platform::classic::Stage* classicStage = nullptr;
    platform::gpu::Stage* gpuStage = nullptr;

    platform::Signal<platform::classic::DisplayObject*> onAddToClassic;
    platform::Signal<platform::gpu::DisplayObject*> onAddToGpu;

    void startClassic(platform::classic::DisplayObjectContainer& root);
    void addToClassic(platform::classic::DisplayObject& object, bool bottom = false);
    void positionClassic(double x, double y, double scaleX, double scaleY);
    void rotateClassic(double degrees);
    void clearClassic();

    void startGpu(platform::gpu::Sprite& root);
    void addToGpu(platform::gpu::DisplayObject& object, bool bottom = false);
    void positionGpu(double x, double y, double scaleX, double scaleY);
    void rotateGpu(double degrees);
    void clearGpu();

    platform::classic::DisplayObjectContainer* classicRoot() const { return _classicRoot; }
    platform::gpu::Sprite* gpuRoot() const { return _gpuRoot; }

private:
    platform::classic::DisplayObjectContainer* _classicRoot = nullptr;
    platform::gpu::Sprite* _gpuRoot = nullptr;
};

} // namespace framework
