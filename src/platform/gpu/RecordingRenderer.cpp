/*
 * Passes itself to the stage as the sink and copies each draw, replacing the previous frame's.
 */
#include "platform/gpu/RecordingRenderer.h"

namespace platform::gpu {

void RecordingRenderer::render(const Stage& stage) {
    _draws.clear();
    stage.collectDraws(*this);
    ++_frameCount;
}

void RecordingRenderer::draw(const Draw& draw) {
    _draws.push_back(ResolvedDraw::from(draw));
}

} // namespace platform::gpu
