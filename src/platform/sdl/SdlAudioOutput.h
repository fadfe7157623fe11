#pragma once

#include "platform/sound/SoundOutput.h"

#include <memory>
#include <string>

#include <SDL_audio.h>

namespace platform::sdl {

/// The mix played on the default SDL audio device, as 32-bit float stereo.
///
/// SDL's audio thread pulls frames from the mixer in its callback. The device
/// starts paused and runs from `attach` until the output is destroyed.
class SdlAudioOutput final : public SoundOutput {
public:
    /// Opens the default device (initialising SDL's audio subsystem); null, with
    /// the reason in `error`, when there is none.
    static std::unique_ptr<SdlAudioOutput> open(std::string* error = nullptr);

    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    int sampleRate() const override { return _sampleRate; }
    void attach(std::shared_ptr<Mixer> mixer) override;

private:
    struct Token {};

public:
    explicit SdlAudioOutput(Token) {}

private:
    static void fill(void* self, Uint8* stream, int length);

    SDL_AudioDeviceID _device = 0;
    int _sampleRate = 0;
    std::shared_ptr<Mixer> _mixer;
};

} // namespace platform::sdl
