#pragma once

#include "framework/base/GpuGameBase.h"
#include "platform/signals/Signal.h"
#include "platform/time/TimeoutGroup.h"

namespace platform {
struct KeyEvent;
}

namespace game {

/// The game's application object: a designed area of 1280 x 720 that grows to
/// 1280 x 960 on taller screens, the start-up hooks that set up serialisation,
/// input, saving, assets and audio, and the one gameplay screen, pushed 100 ms
/// after the last start-up step.
///
/// The back key and Escape never leave the app by themselves: their key-down
/// dispatches `onBack`, for the gameplay screen to decide.
class QVGame : public framework::GpuGameBase {
public:
    /// Milliseconds between the last start-up step and the first screen.
    static constexpr int FIRST_SCREEN_DELAY_MS = 100;
    /// Ahead of key listeners at the default priority.
    static constexpr int KEY_PRIORITY = 500;

    /// The back key or Escape was pressed.
    static inline platform::Signal<> onBack;

    QVGame();
    ~QVGame() override;

protected:
    void init() override;
    void setupControls() override;
    void setupAssets() override;
    void setupAudio() override;
    void setupScreenManager() override;

    /// Pushes the gameplay screen, with no transition.
    virtual void firstScreen();

private:
    static bool isBackKey(unsigned keyCode);
    void onKeyDown(platform::KeyEvent& event);
    void onKeyUp(platform::KeyEvent& event);

    platform::TimeoutGroup _timeouts;
};

} // namespace game
