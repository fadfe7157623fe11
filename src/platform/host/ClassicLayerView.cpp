/*
 * Draws the classic stage into the GPU frame's sink under an identity matrix, keeping the
 * inherited alpha.
 */
#include "platform/host/ClassicLayerView.h"

#include "platform/classic/Stage.h"

namespace platform {

void ClassicLayerView::emitDraws(gpu::DrawSink& sink, const Matrix& /*toTarget*/,
                                 double alpha) const {
    _stage.drawInto(sink, Matrix{}, alpha);
}

} // namespace platform
