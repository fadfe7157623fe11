#pragma once

#include "framework/apis/API.h"
#include "framework/assets/AssetManager.h"
#include "framework/audio/Audio.h"
#include "framework/control/ControlManager.h"
#include "framework/control/MouseControlManager.h"
#include "framework/kine/control/KineClick.h"
#include "framework/kine/control/KinePlayerController.h"
#include "framework/resize/ResizableStage.h"
#include "framework/save/SaveManager.h"
#include "framework/screens/ScreenManager.h"
#include "framework/screens/screens/AbstractScreen.h"
#include "framework/texture/TextureManager.h"
#include "framework/utils/FrameTime.h"
#include "game/QVConfig.h"
#include "game/QVGame.h"
#include "game/QVGameAndPlay.h"
#include "game/game/GameData.h"
#include "game/game/PuzzlePicker.h"
#include "platform/amf3/ClassRegistry.h"
#include "platform/files/AppFolders.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/sound/SoundSystem.h"
#include "platform/store/LocalStore.h"
#include "platform/trace/Trace.h"
#include "platform/tween/Tweener.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace gametest {

/// What a restart of the app clears: its static services back to their
/// state at process start, its folders, open stores and trace sink kept.
inline void resetRunningStatics() {
    platform::amf3::ClassRegistry::shared().clear();
    platform::SoundSystem::reset();
    platform::tween::Tweener::reset();
    framework::kine::KineClick::resetStatics();
    framework::kine::KinePlayerController::clearPlayers();
    framework::kine::KinePlayerController::enabled = true;
    framework::kine::KinePlayerController::resetTime();
    framework::Audio::reset();
    framework::ResizableStage::resetStatics();
    framework::ScreenManager::resetStatics();
    framework::AssetManager::reset();
    framework::TextureManager::reset();
    framework::SaveManager::reset();
    framework::ControlManager::reset();
    framework::FrameTime::reset();
    framework::apis::API::reset();
    game::GameData::reset();
    game::PuzzlePicker::reset();
    game::QVConfig::reset();
    game::QVGame::onBack.removeAll();
}

/// The app's static services back to their state at process start.
inline void resetAppStatics() {
    resetRunningStatics();
    platform::LocalStore::reset();
    platform::files::AppFolders::reset();
    platform::Trace::reset();
}

/// An application folder of the test's own, its "assets" a link to the
/// assets the build made (so a test may put dev.txt beside it), and a fresh
/// storage folder; both in use while the object lives. Trace lines are kept
/// in `traces`.
class TestAppFolders {
public:
    explicit TestAppFolders(bool withDevMarker = false) {
        std::filesystem::create_directory_symlink(MB_ASSETS_DIR, _app.path() / "assets");
        if (withDevMarker) {
            std::ofstream(_app.path() / "dev.txt") << "dev\n";
        }
        platform::files::AppFolders::setApplicationFolder(_app.path());
        platform::files::AppFolders::setStorageFolder(_storage.path());
        platform::Trace::setSink([this](std::string_view line) { traces.emplace_back(line); });
    }
    ~TestAppFolders() { resetAppStatics(); }
    TestAppFolders(const TestAppFolders&) = delete;
    TestAppFolders& operator=(const TestAppFolders&) = delete;

    const std::filesystem::path& appFolder() const { return _app.path(); }

    std::vector<std::string> traces;

private:
    testing_support::TempFolder _app{"app"};
    testing_support::TempFolder _storage{"storage"};
};

/// The store edition on the headless host, in TestAppFolders, attached at
/// construction with the first turn run.
class GameOnHost {
public:
    explicit GameOnHost(bool withDevMarker = false, int width = 1280, int height = 720)
        : folders(withDevMarker), _host(width, height) {
        _game = std::make_unique<game::QVGameAndPlay>();
        _host.stage().addChild(*_game);
        _host.turn();
    }
    ~GameOnHost() {
        _game.reset();
        resetAppStatics(); // the input managers let go of the host's stage
    }
    GameOnHost(const GameOnHost&) = delete;
    GameOnHost& operator=(const GameOnHost&) = delete;

    platform::HeadlessHost& host() { return _host; }
    game::QVGame& game() { return *_game; }
    framework::ScreenManager& screens() { return *_game->screenManager(); }

    TestAppFolders folders;

private:
    platform::HeadlessHost _host;
    std::unique_ptr<game::QVGameAndPlay> _game;
};

} // namespace gametest
