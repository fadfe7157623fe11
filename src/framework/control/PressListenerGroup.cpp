#include "framework/control/PressListenerGroup.h"

#include <algorithm>

namespace framework {

void PressListenerGroup::addListener(const platform::ListenerKey& key, Listener listener) {
    _listeners.push_back(std::make_shared<Entry>(Entry{key, std::move(listener)}));
}

void PressListenerGroup::removeListener(const platform::ListenerKey& key) {
    std::erase_if(_listeners, [&](const auto& entry) {
        if (entry->key != key) {
            return false;
        }
        entry->removed = true;
        return true;
    });
}

void PressListenerGroup::clearListeners() {
    for (const auto& entry : _listeners) {
        entry->removed = true;
    }
    _listeners.clear();
}

bool PressListenerGroup::call() const {
    // A listener may change or destroy the group while it runs: each entry is
    // held and checked before its call.
    const auto listeners = _listeners;
    return std::any_of(listeners.begin(), listeners.end(),
                       [](const auto& entry) { return !entry->removed && entry->listener(); });
}

} // namespace framework
