#pragma once

#include "platform/signals/ListenerKey.h"
#include "platform/signals/ListenerList.h"

#include <functional>

namespace platform {

/// One kind of stage event with its listeners, called by priority.
///
/// Listeners of higher priority run first; equal priorities run in the order
/// of adding. A listener that calls `stopImmediatePropagation` ends the
/// dispatch. Adding a key that is already listening adds nothing. Adding and
/// removing during a dispatch is safe: a removed listener is not called, an
/// added one first hears the next event. A listener may destroy the channel:
/// no listener runs after it.
template <typename E> class EventChannel {
public:
    using Callback = std::function<void(E&)>;

    EventChannel() = default;
    EventChannel(const EventChannel&) = delete;
    EventChannel& operator=(const EventChannel&) = delete;

    bool add(const ListenerKey& key, Callback callback, int priority = 0) {
        return _listeners.add(key, std::move(callback), priority);
    }
    template <typename T> bool add(T* object, void (T::*method)(E&), int priority = 0) {
        return add(
            ListenerKey::of(object, method), [object, method](E& e) { (object->*method)(e); },
            priority);
    }

    bool remove(const ListenerKey& key) { return _listeners.remove(key); }
    template <typename T> bool remove(T* object, void (T::*method)(E&)) {
        return remove(ListenerKey::of(object, method));
    }

    bool has(const ListenerKey& key) const { return _listeners.has(key); }
    std::size_t numListeners() const { return _listeners.size(); }

    void dispatch(E& event) {
        if (_listeners.empty()) {
            return;
        }
        for (const auto& listener : _listeners.snapshot()) {
            if (event.isImmediatePropagationStopped()) {
                return;
            }
            if (!listener->removed) {
                listener->callback(event);
            }
        }
    }

private:
    ListenerList<Callback> _listeners;
};

} // namespace platform
