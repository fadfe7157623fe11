#pragma once

#include "platform/host/HostEvent.h"

#include <span>
#include <vector>

namespace platform {

/// Cuts the host's pumped events into turns so that every press and every
/// release of the pointer has a frame of its own: whoever looks at the button
/// once a frame sees a quick tap (its press and release pumped together, as a
/// touchpad or a scripted click makes them) go down and come up.
///
/// A turn ends after a press that a release follows in the batch, and before
/// a press that follows a release taken in the turn. The rest, in order, waits
/// for the next turn, ahead of what is pumped then; nothing is dropped or added.
class InputPacer {
public:
    /// This turn's events: those held from earlier turns, then `pumped`, up to the cut.
    std::vector<HostEvent> take(std::span<const HostEvent> pumped);

private:
    std::vector<HostEvent> _held;
};

} // namespace platform
