#pragma once

#include "platform/signals/ListenerKey.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

/// The listener bookkeeping that signals and stage events share.
///
/// Listeners are kept by priority, higher first, and in the order of adding
/// within one priority. A key is listed at most once. Dispatchers walk a
/// `snapshot` and skip listeners marked `removed`, as every listener is once
/// its list is gone, so callbacks may add and remove listeners, or destroy the
/// list's owner, while they run.
template <typename Callback> class ListenerList {
public:
    struct Listener {
        ListenerKey key;
        Callback callback;
        int priority = 0;
        bool once = false;
        bool removed = false;
    };
    using Snapshot = std::vector<std::shared_ptr<Listener>>;

    ListenerList() = default;
    ListenerList(const ListenerList&) = delete;
    ListenerList& operator=(const ListenerList&) = delete;
    ~ListenerList() { removeAll(); }

    /// Adds `callback` under `key`; false when the key is already listed.
    bool add(const ListenerKey& key, Callback callback, int priority = 0, bool once = false) {
        if (has(key)) {
            return false;
        }
        auto at = std::find_if(_listeners.begin(), _listeners.end(),
                               [&](const auto& other) { return other->priority < priority; });
        _listeners.insert(at, std::make_shared<Listener>(
                                  Listener{key, std::move(callback), priority, once, false}));
        return true;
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

    void removeAll() {
        for (auto& listener : _listeners) {
            listener->removed = true;
        }
        _listeners.clear();
    }

    bool has(const ListenerKey& key) const { return find(key) != _listeners.end(); }
    std::size_t size() const { return _listeners.size(); }
    bool empty() const { return _listeners.empty(); }

    /// The listeners as they stand now, for a dispatch that may change the list.
    Snapshot snapshot() const { return _listeners; }

private:
    auto find(const ListenerKey& key) const {
        return std::find_if(_listeners.begin(), _listeners.end(),
                            [&](const auto& listener) { return listener->key == key; });
    }

    Snapshot _listeners;
};

} // namespace platform
