/*
 * Opens the default audio device and feeds it from the attached mixer. `open` leaves the device
 * paused, `attach` sets the mixer and starts it, and from then on SDL's audio thread calls `fill`.
 */
#include "platform/sdl/SdlAudioOutput.h"

#include "platform/sound/Mixer.h"

#include <algorithm>

#include <SDL.h>

namespace platform::sdl {

namespace {
constexpr int PREFERRED_RATE = 44100;
constexpr Uint16 BUFFER_FRAMES = 1024;
constexpr int CHANNELS = 2;
} // namespace

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::open(std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error) {
            *error = SDL_GetError();
        }
        return nullptr;
    }
    // From here the output owns one reference to the audio subsystem.
    SDL_AudioSpec wanted{};
    wanted.freq = PREFERRED_RATE;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = CHANNELS;
    wanted.samples = BUFFER_FRAMES;
    wanted.callback = &SdlAudioOutput::fill;
    // Made before the device, since the callback needs its address, and after the subsystem
    // starts, since its destructor always quits that.
    auto output = std::make_unique<SdlAudioOutput>(Token{});
    wanted.userdata = output.get();
    SDL_AudioSpec obtained{};
    output->_device =
        SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (output->_device == 0) {
        if (error) {
            *error = SDL_GetError();
        }
        return nullptr; // the destructor quits the subsystem again
    }
    // Only the frequency may differ from the request; SDL converts the format and channels itself.
    output->_sampleRate = obtained.freq;
    return output;
}

SdlAudioOutput::~SdlAudioOutput() {
    if (_device != 0) {
        // Closing ends the callbacks before `_mixer` is destroyed.
        SDL_CloseAudioDevice(_device);
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOutput::attach(std::shared_ptr<Mixer> mixer) {
    // The lock keeps `fill` from running while the pointer changes.
    SDL_LockAudioDevice(_device);
    _mixer = std::move(mixer);
    SDL_UnlockAudioDevice(_device);
    SDL_PauseAudioDevice(_device, 0);
}

void SdlAudioOutput::fill(void* self, Uint8* stream, int length) {
    auto& output = *static_cast<SdlAudioOutput*>(self);
    auto* frames = reinterpret_cast<float*>(stream);
    // `length` is in bytes: 8192 / (2 * 4) gives 1024 stereo frames.
    const auto count = static_cast<std::size_t>(length) / (CHANNELS * sizeof(float));
    if (output._mixer) {
        output._mixer->render(frames, count);
    } else {
        // SDL does not clear the buffer, so silence has to be written.
        std::fill(frames, frames + CHANNELS * count, 0.0f);
    }
}

} // namespace platform::sdl
