#pragma once

#include "platform/gpu/Stage.h"

namespace platform::gpu {

/// Draws a whole display tree into a target: clears the target to the stage
/// colour, then draws every visible mesh, bottom first.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void render(const Stage& stage) = 0;
};

} // namespace platform::gpu
