#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <utility>

namespace platform {

/// One-shot timeouts and queued asynchronous answers, fired by the loop.
///
/// Nothing fires inside the call that scheduled it: `runDue` fires only what
/// was scheduled before it started, so a timeout of 0 ms set by a callback
/// waits for the next turn of the loop.
class TimeoutQueue {
public:
    using Id = std::uint64_t;
    using Callback = std::function<void()>;

    /// Schedules `callback` for `now + delayMs` (at the earliest on the next turn).
    /// A due time past the last millisecond is kept at it, so it never comes.
    Id setTimeout(std::int64_t now, std::int64_t delayMs, Callback callback) {
        const Id id = _nextId++;
        _pending.emplace(Key{dueTime(now, delayMs), id}, std::move(callback));
        return id;
    }

    /// Cancels a pending timeout; unknown or fired ids are ignored.
    void clearTimeout(Id id) {
        for (auto it = _pending.begin(); it != _pending.end(); ++it) {
            if (it->first.id == id) {
                _pending.erase(it);
                return;
            }
        }
    }

    /// Fires, in due order, every timeout due at `now` that was set before this call.
    void runDue(std::int64_t now) {
        const Id firstNew = _nextId;
        while (!_pending.empty()) {
            auto it = _pending.begin();
            while (it != _pending.end() && it->first.id >= firstNew) {
                ++it;
            }
            if (it == _pending.end() || it->first.due > now) {
                return;
            }
            Callback callback = std::move(it->second);
            _pending.erase(it);
            callback();
        }
    }

    /// Whether `id` is set and has neither fired nor been cleared.
    bool isPending(Id id) const {
        return std::any_of(_pending.begin(), _pending.end(),
                           [id](const auto& entry) { return entry.first.id == id; });
    }

    void clear() { _pending.clear(); }
    std::size_t size() const { return _pending.size(); }

private:
    static std::int64_t dueTime(std::int64_t now, std::int64_t delayMs) {
        constexpr std::int64_t last = std::numeric_limits<std::int64_t>::max();
        const std::int64_t delay = std::max<std::int64_t>(delayMs, 0);
        return now > 0 && delay > last - now ? last : now + delay;
    }

    struct Key {
        std::int64_t due;
        Id id;
        bool operator<(const Key& other) const {
            return due != other.due ? due < other.due : id < other.id;
        }
    };
    std::map<Key, Callback> _pending;
    Id _nextId = 1;
};

} // namespace platform
