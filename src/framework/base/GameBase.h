#pragma once

#include "framework/apis/LoginFlow.h"
#include "framework/resize/ResizableStage.h"
#include "framework/sequence/Sequence.h"
#include "platform/geom/Point.h"
#include "platform/image/RgbaImage.h"

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace framework {

class ScreenManager;

/// The application skeleton over the resizable root sprite. A game extends
/// it (through GpuGameBase) and fills in the start-up hooks, which run as a
/// sequence of seven steps:
///
/// 1. `init` and 2. `setupAPI`, as soon as the app object is on the stage;
/// 3. `setupGraphics`, once the stage has sent its first resize;
/// 4. `setupControls`, 5. `setupAssets`, 6. `setupAudio`;
/// 7. `setupScreenManager`: the screen manager, both display layers and the
///    frame loop.
///
/// Each hook of steps 1 and 3 to 6 ends, at once or later, with
/// `_setupSequence.nextStep()`, or the start-up stops there; the base hooks
/// do nothing else. Step 2 need not: the first resize moves on to step 3.
///
/// Construct the object, then attach it to the host's stage
/// (`stage.addChild(app)`), so that the hooks reach the game's overrides.
/// Overriding hooks call the base first.
class GameBase : public ResizableStage {
public:
    GameBase(double designedWidth, double designedHeight, double maxWidth, double maxHeight,
             bool showBlackBars = false, bool showCorners = false, bool startsFullScreen = true);
    ~GameBase() override;

    /// The app object; null when there is none.
    static inline GameBase* base = nullptr;

    /// Whether the developer marker "app:/dev.txt" exists.
    bool isDevEnvironment = false;

    /// Null until step 7.
    ScreenManager* screenManager() const { return _screenManager.get(); }
    const Sequence& setupSequence() const { return _setupSequence; }

    virtual void quitGame() {}

    /// The device sizes of `doSizedScreenshotSequence`.
    struct ScreenshotSize {
        const char* label;
        int width;
        int height;
    };
    static const std::array<ScreenshotSize, 6> SCREENSHOT_SIZES;

    /// Developer tools: one screenshot per size as a PNG file in "Screens"
    /// under the application folder, named by the label and the time, the
    /// stage restored afterwards (also when a file cannot be written, which
    /// throws platform::files::FileError); and a picture of the stage now.
    virtual void
    doSizedScreenshotSequence(std::span<const ScreenshotSize> sizes = SCREENSHOT_SIZES);
    virtual platform::image::RgbaImage captureScreenShot();
    /// Registers a pointer cursor under `name`, with its hotspot ((0, 0) by default).
    virtual void addStaticCursor(const platform::image::RgbaImage& bitmap, const std::string& name,
                                 std::optional<platform::Point> hotspot = std::nullopt);

protected:
    void onAddedToStage() override;
    virtual void defineSetupSequence();
    virtual void setupAPI();
    virtual void init();
    /// Asks for step 3, which has waited for this first resize.
    void onScreenSizeSet() override;
    virtual void setupGraphics();
    /// Whether the graphics step is done, so that the steps after it may run.
    virtual bool graphicsReady() const { return true; }
    virtual void setupControls();
    virtual void setupAssets();
    virtual void setupAudio();
    virtual void setupScreenManager();
    /// Registers the achievements before each achievements load of the sign-in; empty here.
    virtual void createAchievements() {}
    /// Signs in with the game's service objects; published as `API::loginMethod`.
    /// False, never answering, while a request is pending (see apis::LoginFlow).
    virtual bool tryLogin(apis::API::LoginCallback callback);
    /// Falls back to the offline services; published as `API::logoutMethod`.
    virtual void logoutFromAPI();

    /// Fits the screens and the classic layer to the stage.
    virtual void onResize();
    /// Keeps the black bars over everything added to the classic layer.
    virtual void onAddToClassic(platform::classic::DisplayObject* object);

    /// In the background: clocks reset, long sounds stopped or paused, silence.
    void onDeactivate() override;
    /// Back: clocks reset, sound and the paused long sounds back.
    void onReactivate() override;

    std::unique_ptr<ScreenManager> _screenManager;
    Sequence _setupSequence;
    /// The online-service objects, made by the game's `setupAPI`; any may be null.
    std::shared_ptr<apis::AbstractAPI> _api;
    std::shared_ptr<apis::AbstractAchievements> _achievements;
    std::shared_ptr<apis::AbstractHighscores> _highscores;
    /// Milliseconds each stage of a sign-in may take.
    int _loginTimeoutTime = 10000;

private:
    /// Refuses, with std::logic_error, steps asked for before the graphics are ready.
    void requireGraphics() const;
    void onEnterFrame();
    apis::LoginFlow _loginFlow{[this] {
        createAchievements();
    }};
    void sizedScreenshot(const ScreenshotSize& size);
};

} // namespace framework
