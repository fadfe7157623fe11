/*
 * Takes image states from the shared pool and hands them back; settings are reset on hand-out, and
 * what callers share is dropped on return.
 */
#include "framework/kine/player/state/KinePlayerImageState.h"

#include "framework/kine/player/state/KineStatePool.h"

namespace framework::kine {

using Pool = KineStatePool<KinePlayerImageState>;

KinePlayerImageState* KinePlayerImageState::getFromPool() {
    KinePlayerImageState* state = Pool::take();
    state->resetCommon();
    state->swapMesh.reset();
    return state;
}

void KinePlayerImageState::returnToPool(KinePlayerImageState* state) {
    Pool::give(state);
}

void KinePlayerImageState::returnListToPool(KinePlayerImageState* first) {
    Pool::giveList(first);
}

// Runs at return, so a spare state keeps no caller's mesh alive.
void KinePlayerImageState::release() {
    releaseCommon();
    swapMesh.reset();
}

} // namespace framework::kine
