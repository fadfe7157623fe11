#pragma once

#include "platform/time/Time.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <set>

namespace platform {

/// One-shot timeouts owned by one object: whatever has not fired when the
/// group goes is cancelled, so no callback outlives the object it calls.
class TimeoutGroup {
public:
    using Id = Time::Id;

    TimeoutGroup() = default;
    TimeoutGroup(const TimeoutGroup&) = delete;
    TimeoutGroup& operator=(const TimeoutGroup&) = delete;
    ~TimeoutGroup() { clearAll(); }

    /// Runs `callback` once, `delayMs` from now, unless cleared first.
    Id set(std::int64_t delayMs, std::function<void()> callback) {
        auto id = std::make_shared<Id>(0);
        *id = Time::setTimeout(delayMs, [this, id, callback = std::move(callback)] {
            _pending.erase(*id);
            callback();
        });
        _pending.insert(*id);
        return *id;
    }

    /// Cancels one timeout of this group; fired, foreign and unknown ids are ignored.
    void clear(Id id) {
        if (_pending.erase(id) != 0) {
            Time::clearTimeout(id);
        }
    }

    void clearAll() {
        for (const Id id : _pending) {
            Time::clearTimeout(id);
        }
        _pending.clear();
    }

    bool isPending(Id id) const { return _pending.contains(id); }
    std::size_t size() const { return _pending.size(); }

private:
    std::set<Id> _pending;
};

} // namespace platform
