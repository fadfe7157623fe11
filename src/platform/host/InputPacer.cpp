#include "platform/host/InputPacer.h"

#include <algorithm>

namespace platform {

namespace {

using Kind = HostEvent::Kind;

bool isPointer(const HostEvent& event) {
    return event.kind == Kind::PointerDown || event.kind == Kind::PointerMove ||
           event.kind == Kind::PointerUp;
}

bool isButton(const HostEvent& event) {
    return event.kind == Kind::PointerDown || event.kind == Kind::PointerUp;
}

/// Whether `event` ends a press the stage has not seen released.
bool endsPress(const HostEvent& event) {
    return event.kind == Kind::FocusLost || event.kind == Kind::Deactivate;
}

/// How many of the pointer events `pointer` this turn takes.
std::size_t turnLength(const std::vector<const HostEvent*>& pointer) {
    for (std::size_t at = 0; at < pointer.size(); ++at) {
        if (pointer[at]->kind == Kind::PointerUp) {
            return at + 1;
        }
        if (pointer[at]->kind == Kind::PointerDown &&
            std::any_of(pointer.begin() + static_cast<std::ptrdiff_t>(at) + 1, pointer.end(),
                        [](const HostEvent* later) { return later->kind == Kind::PointerUp; })) {
            return at + 1;
        }
    }
    return pointer.size();
}

/// `length` taken on past the presses and releases that more than `maxHeld` of them leave held.
std::size_t capped(const std::vector<const HostEvent*>& pointer, std::size_t length,
                   std::size_t maxHeld) {
    const auto held = static_cast<std::size_t>(
        std::count_if(pointer.begin() + static_cast<std::ptrdiff_t>(length), pointer.end(),
                      [](const HostEvent* event) { return isButton(*event); }));
    for (std::size_t surplus = held > maxHeld ? held - maxHeld : 0; surplus > 0; ++length) {
        if (isButton(*pointer[length])) {
            --surplus;
        }
    }
    return length;
}

} // namespace

std::vector<HostEvent> InputPacer::take(std::span<const HostEvent> pumped) {
    std::vector<HostEvent> events = std::move(_held);
    _held.clear();
    events.insert(events.end(), pumped.begin(), pumped.end());

    std::vector<const HostEvent*> pointer;
    // The pointer events before the focus or the app went: held past it, a
    // tap's release would come after its press had been ended as lost.
    std::size_t beforeGone = 0;
    for (const HostEvent& event : events) {
        if (isPointer(event)) {
            pointer.push_back(&event);
        } else if (endsPress(event)) {
            beforeGone = pointer.size();
        }
    }
    const std::size_t taken =
        capped(pointer, std::max(turnLength(pointer), beforeGone), 2 * MAX_HELD_TAPS);

    std::vector<HostEvent> turn;
    std::size_t pointerSeen = 0;
    for (HostEvent& event : events) {
        if (!isPointer(event) || pointerSeen++ < taken) {
            turn.push_back(std::move(event));
        } else {
            hold(event);
        }
    }
    return turn;
}

void InputPacer::hold(const HostEvent& event) {
    if (event.kind == Kind::PointerMove && !_held.empty() &&
        _held.back().kind == Kind::PointerMove) {
        // The joined move reports the button up if any of its moves did, so
        // a release the device lost is still ended.
        const bool buttonHeld = _held.back().buttonHeld && event.buttonHeld;
        _held.back() = event;
        _held.back().buttonHeld = buttonHeld;
        return;
    }
    _held.push_back(event);
}

} // namespace platform
