#pragma once

#include "platform/geom/Matrix.h"
#include "platform/geom/Point.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace framework::kine {

/// What a player knows about one path of its clip, shared by timelines and
/// images. States are pooled and reused; see KineStatePool.
class KinePlayerAbstractState {
public:
    /// The timeline's index in the clip, or the image's index in the image list.
    std::int32_t libraryID = 0;
    /// The path id, in the referencable or the non-referencable numbering.
    std::int32_t pathID = 0;
    /// The caller's own transform, made by the first `setTransform`.
    std::optional<platform::Matrix> transform;
    /// The caller's override position, shared with the caller.
    std::shared_ptr<const platform::Point> overridePosition;
    /// False hides the path (and a timeline's whole subtree).
    bool visible = true;
    /// Reached by the last state refresh; cleared by the sweep.
    bool isActive = false;
    /// The matrix with which the path entered the last drawing that reached it.
    platform::Matrix matrix;
    /// Work matrix of the drawing.
    platform::Matrix scratchMatrix;
    /// Changes every time the state enters or leaves its pool, so a holder can
    /// tell whether the state it holds is still the one it took.
    std::uint32_t generation = 0;

protected:
    KinePlayerAbstractState() = default;
    ~KinePlayerAbstractState() = default;

    /// The resets common to both kinds when a state is handed out.
    void resetCommon() {
        isActive = true;
        visible = true;
        transform.reset();
        overridePosition.reset();
    }
    /// Lets go of what the caller shares with the state.
    void releaseCommon() { overridePosition.reset(); }
};

} // namespace framework::kine
