#pragma once

#include "platform/sound/NullSoundOutput.h"
#include "platform/sound/SoundOutput.h"

#include <vector>

namespace platform {

/// A silent output for tests that keeps a list of every sound started on it,
/// so a test can tell which sounds played, how often, how loud and looped.
/// It follows the clock as NullSoundOutput does.
class RecordingSoundOutput final : public SoundOutput {
public:
    struct Start {
        SoundPtr sound;
        double startMs = 0;
        int loops = 0;
        SoundTransform transform;
    };

    int sampleRate() const override { return _silent.sampleRate(); }
    void attach(std::shared_ptr<Mixer> mixer) override { _silent.attach(std::move(mixer)); }
    void catchUp() override { _silent.catchUp(); }
    void started(const SoundPtr& sound, double startMs, int loops,
                 SoundTransform transform) override {
        _starts.push_back({sound, startMs, loops, transform});
    }

    /// Every sound started since the output was attached or last cleared, in order.
    const std::vector<Start>& starts() const { return _starts; }
    void clear() { _starts.clear(); }

private:
    NullSoundOutput _silent;
    std::vector<Start> _starts;
};

} // namespace platform
