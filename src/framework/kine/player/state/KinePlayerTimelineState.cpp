/*
 * Recycles timeline states through the shared pool and keeps the one-shot frame listeners of a
 * state in a small unsorted list that is searched linearly. Settings are reset on hand-out and
 * listeners are let go on return, so a state taken for a new path carries none from its earlier
 * one.
 */
#include "framework/kine/player/state/KinePlayerTimelineState.h"

#include "framework/kine/player/state/KineStatePool.h"

#include <algorithm>

namespace framework::kine {

using Pool = KineStatePool<KinePlayerTimelineState>;

KinePlayerTimelineState* KinePlayerTimelineState::getFromPool() {
    KinePlayerTimelineState* state = Pool::take();
    state->resetCommon();
    state->currentFrameLabel.reset();
    state->loopingType = 1;
    state->accumulator = 0;
    // Read at hand-out, so a changed default reaches states taken later, not those in use.
    state->frameLength = defaultFrameLength;
    state->frameListeners.clear();
    state->hasFrameListeners = false;
    state->completeListener.reset();
    state->hasCompleteListener = false;
    return state;
}

void KinePlayerTimelineState::returnToPool(KinePlayerTimelineState* state) {
    Pool::give(state);
}

void KinePlayerTimelineState::returnListToPool(KinePlayerTimelineState* first) {
    Pool::giveList(first);
}

void KinePlayerTimelineState::setFrameListener(std::int32_t frame, KineFrameListener listener) {
    auto found = std::find_if(frameListeners.begin(), frameListeners.end(),
                              [frame](const auto& entry) { return entry.first == frame; });
    if (!listener) {
        if (found != frameListeners.end()) {
            frameListeners.erase(found);
        }
        return;
    }
    hasFrameListeners = true;
    if (found != frameListeners.end()) {
        found->second = std::move(listener);
    } else {
        frameListeners.emplace_back(frame, std::move(listener));
    }
}

KineFrameListener KinePlayerTimelineState::takeFrameListener(std::int32_t frame) {
    auto found = std::find_if(frameListeners.begin(), frameListeners.end(),
                              [frame](const auto& entry) { return entry.first == frame; });
    if (found == frameListeners.end()) {
        return {};
    }
    // Moved out and erased before the caller can run it, so the listener may store a new one for
    // the same frame while it runs.
    KineFrameListener listener = std::move(found->second);
    frameListeners.erase(found);
    return listener;
}

void KinePlayerTimelineState::release() {
    releaseCommon();
    frameListeners.clear();
    // Drops only this state's share; a call that holds its own pointer keeps the listener alive.
    completeListener.reset();
}

} // namespace framework::kine
