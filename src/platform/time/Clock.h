#pragma once

#include <chrono>
#include <cstdint>

namespace platform {

/// A source of milliseconds since start.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t millis() const = 0;
};

/// Real time, from the moment the clock is made.
class SteadyClock final : public Clock {
public:
    SteadyClock() : _start(std::chrono::steady_clock::now()) {}
    std::int64_t millis() const override {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now() - _start)
            .count();
    }

private:
    std::chrono::steady_clock::time_point _start;
};

/// Time that moves only when told to: tests and the headless host advance it exactly.
class ManualClock final : public Clock {
public:
    std::int64_t millis() const override { return _now; }
    void advance(std::int64_t ms) { _now += ms; }
    void set(std::int64_t ms) { _now = ms; }

private:
    std::int64_t _now = 0;
};

} // namespace platform
