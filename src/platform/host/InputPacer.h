#pragma once

#include "platform/host/HostEvent.h"

#include <cstddef>
#include <span>
#include <vector>

namespace platform {

/// Cuts the host's pumped pointer events into turns so that every press and
/// every release of the pointer has a frame of its own: whoever looks at the
/// button once a frame sees a quick tap (its press and release pumped
/// together, as a touchpad or a scripted click makes them) go down and come
/// up, with the pointer where it was let go.
///
/// A turn's pointer events end after a press that a release follows, and
/// after a release. The rest waits for the next turn, ahead of the pointer
/// events pumped then; a run of waiting moves is joined into its last. Every
/// other event passes in the turn it is pumped, in its place among the
/// pointer events of that turn, so a key or a quit never waits behind a burst
/// of taps. At most MAX_HELD_TAPS taps wait: the older ones of a longer burst
/// reach the stage together in one turn. Neither does a pointer event wait
/// behind a focus loss or a deactivation pumped after it: it reaches the stage
/// ahead of it in that turn, so only a press really held when the focus went
/// is ended as lost. Nothing is dropped or added but joined moves.
class InputPacer {
public:
    /// How many taps (a press and a release each) may wait for turns of their own.
    static constexpr std::size_t MAX_HELD_TAPS = 4;

    /// This turn's events: the pointer events held from earlier turns and
    /// `pumped`, up to the cut, with every other event of `pumped`.
    std::vector<HostEvent> take(std::span<const HostEvent> pumped);
    /// Whether pointer events wait for a later turn.
    bool isHolding() const { return !_held.empty(); }
    /// Drops what waits, as a new app starts with nothing pumped.
    void clear() { _held.clear(); }

private:
    /// Keeps `event` for a later turn, joining a move to a move kept before it.
    void hold(const HostEvent& event);

    /// Pointer events only.
    std::vector<HostEvent> _held;
};

} // namespace platform
