#include "framework/control/PressListenerGroup.h"

#include <algorithm>

namespace framework {

void PressListenerGroup::addListener(const platform::ListenerKey& key, Listener listener) {
    _listeners.push_back({key, std::move(listener)});
}

void PressListenerGroup::removeListener(const platform::ListenerKey& key) {
    std::erase_if(_listeners, [&](const Entry& entry) { return entry.key == key; });
}

bool PressListenerGroup::call() const {
    // A listener may change the group while it runs; this press goes to the group as it was.
    const std::vector<Entry> listeners = _listeners;
    return std::any_of(listeners.begin(), listeners.end(),
                       [](const Entry& entry) { return entry.listener(); });
}

} // namespace framework
