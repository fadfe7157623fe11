/*
 * Starts the tree walk with the matrix that stretches the stage onto its viewport.
 */
#include "platform/gpu/Stage.h"

namespace platform::gpu {

Matrix Stage::viewportMatrix() const {
    // A stage size of 0 or less falls back to scale 1, avoiding the division.
    const double sx = stageWidth > 0 ? viewport.width / stageWidth : 1;
    const double sy = stageHeight > 0 ? viewport.height / stageHeight : 1;
    return {sx, 0, 0, sy, viewport.x, viewport.y};
}

void Stage::collectDraws(DrawSink& sink) const {
    drawInto(sink, viewportMatrix(), 1);
}

} // namespace platform::gpu
