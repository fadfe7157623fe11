#include "platform/gpu/RecordingRenderer.h"

namespace platform::gpu {

void RecordingRenderer::render(const Stage& stage) {
    _draws.clear();
    stage.collectDraws(*this);
    ++_frameCount;
}

void RecordingRenderer::draw(const Draw& draw) {
    Record record;
    record.texture = draw.texture;
    record.matrix = draw.matrix;
    record.vertices.reserve(draw.vertices.size());
    for (std::size_t i = 0; i < draw.vertices.size(); ++i) {
        record.vertices.push_back(draw.targetVertex(i));
    }
    record.indices.assign(draw.indices.begin(), draw.indices.end());
    record.colour = draw.colour;
    record.alpha = draw.alpha;
    _draws.push_back(std::move(record));
}

} // namespace platform::gpu
