/*
 * Starts the game on top of the shared base class: it registers the classes that saves use,
 * attaches key listeners, and supplies the asset folders, audio tracks and first screen. Most
 * setup steps put the game's own settings in place and then call the base version; the screen
 * manager step calls the base first. While running, the back keys are taken from the stage and
 * passed on through the onBack signal, whose address the gameplay screen receives.
 */
#include "game/QVGame.h"

#include "framework/assets/AssetManager.h"
#include "framework/assets/sources/FileAssetSource.h"
#include "framework/audio/Audio.h"
#include "framework/control/ControlManager.h"
#include "framework/control/MouseControlManager.h"
#include "framework/kine/data/KineFormatter.h"
#include "framework/save/SaveManager.h"
#include "framework/save/SharedObjectSaveMethod.h"
#include "framework/screens/ScreenManager.h"
#include "framework/texture/TextureManager.h"
#include "framework/utils/ArrayUtils.h"
#include "framework/utils/CryptInt.h"
#include "game/QVConfig.h"
#include "game/audio/QVMusic.h"
#include "game/audio/QVSfx.h"
#include "game/game/PuzzleClasses.h"
#include "game/screens/GameplayScreen.h"
#include "platform/classic/Stage.h"
#include "platform/events/KeyCode.h"
#include "platform/trace/Trace.h"

#include <memory>
#include <string>

namespace game {

using framework::Audio;

QVGame::QVGame() : GpuGameBase(1280, 720, 1280, 960, false, false, false) {}

QVGame::~QVGame() {
    // The stage may be absent here. If it exists, both listeners must go, or a later key event
    // would call into a destroyed object.
    if (platform::classic::Stage* stage = nativeStage()) {
        stage->events.keyDown.remove(this, &QVGame::onKeyDown);
        stage->events.keyUp.remove(this, &QVGame::onKeyUp);
    }
}

void QVGame::init() {
    // Every alias is known before the gameplay screen reads the save.
    framework::kine::KineFormatter::registerClasses();
    framework::AssetManager::registerClasses();
    framework::CryptInt::registerClass();
    framework::ArrayUtils::init();
    PuzzleClasses::registerClasses();

    framework::ControlManager::init(nativeStage(), true, true, false);
    framework::SaveManager::saveMethod = std::make_shared<framework::SharedObjectSaveMethod>();

    platform::classic::Stage& stage = *nativeStage();
    // Both listeners use the same priority, and the destructor removes the same pair; keep the two
    // places in step.
    stage.events.keyDown.add(this, &QVGame::onKeyDown, KEY_PRIORITY);
    stage.events.keyUp.add(this, &QVGame::onKeyUp, KEY_PRIORITY);
    GpuGameBase::init();
}

void QVGame::setupControls() {
    // The desktop host already delivers the primary touch as pointer events.
    framework::MouseControlManager::mouseEnabled = true;
    GpuGameBase::setupControls();
}

void QVGame::setupAssets() {
    auto source = std::make_shared<framework::FileAssetSource>("assets/");
    for (const char* type : {"amf", "png", "puz", "xml"}) {
        // Each type gets a folder of its own name below the root, so "png" is looked up in "png/".
        source->addAssetTypeSource(type, std::string(type) + "/");
    }
    // Hands over the local pointer, so source must not be used after this line.
    framework::AssetManager::setAssetSource(std::move(source));
    framework::TextureManager::scale = 1;
    GpuGameBase::setupAssets();
}

void QVGame::setupAudio() {
    using Track = Audio::TrackName;
    using framework::AudioTrack;
    Audio::setTrack(Track::Music, std::make_unique<AudioTrack>(std::make_shared<QVMusic>()));
    Audio::setTrack(Track::Sfx, std::make_unique<AudioTrack>(std::make_shared<QVSfx>()));
    // These three get a track without a sound object of the game's own, unlike music and effects.
    for (const Track track : {Track::Speech, Track::Ambient, Track::Video}) {
        Audio::setTrack(track, std::make_unique<AudioTrack>());
    }
    GpuGameBase::setupAudio();
}

void QVGame::setupScreenManager() {
    GpuGameBase::setupScreenManager();
    // dev.txt beside the asset folder, in the application folder.
    QVConfig::DEV = framework::AssetManager::hasAsset("../dev.txt");
    // The first screen is pushed from a timer callback, not within this setup call.
    _timeouts.set(FIRST_SCREEN_DELAY_MS, [this] { firstScreen(); });
}

void QVGame::firstScreen() {
    // The screen gets a pointer to this object's signal, the same one that onKeyDown dispatches,
    // so a back key can reach it.
    _screenManager->pushScreen(std::make_shared<GameplayScreen>(&onBack));
}

bool QVGame::isBackKey(unsigned keyCode) {
    return keyCode == platform::KeyCode::BACK || keyCode == platform::KeyCode::ESCAPE;
}

void QVGame::onKeyDown(platform::KeyEvent& event) {
    platform::Trace::line("KeyDown " + std::to_string(event.keyCode));
    if (isBackKey(event.keyCode)) {
        event.preventDefault();
        // Keeps the key from listeners that would run after this one; the game hears of it only
        // through onBack.
        event.stopImmediatePropagation();
        onBack.dispatch();
    }
}

// The release of a back key is consumed like the press but dispatches nothing, so letting go does
// not go back a second time.
void QVGame::onKeyUp(platform::KeyEvent& event) {
    platform::Trace::line("KeyUp " + std::to_string(event.keyCode));
    if (isBackKey(event.keyCode)) {
        event.preventDefault();
        event.stopImmediatePropagation();
    }
}

} // namespace game
