#include "platform/host/InputPacer.h"

#include <algorithm>
#include <iterator>

namespace platform {

namespace {

using Kind = HostEvent::Kind;

bool is(Kind kind, const HostEvent& event) {
    return event.kind == kind;
}

/// How many of `events` one turn takes.
std::size_t turnLength(const std::vector<HostEvent>& events) {
    bool released = false;
    for (auto at = events.begin(); at != events.end(); ++at) {
        if (is(Kind::PointerUp, *at)) {
            released = true;
        } else if (is(Kind::PointerDown, *at)) {
            if (released) {
                return static_cast<std::size_t>(at - events.begin());
            }
            if (std::any_of(std::next(at), events.end(),
                            [](const HostEvent& later) { return is(Kind::PointerUp, later); })) {
                return static_cast<std::size_t>(at - events.begin()) + 1;
            }
        }
    }
    return events.size();
}

} // namespace

std::vector<HostEvent> InputPacer::take(std::span<const HostEvent> pumped) {
    _held.insert(_held.end(), pumped.begin(), pumped.end());
    const auto cut = _held.begin() + static_cast<std::ptrdiff_t>(turnLength(_held));
    std::vector<HostEvent> turn(std::make_move_iterator(_held.begin()),
                                std::make_move_iterator(cut));
    _held.erase(_held.begin(), cut);
    return turn;
}

} // namespace platform
