/*
 * Ties one animation player and its click areas to the screen's life: load declares the atlas,
 * enterStart builds the player and hangs its graphic on the screen's sprite, update drives both,
 * and exitFinish tears them down. The click areas need the classic stage, so a screen without a
 * manager or stage runs with the player alone.
 */
#include "framework/screens/screens/KineScreen.h"

#include "framework/kine/control/KineClick.h"
#include "framework/kine/control/KinePlayerController.h"
#include "framework/kine/player/KinePlayer.h"
#include "framework/screens/ScreenManager.h"
#include "platform/classic/Stage.h"

namespace framework {

using kine::KineClick;
using kine::KinePlayer;

// _name is declared before _subName, so it is already set when an empty sub-name copies it.
// _prefixes ends up with at least one entry, which front() in enterStart relies on.
KineScreen::KineScreen(std::string name, std::vector<std::string> prefixes, std::string subName)
    : _name(std::move(name)), _subName(subName.empty() ? _name : std::move(subName)),
      _prefixes(prefixes.empty() ? std::vector<std::string>{"i"} : std::move(prefixes)) {}

KineScreen::~KineScreen() = default;

void KineScreen::load() {
    addAtlasToAdd(_name, _name + "/" + _subName, _prefixes);
    addAtlasToLoad(_name);
    GpuScreen::load();
}

void KineScreen::enterStart(AbstractScreen* oldScreen) {
    GpuScreen::enterStart(oldScreen);
    _kinePlayer =
        std::make_unique<KinePlayer>(_name + "/" + _subName + ".amf", _name, _prefixes.front());
    graphic.addChild(_kinePlayer->graphic());
    platform::classic::Stage* stage =
        screenManager != nullptr ? screenManager->display.classicStage : nullptr;
    if (stage != nullptr) {
        _kineClick = std::make_unique<KineClick>(*_kinePlayer, *stage);
    }
}

void KineScreen::exitFinish(AbstractScreen* newScreen) {
    GpuScreen::exitFinish(newScreen);
    // The click areas were built on the player, so they go before it.
    if (_kineClick) {
        _kineClick->destroy();
        _kineClick.reset();
    }
    if (_kinePlayer) {
        _kinePlayer->destroy();
        _kinePlayer.reset();
    }
}

void KineScreen::update() {
    if (!isRunning) {
        return;
    }
    // Reset before the click areas update, so a cursor chosen in an earlier update does not
    // linger.
    KineClick::mouseCursor = "auto";
    updateKineClicks();
    renderKinePlayers();
    platform::classic::Stage* stage =
        screenManager != nullptr ? screenManager->display.classicStage : nullptr;
    if (stage != nullptr && stage->cursor != KineClick::mouseCursor) {
        stage->cursor = KineClick::mouseCursor;
    }
    kine::KinePlayerController::timeStep();
}

void KineScreen::updateKineClicks() {
    if (_kineClick) {
        _kineClick->update();
    }
}

void KineScreen::renderKinePlayers() {
    if (_kinePlayer) {
        _kinePlayer->render();
    }
}

} // namespace framework
