#pragma once

#include <cstdint>
#include <random>

namespace platform {

/// The project's one random source: uniform reals r with 0 <= r < 1.
///
/// Built on std::mt19937_64, whose output the standard fixes, and scaled from
/// its top 53 bits, so one seed gives the same sequence on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed = std::mt19937_64::default_seed) : _engine(seed) {}

    double next() { return static_cast<double>(_engine() >> 11) * 0x1.0p-53; }
    double operator()() { return next(); }

    void seed(std::uint64_t seed) { _engine.seed(seed); }

    /// The shared source for code that has none passed in; seedable for tests.
    static Random& shared() {
        static Random instance(std::random_device{}());
        return instance;
    }

private:
    std::mt19937_64 _engine;
};

} // namespace platform
