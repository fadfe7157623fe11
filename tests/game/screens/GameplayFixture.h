#pragma once

#include "framework/apis/API.h"
#include "framework/assets/AssetManager.h"
#include "framework/assets/sources/FileAssetSource.h"
#include "framework/audio/Audio.h"
#include "framework/base/GpuGameBase.h"
#include "framework/control/ControlManager.h"
#include "framework/control/MouseControlManager.h"
#include "framework/kine/control/KineClick.h"
#include "framework/kine/control/KinePlayerController.h"
#include "framework/kine/data/KineFormatter.h"
#include "framework/kine/player/KinePlayer.h"
#include "framework/resize/ResizableStage.h"
#include "framework/save/SaveManager.h"
#include "framework/save/SharedObjectSaveMethod.h"
#include "framework/screens/ScreenManager.h"
#include "framework/texture/TextureManager.h"
#include "framework/utils/ArrayUtils.h"
#include "framework/utils/CryptInt.h"
#include "game/QVConfig.h"
#include "game/audio/QVMusic.h"
#include "game/audio/QVSfx.h"
#include "game/game/GameData.h"
#include "game/game/KineDrag.h"
#include "game/game/PuzzleClasses.h"
#include "game/game/PuzzlePicker.h"
#include "game/screens/ClueFeed.h"
#include "game/screens/GameplayScreen.h"
#include "game/screens/MarchingBand.h"
#include "platform/amf3/ClassRegistry.h"
#include "platform/files/AppFolders.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/sound/SoundSystem.h"
#include "platform/store/LocalStore.h"
#include "platform/trace/Trace.h"
#include "platform/tween/Tweener.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace screentest {

using game::GameData;
using game::GameplayScreen;

/// The game's start-up around the gameplay screen: class aliases, input,
/// saving into the test's store, the built assets and the two sound lists,
/// then the screen pushed once the screen manager is up.
class ScreenGame : public framework::GpuGameBase {
public:
    explicit ScreenGame(platform::Signal<>& onBack)
        : GpuGameBase(1280, 720, 1280, 960, false, false, false), _onBack(onBack) {}

    std::shared_ptr<GameplayScreen> screen;

protected:
    void init() override {
        framework::kine::KineFormatter::registerClasses();
        framework::CryptInt::registerClass();
        game::PuzzleClasses::registerClasses();
        framework::ArrayUtils::init();
        framework::ControlManager::init(stage(), true, true, false);
        framework::SaveManager::saveMethod = std::make_shared<framework::SharedObjectSaveMethod>();
        GpuGameBase::init();
    }
    void setupControls() override {
        framework::MouseControlManager::mouseEnabled = true;
        GpuGameBase::setupControls();
    }
    void setupAssets() override {
        auto source =
            std::make_shared<framework::FileAssetSource>(std::string(MB_ASSETS_DIR) + "/", false);
        for (const char* type : {"amf", "png", "puz", "xml"}) {
            source->addAssetTypeSource(type, std::string(type) + "/");
        }
        framework::AssetManager::setAssetSource(source);
        GpuGameBase::setupAssets();
    }
    void setupAudio() override {
        using framework::Audio;
        using Track = Audio::TrackName;
        Audio::setTrack(Track::Music,
                        std::make_unique<framework::AudioTrack>(std::make_shared<game::QVMusic>()));
        Audio::setTrack(Track::Sfx,
                        std::make_unique<framework::AudioTrack>(std::make_shared<game::QVSfx>()));
        for (const Track track : {Track::Speech, Track::Ambient, Track::Video}) {
            Audio::setTrack(track, std::make_unique<framework::AudioTrack>());
        }
        GpuGameBase::setupAudio();
    }
    void setupScreenManager() override {
        GpuGameBase::setupScreenManager();
        screen = std::make_shared<GameplayScreen>(&_onBack);
        screenManager()->pushScreen(screen);
    }

private:
    platform::Signal<>& _onBack;
};

/// A headless host running the game with the real assets, with its own
/// store, and helpers to tap, drag and wait at design coordinates.
class GameplayFixture : public ::testing::Test {
protected:
    GameplayFixture();
    ~GameplayFixture() override;

    /// The app started (again, as after a restart), the screen entered and shown.
    void start();
    /// The app gone and every static back to start, the store kept.
    void stop();

    GameplayScreen& screen() { return *_game->screen; }
    framework::kine::KinePlayer& page() { return *screen().pagePlayer(); }
    game::MarchingBand& band() { return *screen().band(); }
    game::KineDrag& drag() { return *band().drag(); }
    game::ClueFeed& feed() { return *screen().clueFeed(); }
    std::int32_t currentPage() { return screen().currentPage(); }

    void wait(std::int64_t ms) { host.advance(ms); }
    /// A press and release at one point, with a frame between them.
    void tap(double x, double y);
    /// Taps the page's button area whose top-left corner and size are given.
    void tapArea(double x, double y, double w, double h) { tap(x + w / 2, y + h / 2); }
    /// Waits until the page is `page` and no switch runs, at most `ms`.
    bool waitForPage(std::int32_t page, std::int64_t ms = 10000);

    /// Makes every clue of the feed current once with the right arrow.
    void viewAllClues();
    /// Drags the marcher of slot `from` to slot `to`.
    void dragSlot(int from, int to);
    /// Puts the marchers in the solution order with the fewest drags.
    void solve();
    /// A drag that leaves the marchers in a wrong order.
    void misplace();
    bool isSolved() { return drag().isSolved(); }

    void march() { tapArea(310, 220, 310, 130); }
    void pressPlay() { tapArea(-310, 250, 315, 100); }
    /// From the title to the game page of a normal run (through the tutorial when it shows).
    void playToGamePage();

    testing_support::TempFolder folder{"gameplay"};
    platform::HeadlessHost host;
    platform::Signal<> onBack;
    std::vector<std::string> traces;

private:
    std::unique_ptr<ScreenGame> _game;
};

} // namespace screentest
