#pragma once

#include "platform/sound/SoundOutput.h"

#include <cstdint>
#include <vector>

namespace platform {

/// A silent output for machines without an audio device and for tests.
///
/// It moves the mixer on as far as `Time::millis()` has come, on demand, so
/// positions, peaks and completions follow the clock exactly, including a
/// ManualClock that tests advance by hand.
class NullSoundOutput final : public SoundOutput {
public:
    static constexpr int DEFAULT_RATE = 44100;

    explicit NullSoundOutput(int sampleRate = DEFAULT_RATE) : _sampleRate(sampleRate) {}

    int sampleRate() const override { return _sampleRate; }
    void attach(std::shared_ptr<Mixer> mixer) override;
    void catchUp() override;

private:
    int _sampleRate;
    std::shared_ptr<Mixer> _mixer;
    std::int64_t _startMs = 0;
    std::int64_t _framesMixed = 0;
    std::vector<float> _scratch;
};

} // namespace platform
