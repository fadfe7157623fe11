#pragma once

#include "platform/signals/Signal.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

/// One kind of stage event with its listeners, called by priority.
///
/// Listeners of higher priority run first; equal priorities run in the order
/// of adding. A listener that calls `stopImmediatePropagation` ends the
/// dispatch. Adding a key that is already listening adds nothing. Adding and
/// removing during a dispatch is safe: a removed listener is not called, an
/// added one first hears the next event.
template <typename E> class EventChannel {
public:
    using Callback = std::function<void(E&)>;

    EventChannel() = default;
    EventChannel(const EventChannel&) = delete;
    EventChannel& operator=(const EventChannel&) = delete;

    bool add(const ListenerKey& key, Callback callback, int priority = 0) {
        if (has(key)) {
            return false;
        }
        auto listener =
            std::make_shared<Listener>(Listener{key, std::move(callback), priority, false});
        auto at = std::find_if(_listeners.begin(), _listeners.end(),
                               [&](const auto& other) { return other->priority < priority; });
        _listeners.insert(at, std::move(listener));
        return true;
    }
    template <typename T> bool add(T* object, void (T::*method)(E&), int priority = 0) {
        return add(
            ListenerKey::of(object, method), [object, method](E& e) { (object->*method)(e); },
            priority);
    }

    bool remove(const ListenerKey& key) {
        auto it = find(key);
        if (it == _listeners.end()) {
            return false;
        }
        (*it)->removed = true;
        _listeners.erase(it);
        return true;
    }
    template <typename T> bool remove(T* object, void (T::*method)(E&)) {
        return remove(ListenerKey::of(object, method));
    }

    bool has(const ListenerKey& key) const { return find(key) != _listeners.end(); }
    std::size_t numListeners() const { return _listeners.size(); }

    void dispatch(E& event) {
        if (_listeners.empty()) {
            return;
        }
        const auto snapshot = _listeners;
        for (const auto& listener : snapshot) {
            if (event.isImmediatePropagationStopped()) {
                return;
            }
            if (!listener->removed) {
                listener->callback(event);
            }
        }
    }

private:
    struct Listener {
        ListenerKey key;
        Callback callback;
        int priority;
        bool removed;
    };

    auto find(const ListenerKey& key) const {
        return std::find_if(_listeners.begin(), _listeners.end(),
                            [&](const auto& listener) { return listener->key == key; });
    }

    std::vector<std::shared_ptr<Listener>> _listeners;
};

} // namespace platform
