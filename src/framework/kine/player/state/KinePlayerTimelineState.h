#pragma once

#include "framework/kine/player/state/KinePlayerAbstractState.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace framework::kine {

/// Called once with the timeline's path when an advance reaches its frame.
using KineFrameListener = std::function<void(const std::string& path)>;
/// Called each time a timeline runs past its last frame.
using KineCompleteListener = std::function<void()>;

/// The playing position and settings of one timeline path.
class KinePlayerTimelineState : public KinePlayerAbstractState {
public:
    /// Milliseconds per frame given to every state handed out: 30 frames a second.
    static inline double defaultFrameLength = 1000.0 / 30.0;

    /// A state ready for use, reset; libraryID, pathID, currentFrame,
    /// totalFrames and isPlaying are the caller's to set.
    static KinePlayerTimelineState* getFromPool();
    static void returnToPool(KinePlayerTimelineState* state);
    static void returnListToPool(KinePlayerTimelineState* first);

    /// The frame shown, 1 to totalFrames (0 after a goto to a missing label).
    std::int32_t currentFrame = 1;
    /// The last label gone to by a label goto.
    std::optional<std::string> currentFrameLabel;
    std::int32_t totalFrames = 1;
    bool isPlaying = true;
    std::int32_t loopingType = 1;
    /// Milliseconds gathered towards the next frame.
    double accumulator = 0;
    double frameLength = defaultFrameLength;
    bool hasFrameListeners = false;
    /// Shared so that a listener may replace or clear itself while it runs.
    std::shared_ptr<const KineCompleteListener> completeListener;
    bool hasCompleteListener = false;
    /// One-shot listeners by frame number, at most one per frame.
    std::vector<std::pair<std::int32_t, KineFrameListener>> frameListeners;

    KinePlayerTimelineState* next = nullptr;
    KinePlayerTimelineState* prev = nullptr;

    /// Stores `listener` for `frame`, replacing an earlier one; null clears it.
    void setFrameListener(std::int32_t frame, KineFrameListener listener);
    /// Takes the listener stored for `frame` out of the list; empty when none.
    KineFrameListener takeFrameListener(std::int32_t frame);

    /// Drops what callers share with the state; the pool calls it on return.
    void release();
};

} // namespace framework::kine
