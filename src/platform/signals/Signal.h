#pragma once

#include "platform/signals/ListenerKey.h"
#include "platform/signals/ListenerList.h"

#include <functional>
#include <utility>

namespace platform {

/// A multicast listener list with typed arguments.
///
/// Listeners run in the order they were added. Adding a listener whose key is
/// already on the signal adds nothing. Adding and removing during a dispatch is
/// safe: a listener removed mid-dispatch is not called, and one added
/// mid-dispatch is first called by the next dispatch. A listener may destroy
/// the signal: the dispatch then ends, calling no one after it.
template <typename... Args> class Signal {
public:
    using Callback = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    /// Adds `callback` under `key`; returns false when the key is already on the signal.
    bool add(const ListenerKey& key, Callback callback) {
        return _listeners.add(key, std::move(callback));
    }
    bool addOnce(const ListenerKey& key, Callback callback) {
        return _listeners.add(key, std::move(callback), 0, true);
    }

    template <typename T> bool add(T* object, void (T::*method)(Args...)) {
        return add(ListenerKey::of(object, method), bind(object, method));
    }
    template <typename T> bool addOnce(T* object, void (T::*method)(Args...)) {
        return addOnce(ListenerKey::of(object, method), bind(object, method));
    }

    bool remove(const ListenerKey& key) { return _listeners.remove(key); }
    template <typename T> bool remove(T* object, void (T::*method)(Args...)) {
        return remove(ListenerKey::of(object, method));
    }

    void removeAll() { _listeners.removeAll(); }

    bool has(const ListenerKey& key) const { return _listeners.has(key); }
    std::size_t numListeners() const { return _listeners.size(); }

    void dispatch(Args... args) {
        if (_listeners.empty()) {
            return;
        }
        // Listeners may add or remove others (or themselves) while we call them,
        // or destroy the signal, which marks every listener removed.
        for (const auto& listener : _listeners.snapshot()) {
            if (listener->removed) {
                continue;
            }
            if (listener->once) {
                remove(listener->key);
            }
            listener->callback(args...);
        }
    }

private:
    template <typename T> static Callback bind(T* object, void (T::*method)(Args...)) {
        return [object, method](Args... args) {
            (object->*method)(args...);
        };
    }

    ListenerList<Callback> _listeners;
};

} // namespace platform
