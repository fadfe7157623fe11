/*
 * Carries the two screens through a swap: play stores them and stops the old one, swap passes the
 * new one to the manager with a callback into continueTransition, and onTransitionComplete closes
 * the exchange. The manager pointer is tested before each use, since the hooks called here can
 * clear it.
 */
#include "framework/screens/transitions/AbstractTransition.h"

#include "framework/screens/ScreenManager.h"
#include "framework/screens/screens/AbstractScreen.h"

namespace framework {

void AbstractTransition::play(ScreenPtr from, ScreenPtr to) {
    _fromScreen = std::move(from);
    _toScreen = std::move(to);
    if (_fromScreen) {
        // exitStart is called before the flag drops, so the old screen still counts as running
        // when it begins.
        _fromScreen->exitStart(_toScreen.get());
        _fromScreen->isRunning = false;
    }
}

void AbstractTransition::updateFrom() {
    // A swap that has ended, or whose manager is gone, calls no screen.
    if (_fromScreen && _screenManager != nullptr) {
        _fromScreen->transitionUpdate();
    }
}

void AbstractTransition::updateTo() {
    if (_toScreen && _screenManager != nullptr) {
        _toScreen->transitionUpdate();
    }
}

void AbstractTransition::swap() {
    swapTo(_toScreen, true, _overlap, _inFront);
}

void AbstractTransition::swapTo(ScreenPtr screen, bool inTransition, bool overlap, bool inFront) {
    if (_screenManager != nullptr) {
        _screenManager->swapTo(std::move(screen), inTransition, overlap, inFront,
                               [this] { continueTransition(); });
    }
}

void AbstractTransition::onTransitionComplete() {
    // The screens' hooks may clear the manager, which lets go of this transition.
    const auto self = weak_from_this().lock();
    // Only an overlapping old screen that still has a manager is retired here.
    if (_overlap && _fromScreen && _fromScreen->screenManager != nullptr &&
        _screenManager != nullptr) {
        _screenManager->retire(*_fromScreen, _toScreen.get());
    }
    // Tested again because retiring may run hooks that clear the manager.
    if (_toScreen && _screenManager != nullptr) {
        _toScreen->enterFinish(_fromScreen.get());
        _toScreen->isRunning = true;
    }
    finishTransition();
}

void AbstractTransition::finishTransition() {
    if (_screenManager != nullptr) {
        _screenManager->finishTransition();
    }
}

} // namespace framework
