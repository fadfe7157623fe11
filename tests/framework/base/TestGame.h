#pragma once

#include "framework/assets/AssetManager.h"
#include "framework/assets/sources/FileAssetSource.h"
#include "framework/audio/Audio.h"
#include "framework/base/GpuGameBase.h"
#include "platform/gpu/Sprite.h"

#include <set>
#include <string>
#include <vector>

namespace basetest {

/// A game on the framework's skeleton, filling in the start-up hooks the way
/// a game does: its API step does not advance, assets come from "assets/"
/// with the type folders, audio gets its five tracks. Each hook writes its
/// name to `steps`; a hook named in `stallAt` leaves out the next step.
class TestGame : public framework::GpuGameBase {
public:
    explicit TestGame(bool apiAdvances = false)
        : GpuGameBase(1280, 720, 1280, 960, false, false, false), _apiAdvances(apiAdvances) {}

    std::vector<std::string> steps;
    std::set<std::string> stallAt;

    std::size_t currentStep() const { return _setupSequence.currentStepID(); }
    platform::gpu::Sprite* gpuRoot() const { return _gpuRoot; }
    int maxTextureSize() const { return getMaxTextureSize(); }

protected:
    void init() override {
        run("init", [this] { GpuGameBase::init(); });
    }
    void setupAPI() override {
        steps.push_back("setupAPI");
        if (_apiAdvances) {
            GpuGameBase::setupAPI();
        }
    }
    void setupGraphics() override {
        run("setupGraphics", [this] { GpuGameBase::setupGraphics(); });
    }
    void setupControls() override {
        run("setupControls", [this] { GpuGameBase::setupControls(); });
    }
    void setupAssets() override {
        run("setupAssets", [this] {
            auto source = std::make_shared<framework::FileAssetSource>("assets/");
            for (const char* type : {"amf", "png", "puz", "xml"}) {
                source->addAssetTypeSource(type, std::string(type) + "/");
            }
            framework::AssetManager::setAssetSource(source);
            GpuGameBase::setupAssets();
        });
    }
    void setupAudio() override {
        run("setupAudio", [this] {
            using Track = framework::Audio::TrackName;
            for (const Track track :
                 {Track::Music, Track::Speech, Track::Ambient, Track::Sfx, Track::Video}) {
                framework::Audio::setTrack(track, std::make_unique<framework::AudioTrack>());
            }
            GpuGameBase::setupAudio();
        });
    }
    void setupScreenManager() override {
        GpuGameBase::setupScreenManager();
        steps.push_back("setupScreenManager");
    }

private:
    template <typename Base> void run(const char* step, Base base) {
        steps.push_back(step);
        if (!stallAt.contains(step)) {
            base();
        }
    }

    bool _apiAdvances;
};

} // namespace basetest
