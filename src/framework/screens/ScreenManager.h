#pragma once

#include "framework/assets/sources/AbstractAssetSource.h"
#include "framework/screens/ScreenDisplay.h"
#include "platform/signals/Signal.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace framework {

class AbstractScreen;
class AbstractTransition;

/// A stack of screens with one shown screen. Pushing, replacing and popping
/// swap the shown screen: the old one is retired (taken off the display,
/// exited, unloaded), the new one is put on the display, loaded and entered,
/// either plainly, keeping the old one shown until the new one is ready
/// (overlap), or under an animated transition.
///
/// A screen is loaded before entering and unloaded after leaving only when
/// its `shouldLoad` is set and its `runInBackground` is not.
///
/// One swap runs at a time. A swap asked for while another is under way
/// changes the stack at once and is shown on the turn after the running one
/// has finished, in the order asked.
///
/// A screen's hook or a listener may destroy the manager: a swap under way
/// ends there and no further hook of it runs; `clear` still ends its screen.
class ScreenManager {
public:
    using ScreenPtr = std::shared_ptr<AbstractScreen>;
    using TransitionPtr = std::shared_ptr<AbstractTransition>;
    using AssetListLoader = std::function<void(const std::map<std::string, std::string>& list,
                                               AbstractAssetSource::ImageListCallback onLoad)>;

    static constexpr unsigned NONE = 0;
    static constexpr unsigned PUSH = 1;
    static constexpr unsigned POP = 2;
    static constexpr unsigned REPLACE = 3;

    /// The viewport in design units; the game base sets them at every resize.
    static inline double screenWidth = 0;
    static inline double screenHeight = 0;

    ScreenManager();
    ~ScreenManager();
    ScreenManager(const ScreenManager&) = delete;
    ScreenManager& operator=(const ScreenManager&) = delete;

    platform::Signal<> onSwapStart;
    platform::Signal<> onSwapFinish;
    ScreenDisplay display;
    /// The image-list loader that screens call in `load`.
    AssetListLoader loadAssetList;

    /// The screen shown, or being brought in.
    AbstractScreen* currentScreen() const { return _currentScreen.get(); }
    /// The screen being retired; only during a swap.
    AbstractScreen* previousScreen() const { return _previousScreen.get(); }
    /// The screen just under the top one, or null.
    AbstractScreen* screenBelow() const;
    std::size_t numScreens() const { return _stack.size(); }
    /// PUSH, REPLACE or POP during a swap; NONE otherwise.
    unsigned currentOperation() const { return _operation; }

    void pushScreen(ScreenPtr screen, TransitionPtr transition = nullptr, bool showScreen = true,
                    bool overlap = false);
    /// The screen takes the top place; on an empty stack it is pushed.
    void replaceScreen(ScreenPtr screen, TransitionPtr transition = nullptr, bool showScreen = true,
                       bool overlap = false);
    /// Takes the top screen off and shows the one below, or none when it was the last.
    void popScreen(TransitionPtr transition = nullptr, bool showScreen = true,
                   bool overlap = false);
    /// Takes the screen under the top one out of the stack, unloading it when
    /// it runs in the background; needs two screens.
    void removeScreenBelow();

    /// Once per frame: the frame clock, the audio fades, then the previous and
    /// the current screen.
    void update();
    void onResize();
    /// Ends the current screen, empties the stack and clears both layers.
    void clear();

    /// The class-wide sizes back to 0 (for tests).
    static void resetStatics();

private:
    friend class AbstractTransition;
    using Continuation = std::function<void()>;

    struct SwapRequest {
        unsigned operation;
        ScreenPtr screen;
        TransitionPtr transition;
        bool overlap;
    };

    void requestSwap(SwapRequest request);
    void startSwap(SwapRequest request);
    void swapTo(ScreenPtr screen, bool inTransition = false, bool overlap = false,
                bool inFront = true, Continuation continuation = nullptr);
    void onScreenLoaded();
    void finishTransition();
    void retire(AbstractScreen& screen, AbstractScreen* other);
    /// Ends the current transition's reach into this manager, and that of the
    /// screen it was to bring in when it has not.
    void letGoOfTransition();
    /// The hook of the previous screen, then of the current one.
    void callShownScreens(void (AbstractScreen::*hook)());
    static bool loadsOnSwap(const AbstractScreen& screen);
    /// Whether the manager behind a flag taken earlier still exists.
    static bool stillAlive(const std::weak_ptr<bool>& alive);

    std::vector<ScreenPtr> _stack;
    /// The screen of a swap whose `onSwapStart` is being dispatched.
    ScreenPtr _startingScreen;
    ScreenPtr _currentScreen;
    ScreenPtr _previousScreen;
    TransitionPtr _currentTransition;
    Continuation _continuation;
    bool _inTransition = false;
    bool _overlap = false;
    bool _inFront = true;
    unsigned _operation = NONE;
    bool _swapping = false;
    /// The load the swap waits for (0: none), told apart from earlier ones.
    std::uint64_t _awaitedLoad = 0;
    std::uint64_t _loadSerial = 0;
    std::deque<SwapRequest> _waitingSwaps;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace framework
