#pragma once

#include "framework/assets/AssetManager.h"
#include "framework/audio/Audio.h"
#include "framework/audio/AudioList.h"
#include "platform/sound/SoundSystem.h"
#include "platform/time/Time.h"

#include <map>
#include <memory>

#include <gtest/gtest.h>

namespace audiotest {

/// A constant-level sound: its peaks read back the volume it plays at.
inline platform::SoundPtr level(double seconds) {
    constexpr int RATE = 8000;
    return platform::Sound::fromSamples(
        std::vector<float>(static_cast<std::size_t>(seconds * RATE), 1.0f), 1, RATE);
}

inline platform::SoundClass classOf(platform::SoundPtr sound) {
    return [sound] {
        return sound;
    };
}

/// Assets held in memory only: the special cache and nothing else.
class MemoryAssetSource : public framework::AbstractAssetSource {
public:
    Bytes getByteArray(std::string_view id) const override { return cachedBytes(id); }
};

/// Sound output silent and clocked by hand, the audio service fresh, and an
/// asset source holding `assets`.
class AudioFixture : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Time::useClock(clock);
        platform::SoundSystem::reset();
        framework::Audio::reset();
        auto source = std::make_shared<MemoryAssetSource>();
        source->setSpecialCache(assets);
        framework::AssetManager::setAssetSource(source);
    }
    void TearDown() override {
        framework::AssetManager::reset();
        framework::Audio::reset();
        platform::SoundSystem::reset();
        platform::Time::reset();
    }
    /// One turn of the loop `ms` later.
    void wait(std::int64_t ms) {
        clock->advance(ms);
        platform::Time::runDue();
    }
    /// One frame of `seconds`: the loop's turn, then the audio fades.
    void frame(double seconds) {
        wait(static_cast<std::int64_t>(seconds * 1000));
        framework::Audio::update(seconds);
    }

    std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>();
    framework::AbstractAssetSource::Cache assets;
};

} // namespace audiotest
