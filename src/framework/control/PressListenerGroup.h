#pragma once

#include "platform/signals/Signal.h"

#include <functional>
#include <memory>
#include <vector>

namespace framework {

/// The listeners of one kind of press of one key, called in order until one
/// has handled the press. A listener may stand in the group more than once.
class PressListenerGroup {
public:
    /// True when the listener has handled the press.
    using Listener = std::function<bool()>;

    PressListenerGroup() = default;
    PressListenerGroup(const PressListenerGroup&) = delete;
    PressListenerGroup& operator=(const PressListenerGroup&) = delete;
    ~PressListenerGroup() { clearListeners(); }

    void addListener(const platform::ListenerKey& key, Listener listener);
    /// Removes every occurrence of the key, keeping the order of the rest.
    void removeListener(const platform::ListenerKey& key);
    void clearListeners();
    std::size_t numListeners() const { return _listeners.size(); }

    /// Calls the listeners in order until one returns true; whether one did.
    /// A listener removed meanwhile, or one of a group that is gone, is not
    /// called; one added meanwhile first hears the next press.
    bool call() const;

private:
    struct Entry {
        platform::ListenerKey key;
        Listener listener;
        bool removed = false;
    };
    std::vector<std::shared_ptr<Entry>> _listeners;
};

} // namespace framework
