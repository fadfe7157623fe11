// Feeds arbitrary bytes to the sound loader as a sound file. A sound that
// decodes holds whole frames of one or two channels at a sane rate, and
// mixing it gives the output device only numbers within full scale.
#include "FuzzSupport.h"
#include "framework/assets/AssetManager.h"
#include "framework/audio/Audio.h"
#include "platform/sound/Mixer.h"
#include "support/MemoryAssetSource.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// libsndfile leaves a little of libvorbis's state behind when it gives up on
// a damaged Ogg stream; that is theirs, not ours, and would stop the run.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libvorbis.so\n";
}

namespace {

/// Output frames mixed per sound: about 0.2 s, through a loop of the sound.
constexpr std::size_t MIX_FRAMES = 8192;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > fuzz::LARGEST_INPUT) {
        return 0;
    }
    fuzz::silenceTraces();
    auto source = std::make_shared<testing_support::MemoryAssetSource>();
    source->put("sounds/fuzz.wav", {data, data + size});
    framework::AssetManager::setAssetSource(source);
    const platform::SoundPtr sound = framework::Audio::loadSound("sounds/fuzz.wav");
    framework::AssetManager::reset();
    if (!sound) {
        return 0;
    }
    fuzz::check(sound->channels() == 1 || sound->channels() == 2);
    fuzz::check(sound->sampleRate() >= 1 && sound->sampleRate() <= 384000);
    fuzz::check(sound->samples().size() == sound->frames() * std::size_t(sound->channels()));

    platform::Mixer mixer(44100);
    mixer.start(sound, 0, 1, {1.0, 0.0});
    std::vector<float> out(2 * MIX_FRAMES);
    mixer.render(out.data(), MIX_FRAMES);
    for (const float sample : out) {
        fuzz::check(std::isfinite(sample) && std::abs(sample) <= 1.0f);
    }
    return 0;
}
