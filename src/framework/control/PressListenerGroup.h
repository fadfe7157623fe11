#pragma once

#include "platform/signals/Signal.h"

#include <functional>
#include <vector>

namespace framework {

/// The listeners of one kind of press of one key, called in order until one
/// has handled the press. A listener may stand in the group more than once.
class PressListenerGroup {
public:
    /// True when the listener has handled the press.
    using Listener = std::function<bool()>;

    void addListener(const platform::ListenerKey& key, Listener listener);
    /// Removes every occurrence of the key, keeping the order of the rest.
    void removeListener(const platform::ListenerKey& key);
    void clearListeners() { _listeners.clear(); }
    std::size_t numListeners() const { return _listeners.size(); }

    /// Calls the listeners in order until one returns true; whether one did.
    bool call() const;

private:
    struct Entry {
        platform::ListenerKey key;
        Listener listener;
    };
    std::vector<Entry> _listeners;
};

} // namespace framework
