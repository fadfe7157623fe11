#include "framework/screens/ScreenManager.h"

#include "framework/audio/Audio.h"
#include "framework/screens/screens/AbstractScreen.h"
#include "framework/screens/transitions/AbstractTransition.h"
#include "framework/utils/FrameTime.h"
#include "platform/time/Time.h"

#include <algorithm>

namespace framework {

ScreenManager::ScreenManager() = default;

ScreenManager::~ScreenManager() {
    *_alive = false;
    letGoOfTransition();
    // The screens of a swap under way outlive the manager when one of their
    // hooks destroys it.
    for (AbstractScreen* screen :
         {_startingScreen.get(), _currentScreen.get(), _previousScreen.get()}) {
        if (screen != nullptr && screen->screenManager == this) {
            screen->screenManager = nullptr;
        }
    }
}

void ScreenManager::letGoOfTransition() {
    if (!_currentTransition) {
        return;
    }
    _currentTransition->_screenManager = nullptr;
    // A screen the transition had yet to swap in never joined this manager.
    const ScreenPtr& incoming = _currentTransition->_toScreen;
    if (incoming && incoming != _currentScreen && incoming->screenManager == this) {
        incoming->screenManager = nullptr;
    }
}

void ScreenManager::resetStatics() {
    screenWidth = 0;
    screenHeight = 0;
}

AbstractScreen* ScreenManager::screenBelow() const {
    return _stack.size() >= 2 ? _stack[_stack.size() - 2].get() : nullptr;
}

void ScreenManager::pushScreen(ScreenPtr screen, TransitionPtr transition, bool showScreen,
                               bool overlap) {
    if (!screen) {
        return;
    }
    _stack.push_back(screen);
    if (showScreen) {
        requestSwap({PUSH, std::move(screen), std::move(transition), overlap});
    }
}

void ScreenManager::replaceScreen(ScreenPtr screen, TransitionPtr transition, bool showScreen,
                                  bool overlap) {
    if (!screen) {
        return;
    }
    if (_stack.empty()) {
        _stack.push_back(screen);
    } else {
        _stack.back() = screen;
    }
    if (showScreen) {
        requestSwap({REPLACE, std::move(screen), std::move(transition), overlap});
    }
}

void ScreenManager::popScreen(TransitionPtr transition, bool showScreen, bool overlap) {
    if (_stack.empty()) {
        return;
    }
    _stack.pop_back();
    if (showScreen) {
        requestSwap(
            {POP, _stack.empty() ? nullptr : _stack.back(), std::move(transition), overlap});
    }
}

void ScreenManager::removeScreenBelow() {
    if (_stack.size() < 2) {
        return;
    }
    const ScreenPtr screen = _stack[_stack.size() - 2];
    // A screen that does not run in the background was unloaded when it was
    // covered; one that does unloads while it is still on the stack.
    if (screen->runInBackground) {
        const std::shared_ptr<bool> alive = _alive;
        screen->unload();
        if (!*alive) {
            return;
        }
    }
    if (const auto found = std::find(_stack.rbegin(), _stack.rend(), screen);
        found != _stack.rend()) {
        _stack.erase(std::next(found).base());
    }
}

void ScreenManager::requestSwap(SwapRequest request) {
    if (_swapping) {
        _waitingSwaps.push_back(std::move(request));
        return;
    }
    startSwap(std::move(request));
}

void ScreenManager::startSwap(SwapRequest request) {
    _swapping = true;
    _operation = request.operation;
    if (request.screen) {
        request.screen->screenManager = this;
    }
    const std::shared_ptr<bool> alive = _alive;
    _startingScreen = request.screen;
    onSwapStart.dispatch();
    if (!*alive) {
        return;
    }
    _startingScreen = nullptr;
    if (request.transition) {
        // Held here too, so the hooks that `play` calls may clear the manager.
        const TransitionPtr transition = _currentTransition = std::move(request.transition);
        transition->_screenManager = this;
        transition->play(_currentScreen, std::move(request.screen));
        return;
    }
    swapTo(std::move(request.screen), false, request.overlap, true, [this] { finishTransition(); });
}

bool ScreenManager::stillAlive(const std::weak_ptr<bool>& alive) {
    const std::shared_ptr<bool> flag = alive.lock();
    return flag && *flag;
}

bool ScreenManager::loadsOnSwap(const AbstractScreen& screen) {
    return screen.shouldLoad && !screen.runInBackground;
}

void ScreenManager::retire(AbstractScreen& screen, AbstractScreen* other) {
    const std::shared_ptr<bool> alive = _alive;
    screen.removeFromDisplay();
    if (*alive) {
        screen.exitFinish(other);
    }
    if (*alive && loadsOnSwap(screen)) {
        screen.unload();
    }
    screen.screenManager = nullptr;
}

void ScreenManager::swapTo(ScreenPtr screen, bool inTransition, bool overlap, bool inFront,
                           Continuation continuation) {
    _previousScreen = std::move(_currentScreen);
    _currentScreen = std::move(screen);
    _continuation = std::move(continuation);
    _inTransition = inTransition;
    _overlap = overlap;
    _inFront = inFront;
    _awaitedLoad = 0;

    // Both stay alive through the hooks below, whatever the hooks do to the
    // stack. A hook that destroys the manager ends the swap: no hook follows.
    const ScreenPtr previous = _previousScreen;
    const ScreenPtr current = _currentScreen;
    const std::shared_ptr<bool> alive = _alive;
    if (previous) {
        if (!inTransition) {
            previous->exitStart(current.get());
            previous->isRunning = false;
        }
        if (*alive && !overlap) {
            retire(*previous, current.get());
        }
        if (!*alive) {
            return;
        }
    }
    if (!current) {
        onScreenLoaded();
        return;
    }
    current->addToDisplay(inFront);
    if (!*alive) {
        return;
    }
    if (!loadsOnSwap(*current)) {
        onScreenLoaded();
        return;
    }
    const std::uint64_t load = _awaitedLoad = ++_loadSerial;
    current->onLoadCallback = [this, alive = std::weak_ptr<bool>(_alive), load] {
        // Only the first answer to the load awaited counts: a repeated one, or
        // one from a screen that `clear` took off, answers into nothing. So
        // does one after the manager's end, even while this swap still holds
        // the flag (a load that answers at once).
        if (stillAlive(alive) && load == _awaitedLoad) {
            _awaitedLoad = 0;
            onScreenLoaded();
        }
    };
    current->load();
}

void ScreenManager::onScreenLoaded() {
    const ScreenPtr previous = _previousScreen;
    const ScreenPtr current = _currentScreen;
    const std::shared_ptr<bool> alive = _alive;
    if (current) {
        current->enterStart(previous.get());
        if (!*alive) {
            return;
        }
    }
    if (!_inTransition) {
        // Overlap: the old screen stayed shown until now.
        if (previous && previous->screenManager != nullptr) {
            retire(*previous, current.get());
            if (!*alive) {
                return;
            }
        }
        if (current) {
            current->enterFinish(previous.get());
            current->isRunning = true;
            if (!*alive) {
                return;
            }
        }
    }
    if (_continuation) {
        const Continuation continuation = std::move(_continuation);
        _continuation = nullptr;
        continuation();
    }
}

void ScreenManager::finishTransition() {
    letGoOfTransition();
    const std::shared_ptr<bool> alive = _alive;
    onSwapFinish.dispatch();
    if (!*alive) {
        return;
    }
    _previousScreen = nullptr;
    _operation = NONE;
    _swapping = false;
    if (_waitingSwaps.empty()) {
        return;
    }
    // The next swap starts from a fresh turn, not inside the hooks that ended this one.
    platform::Time::post([this, alive = std::weak_ptr<bool>(_alive)] {
        if (!stillAlive(alive) || _swapping || _waitingSwaps.empty()) {
            return;
        }
        SwapRequest next = std::move(_waitingSwaps.front());
        _waitingSwaps.pop_front();
        startSwap(std::move(next));
    });
}

void ScreenManager::update() {
    FrameTime::update();
    Audio::update(FrameTime::timeDiffNum());
    callShownScreens(&AbstractScreen::update);
}

void ScreenManager::onResize() {
    callShownScreens(&AbstractScreen::onResize);
}

void ScreenManager::callShownScreens(void (AbstractScreen::*hook)()) {
    // Held here, so a screen may pop itself from its own hook.
    const ScreenPtr previous = _previousScreen;
    const ScreenPtr current = _currentScreen;
    const std::shared_ptr<bool> alive = _alive;
    if (previous) {
        (*previous.*hook)();
    }
    if (current && *alive) {
        (*current.*hook)();
    }
}

void ScreenManager::clear() {
    const std::shared_ptr<bool> alive = _alive;
    if (const ScreenPtr current = _currentScreen) {
        current->exitStart(nullptr);
        current->isRunning = false;
        current->exitFinish(nullptr);
        if (current->shouldLoad) {
            current->unload();
        }
        current->removeFromDisplay();
        current->screenManager = nullptr;
    }
    if (!*alive) {
        return;
    }
    _currentScreen = nullptr;
    _previousScreen = nullptr;
    _stack.clear();
    _waitingSwaps.clear();
    letGoOfTransition();
    _currentTransition = nullptr;
    _continuation = nullptr;
    _operation = NONE;
    _swapping = false;
    _awaitedLoad = 0;
    display.clearClassic();
    display.clearGpu();
}

} // namespace framework
