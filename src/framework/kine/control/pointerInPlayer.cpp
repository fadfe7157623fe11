#include "framework/kine/control/pointerInPlayer.h"

#include "framework/kine/player/KinePlayer.h"
#include "platform/gpu/Stage.h"

namespace framework::kine {

platform::Point pointerInPlayer(const KinePlayer& player, platform::Point stagePixels) {
    const platform::gpu::DisplayObject& graphic = player.graphic();
    const platform::gpu::DisplayObject* top = &graphic;
    while (top->parent() != nullptr) {
        top = top->parent();
    }
    // Stage pixels are the target's; the GPU stage may stretch its own units onto them.
    if (const auto* gpuStage = dynamic_cast<const platform::gpu::Stage*>(top)) {
        platform::Matrix toStage = gpuStage->viewportMatrix();
        toStage.invert();
        stagePixels = toStage.transformPoint(stagePixels);
    }
    return graphic.globalToLocal(stagePixels);
}

} // namespace framework::kine
