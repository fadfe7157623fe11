#pragma once

#include "platform/signals/Signal.h"

#include <functional>
#include <memory>

namespace platform::classic {
class Stage;
}
namespace platform::gpu {
class Sprite;
class Stage;
} // namespace platform::gpu

namespace platform {

/// The GPU layer of a native stage: started by the app, it makes its root
/// sprite and reports it with `rootCreated` on a later turn of the loop, as a
/// GPU context becomes ready asynchronously.
class GpuLayer {
public:
    using RootFactory = std::function<std::unique_ptr<gpu::Sprite>()>;

    /// Throws std::invalid_argument when the host gave the stage no GPU stage.
    GpuLayer(classic::Stage& nativeStage, RootFactory rootFactory);
    ~GpuLayer();
    GpuLayer(const GpuLayer&) = delete;
    GpuLayer& operator=(const GpuLayer&) = delete;

    /// Makes the root at the next turn; later calls do nothing.
    void start();
    /// Null until `rootCreated`.
    gpu::Sprite* root() const { return _root.get(); }
    gpu::Stage& stage() const { return _stage; }

    Signal<> rootCreated;
    /// Whether a statistics display is wanted; this layer draws none.
    bool showStats = false;

private:
    void createRoot();

    gpu::Stage& _stage;
    RootFactory _rootFactory;
    std::unique_ptr<gpu::Sprite> _root;
    bool _started = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace platform
