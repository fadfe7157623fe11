#pragma once

#include "framework/kine/player/state/KinePlayerAbstractState.h"
#include "platform/gpu/Mesh.h"

#include <memory>

namespace framework::kine {

/// The settings of one referencable image path.
class KinePlayerImageState final : public KinePlayerAbstractState {
public:
    /// A state ready for use, reset; libraryID and pathID are the caller's to set.
    static KinePlayerImageState* getFromPool();
    static void returnToPool(KinePlayerImageState* state);
    static void returnListToPool(KinePlayerImageState* first);

    /// Drawn in the image's place when set; shared with the caller.
    std::shared_ptr<const platform::gpu::Mesh> swapMesh;

    KinePlayerImageState* next = nullptr;
    KinePlayerImageState* prev = nullptr;

    /// Drops what callers share with the state; the pool calls it on return.
    void release();
};

} // namespace framework::kine
