#pragma once

#include "platform/gpu/DisplayObject.h"

namespace platform::classic {
class Stage;
}

namespace platform {

/// Draws the classic display list as part of a GPU frame, so the one renderer
/// draws both layers. The classic stage is measured in target pixels, so the
/// GPU stage's viewport does not apply to it.
class ClassicLayerView : public gpu::DisplayObject {
public:
    explicit ClassicLayerView(const classic::Stage& stage) : _stage(stage) {}

protected:
    void emitDraws(gpu::DrawSink& sink, const Matrix& toTarget, double alpha) const override;

private:
    const classic::Stage& _stage;
};

} // namespace platform
