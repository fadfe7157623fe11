#pragma once

#include "platform/gpu/Renderer.h"
#include "platform/gpu/ResolvedDraw.h"

#include <cstdint>
#include <vector>

namespace platform::gpu {

/// A renderer for tests: keeps every draw of the last frame instead of drawing.
class RecordingRenderer : public Renderer, private DrawSink {
public:
    /// One draw, resolved: vertices in target pixels with coordinates across `texture`.
    using Record = ResolvedDraw;

    void render(const Stage& stage) override;

    /// The draws of the last frame, bottom first.
    const std::vector<Record>& draws() const { return _draws; }
    int frameCount() const { return _frameCount; }

private:
    void draw(const Draw& draw) override;

    std::vector<Record> _draws;
    int _frameCount = 0;
};

} // namespace platform::gpu
