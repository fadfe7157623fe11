/*
 * Drives an application from the moment it joins the stage until it is destroyed. Joining the
 * stage publishes the login methods and starts a step sequence, in which a hook hands over to the
 * next by asking the sequence to go on. The last step creates the screen manager and hooks it to
 * the stage's frame and resize events, which from then on carry control into the screens. Leaving
 * and regaining the foreground silences and revives the shared audio tracks. The screenshot
 * helpers resize the real stage for each picture and put its size back at the end.
 */
#include "framework/base/GameBase.h"

#include "framework/assets/AssetManager.h"
#include "framework/audio/Audio.h"
#include "framework/files/FileManager.h"
#include "framework/screens/ScreenManager.h"
#include "framework/sequence/ConditionalStep.h"
#include "framework/utils/FrameTime.h"
#include "platform/classic/Stage.h"
#include "platform/gpu/Stage.h"
#include "platform/sdl/SdlLayerCapture.h"
#include "platform/time/Time.h"

#include <stdexcept>

namespace framework {

namespace {

// A listener key is the owner plus one of these tags, so the destructor can remove exactly what
// `setupScreenManager` added under the same pair.
enum ListenerTag : std::uintptr_t { FRAME = 100, RESIZE };

/// A shot's file name keeps to one plain name inside the screenshot folder.
std::string safeFileName(std::string name) {
    for (char& c : name) {
        // Where plain char is signed, bytes from 0x80 up are negative and would pass the `< 0x20`
        // test; the cast keeps UTF-8 letters from turning into underscores.
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || c == '/' || c == '\\' || c == ':') {
            c = '_';
        }
    }
    // The empty test must come first, since `front()` on an empty string is undefined. A leading
    // dot gets a prefix, so ".." becomes "_..".
    if (name.empty() || name.front() == '.') {
        name.insert(name.begin(), '_');
    }
    return name;
}

} // namespace

// Sizes are width first, in landscape. The label becomes the start of the shot's file name, so a
// slash or colon in it would be saved as an underscore.
const std::array<GameBase::ScreenshotSize, 6> GameBase::SCREENSHOT_SIZES = {{
    {"3.5 in - iPhone 4S", 960, 640},
    {"5.5 in - iPhone 6S", 2208, 1242},
    {"5.8 in - iPhone X", 2436, 1125},
    {"6.5 in - iPhone Xr", 2688, 1242},
    {"12.9 in - iPad Pro", 2732, 2048},
    {"5.2 in - And 1080", 1920, 1080},
}};

GameBase::GameBase(double designedWidth, double designedHeight, double maxWidth, double maxHeight,
                   bool showBlackBars, bool showCorners, bool startsFullScreen)
    : ResizableStage(designedWidth, designedHeight, maxWidth, maxHeight, showBlackBars, showCorners,
                     startsFullScreen) {
    base = this;
    isDevEnvironment = FileManager::existsPath("app:/dev.txt");
}

GameBase::~GameBase() {
    // The published login functions and the two listeners hold a bare `this`, so they have to go
    // before the object does.
    apis::API::withdrawLoginMethods(this);
    resize.remove(platform::ListenerKey(this, RESIZE));
    if (platform::classic::Stage* stage = nativeStage()) {
        stage->events.enterFrame.remove(platform::ListenerKey(this, FRAME));
    }
    // A game object constructed later has taken over `base`; destroying the older one must not
    // clear it.
    if (base == this) {
        base = nullptr;
    }
}

void GameBase::onAddedToStage() {
    ResizableStage::onAddedToStage();
    // A holder prepared beforehand keeps its own methods.
    apis::API::publishLoginMethods(
        this, [this](apis::API::LoginCallback callback) { return tryLogin(std::move(callback)); },
        [this] { logoutFromAPI(); });
    defineSetupSequence();
    _setupSequence.nextStep();
}

void GameBase::defineSetupSequence() {
    _setupSequence.add<Step>([this] { init(); });
    _setupSequence.add<Step>([this] { setupAPI(); });
    // The base `setupAPI` may ask for this step before the first resize has arrived. The condition
    // holds it back then, and `onScreenSizeSet` asks again.
    _setupSequence.add<ConditionalStep>(
        [this] { setupGraphics(); }, std::vector<std::vector<ConditionalStep::Property>>{{[this] {
            return isScreenSizeSet;
        }}},
        ConditionalStep::MODE_AND);
    _setupSequence.add<Step>([this] {
        // Checked before any later hook runs, so a graphics hook that moves on too early fails
        // here with an exception rather than somewhere inside the controls or assets.
        requireGraphics();
        setupControls();
    });
    _setupSequence.add<Step>([this] { setupAssets(); });
    _setupSequence.add<Step>([this] { setupAudio(); });
    _setupSequence.add<Step>([this] { setupScreenManager(); });
}

void GameBase::init() {
    _setupSequence.nextStep();
}

void GameBase::setupAPI() {
    _setupSequence.nextStep();
}

bool GameBase::tryLogin(apis::API::LoginCallback callback) {
    // The service pointers are read at each call, so a login uses whatever objects the game has
    // set by then.
    return _loginFlow.tryLogin(std::move(callback), {_api, _achievements, _highscores},
                               _loginTimeoutTime);
}

void GameBase::logoutFromAPI() {
    _loginFlow.logoutFromAPI();
}

void GameBase::onScreenSizeSet() {
    ResizableStage::onScreenSizeSet();
    _setupSequence.nextStep();
}

void GameBase::setupGraphics() {
    _setupSequence.nextStep();
}

void GameBase::requireGraphics() const {
    if (!graphicsReady()) {
        throw std::logic_error("setupGraphics asked for the next step before the graphics were "
                               "ready: the GPU game base asks for it once the GPU root exists");
    }
}

void GameBase::setupControls() {
    _setupSequence.nextStep();
}

void GameBase::setupAssets() {
    _setupSequence.nextStep();
}

void GameBase::setupAudio() {
    _setupSequence.nextStep();
}

void GameBase::setupScreenManager() {
    _screenManager = std::make_unique<ScreenManager>();
    _screenManager->loadAssetList = [](const std::map<std::string, std::string>& list,
                                       AbstractAssetSource::ImageListCallback onLoad) {
        AssetManager::loadImageList(list, std::move(onLoad));
    };
    _screenManager->display.startClassic(*this);
    _screenManager->display.onAddToClassic.add(this, &GameBase::onAddToClassic);
    nativeStage()->events.enterFrame.add(platform::ListenerKey(this, FRAME),
                                         [this](platform::Event&) { onEnterFrame(); });
    // The first resize came before this step, so the fit is done once by hand; the listener
    // handles later ones.
    onResize();
    resize.add(platform::ListenerKey(this, RESIZE), [this] { onResize(); });
}

void GameBase::onEnterFrame() {
    if (_screenManager) {
        _screenManager->update();
    }
}

void GameBase::onResize() {
    // The static sizes are written before `ScreenManager::onResize`, so screens that read them
    // while resizing see the new values.
    ScreenManager::screenWidth = viewport.width;
    ScreenManager::screenHeight = viewport.height;
    if (_screenManager) {
        _screenManager->display.positionClassic(stageCentre.x, stageCentre.y, scale, scale);
        _screenManager->onResize();
    }
}

void GameBase::onAddToClassic(platform::classic::DisplayObject* /*object*/) {
    relayerBlackBars();
}

void GameBase::onDeactivate() {
    ResizableStage::onDeactivate();
    FrameTime::reset();
    // The event may come before the audio step made the tracks.
    for (AudioTrack* track : {Audio::sfx(), Audio::speech()}) {
        // Effects and speech are stopped for good, whereas music and ambience below are paused so
        // that `onReactivate` can resume them.
        if (track != nullptr) {
            track->stopLongAudio();
        }
    }
    for (AudioTrack* track : {Audio::music(), Audio::ambient()}) {
        if (track != nullptr) {
            track->pauseLongAudio();
        }
    }
    Audio::setMasterVolume(0);
}

void GameBase::onReactivate() {
    ResizableStage::onReactivate();
    FrameTime::reset();
    // A track multiplies in the master volume at the moment of a call, so it is raised before the
    // long sounds resume.
    Audio::setMasterVolume(1);
    for (AudioTrack* track : {Audio::music(), Audio::ambient()}) {
        if (track != nullptr) {
            track->resumeLongAudio();
        }
    }
}

platform::image::RgbaImage GameBase::captureScreenShot() {
    const platform::classic::Stage& stage = *nativeStage();
    // A temporary GPU stage carrying just the classic stage's colour and size serves as the
    // backdrop, so this base version draws no GPU content. Needs the object to be on a stage.
    platform::gpu::Stage background(stage.stageWidth(), stage.stageHeight());
    background.colour = stage.color;
    return platform::sdl::SdlLayerCapture::capture(stage.stageWidth(), stage.stageHeight(),
                                                   background, stage);
}

void GameBase::doSizedScreenshotSequence(std::span<const ScreenshotSize> sizes) {
    platform::classic::Stage* stage = nativeStage();
    if (stage == nullptr) {
        return;
    }
    // The stage gets its own size back even when a shot cannot be saved.
    struct Restore {
        platform::classic::Stage& stage;
        int width, height;
        ~Restore() { stage.dispatchResize(width, height); }
    } restore{*stage, stage->stageWidth(), stage->stageHeight()};
    for (const ScreenshotSize& size : sizes) {
        sizedScreenshot(size);
    }
}

void GameBase::sizedScreenshot(const ScreenshotSize& size) {
    // Resizing comes first because the capture takes its dimensions from the stage: for the first
    // entry, 960 by 640.
    nativeStage()->dispatchResize(size.width, size.height);
    const platform::image::RgbaImage shot = captureScreenShot();
    const std::string name =
        std::string(size.label) + " " + std::to_string(platform::Time::millis());
    FileManager::savePNGFolder(FileManager::File("app:/Screens"), safeFileName(name), shot);
}

void GameBase::addStaticCursor(const platform::image::RgbaImage& bitmap, const std::string& name,
                               std::optional<platform::Point> hotspot) {
    // Without a stage the call does nothing, and the cursor is not kept for later.
    if (platform::classic::Stage* stage = nativeStage()) {
        stage->registerCursor(name, bitmap, hotspot.value_or(platform::Point{0, 0}));
    }
}

} // namespace framework
