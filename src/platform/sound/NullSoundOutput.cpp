#include "platform/sound/NullSoundOutput.h"

#include "platform/sound/Mixer.h"
#include "platform/time/Time.h"

#include <algorithm>

namespace platform {

namespace {
constexpr std::int64_t SCRATCH_FRAMES = 4096;
}

void NullSoundOutput::attach(std::shared_ptr<Mixer> mixer) {
    _mixer = std::move(mixer);
    _startMs = Time::millis();
    _framesMixed = 0;
    _scratch.resize(2 * SCRATCH_FRAMES);
}

void NullSoundOutput::catchUp() {
    if (!_mixer) {
        return;
    }
    const std::int64_t now = Time::millis();
    if (now < _startMs + _framesMixed * 1000 / _sampleRate) {
        // The clock was replaced and went back: carry on from its present.
        _startMs = now;
        _framesMixed = 0;
    }
    const std::int64_t due = (now - _startMs) * _sampleRate / 1000;
    // Only the last frames are mixed, for the peak levels; a silent output has
    // no reason to mix the rest, and clocks in tests may jump by hours.
    if (due - _framesMixed > SCRATCH_FRAMES) {
        _mixer->skip(static_cast<std::size_t>(due - _framesMixed - SCRATCH_FRAMES));
        _framesMixed = due - SCRATCH_FRAMES;
    }
    while (_framesMixed < due) {
        const std::int64_t frames = std::min(due - _framesMixed, SCRATCH_FRAMES);
        _mixer->render(_scratch.data(), static_cast<std::size_t>(frames));
        _framesMixed += frames;
    }
}

} // namespace platform
