#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform {

/// Identifies one listener on a signal. A bound member function is identified
/// by its object and method, a free callback by the owner token it was added
/// under, so adding the same listener twice can be recognised.
class ListenerKey {
public:
    ListenerKey() = default;

    /// A callback owned by `owner`; `tag` tells apart several callbacks of one owner.
    explicit ListenerKey(const void* owner, std::uintptr_t tag = 0) : _owner(owner), _tag(tag) {}

    template <typename T, typename Method> static ListenerKey of(const T* object, Method method) {
        static_assert(std::is_member_function_pointer_v<Method>);
        static_assert(sizeof(Method) <= sizeof(MethodBytes), "unsupported member pointer size");
        ListenerKey key(object);
        std::memcpy(key._method.data(), &method, sizeof(Method));
        return key;
    }

    bool operator==(const ListenerKey&) const = default;

private:
    using MethodBytes = std::array<unsigned char, 2 * sizeof(void*)>;
    const void* _owner = nullptr;
    std::uintptr_t _tag = 0;
    MethodBytes _method{};
};

/// A multicast listener list with typed arguments.
///
/// Listeners run in the order they were added. Adding a listener whose key is
/// already on the signal adds nothing. Adding and removing during a dispatch is
/// safe: a listener removed mid-dispatch is not called, and one added
/// mid-dispatch is first called by the next dispatch.
template <typename... Args> class Signal {
public:
    using Callback = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    /// Adds `callback` under `key`; returns false when the key is already on the signal.
    bool add(const ListenerKey& key, Callback callback) {
        return insert(key, std::move(callback), false);
    }
    bool addOnce(const ListenerKey& key, Callback callback) {
        return insert(key, std::move(callback), true);
    }

    template <typename T> bool add(T* object, void (T::*method)(Args...)) {
        return add(ListenerKey::of(object, method), bind(object, method));
    }
    template <typename T> bool addOnce(T* object, void (T::*method)(Args...)) {
        return addOnce(ListenerKey::of(object, method), bind(object, method));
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
    template <typename T> bool remove(T* object, void (T::*method)(Args...)) {
        return remove(ListenerKey::of(object, method));
    }

    void removeAll() {
        for (auto& listener : _listeners) {
            listener->removed = true;
        }
        _listeners.clear();
    }

    bool has(const ListenerKey& key) const { return find(key) != _listeners.end(); }
    std::size_t numListeners() const { return _listeners.size(); }

    void dispatch(Args... args) {
        if (_listeners.empty()) {
            return;
        }
        // Listeners may add or remove others (or themselves) while we call them.
        auto snapshot = _listeners;
        for (auto& listener : snapshot) {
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
    struct Listener {
        ListenerKey key;
        Callback callback;
        bool once = false;
        bool removed = false;
    };

    template <typename T> static Callback bind(T* object, void (T::*method)(Args...)) {
        return [object, method](Args... args) {
            (object->*method)(args...);
        };
    }

    bool insert(const ListenerKey& key, Callback callback, bool once) {
        if (find(key) != _listeners.end()) {
            return false;
        }
        _listeners.push_back(std::make_shared<Listener>(Listener{key, std::move(callback), once}));
        return true;
    }

    auto find(const ListenerKey& key) const {
        return std::find_if(_listeners.begin(), _listeners.end(),
                            [&](const auto& listener) { return listener->key == key; });
    }

    std::vector<std::shared_ptr<Listener>> _listeners;
};

} // namespace platform
