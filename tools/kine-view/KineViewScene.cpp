/*
 * Builds a small animation in code and runs it on two stages: the classic one supplies events,
 * mouse and size, the GPU one shows the player's graphic. The constructor connects player, click
 * areas and listeners; after that the enter-frame event drives everything, and clicks come back
 * through the areas to stop or play the lamp. Image numbers, timeline names and button positions
 * are shared between the builder functions and the constructor, so they must change together.
 */
#include "KineViewScene.h"

#include "framework/control/ControlManager.h"
#include "framework/control/MouseControlManager.h"
#include "framework/kine/control/KinePlayerController.h"
#include "framework/kine/data/KineClipBuilder.h"
#include "platform/classic/Stage.h"
#include "platform/gpu/Stage.h"
#include "platform/time/Time.h"

using framework::kine::KineClip;
using framework::kine::KineClipBuilder;
using framework::kine::KinePlayer;
using framework::kine::KineSymbol;

namespace {

// The click areas use this size, so it has to match the 200 by 100 button images for the whole
// button to respond.
constexpr double BUTTON_W = 200, BUTTON_H = 100;
// Offsets from the animation's origin, which is kept at the middle of the stage: the buttons span
// -250 to -50 and 50 to 250, evenly to both sides.
constexpr platform::Point STOP_AT{-250, 80}, PLAY_AT{50, 80};

std::shared_ptr<platform::gpu::Image> block(std::uint32_t rgb, int width, int height) {
    platform::image::RgbaImage pixels(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            pixels.setPixel(x, y, rgb << 8 | 0xff);
        }
    }
    auto texture = std::make_shared<platform::gpu::Texture>(std::move(pixels));
    return std::make_shared<platform::gpu::Image>(
        std::make_shared<const platform::gpu::SubTexture>(std::move(texture)));
}

/// Images 0 to 3: the lamp's colours; 4 and 5: a button at rest and pressed.
std::shared_ptr<const KinePlayer::ImageList> images() {
    return std::make_shared<const KinePlayer::ImageList>(KinePlayer::ImageList{
        block(0xe53935, 200, 200), block(0xfdd835, 200, 200), block(0x43a047, 200, 200),
        block(0x1e88e5, 200, 200), block(0x9e9e9e, 200, 100), block(0x424242, 200, 100)});
}

platform::Matrix at(platform::Point p) {
    return {1, 0, 0, 1, p.x, p.y};
}

framework::kine::KineClipPtr clip() {
    auto lamp = std::make_shared<KineSymbol>(4);
    for (int f = 1; f <= 4; ++f) {
        // Frames count from 1 and images from 0, so frame 4 shows image 3.
        lamp->image(f, "", f - 1);
    }
    auto button = std::make_shared<KineSymbol>(2);
    button->image(1, "", 4).image(2, "", 5);
    KineSymbol root(1);
    root.timeline(1, KineViewScene::LAMP, lamp, at({-100, -220}))
        .timeline(1, KineViewScene::STOP_BUTTON, button, at(STOP_AT))
        .timeline(1, KineViewScene::PLAY_BUTTON, button, at(PLAY_AT));
    return std::make_shared<KineClip>(KineClipBuilder::build(root));
}

} // namespace

KineViewScene::KineViewScene(platform::classic::Stage& stage, platform::gpu::Stage& gpuStage)
    : _stage(stage), _gpuStage(gpuStage), _player(std::make_unique<KinePlayer>(clip())) {
    _player->setImageList(images());
    _player->setFramerate(4, LAMP);
    _player->play(LAMP);
    _gpuStage.addChild(_player->graphic());

    framework::ControlManager::init(&stage, true, true, false);
    framework::MouseControlManager::mouseEnabled = true;
    _click = std::make_unique<framework::kine::KineClick>(*_player, stage);
    // These are frames of the button symbol, which has just two: hovering keeps the resting
    // picture, pressing shows the dark one.
    _click->defaultOverFrame = 1;
    _click->defaultDownFrame = 2;
    // The local name hides the method, so the call inside needs "this->".
    const auto onClick = [this](const std::string& path) {
        this->onClick(path);
    };
    _click->addArea(STOP_BUTTON, onClick, STOP_AT.x, STOP_AT.y, BUTTON_W, BUTTON_H);
    _click->addArea(PLAY_BUTTON, onClick, PLAY_AT.x, PLAY_AT.y, BUTTON_W, BUTTON_H);

    stage.events.enterFrame.add(platform::ListenerKey(this),
                                [this](platform::Event&) { onFrame(); });
    stage.events.resize.add(platform::ListenerKey(this), [this](platform::Event&) { onResize(); });
    // Sets viewport and position at once, without waiting for a first resize event.
    onResize();
}

// The listeners capture this object, so they must be gone before it is. The click handler goes
// before the control manager is reset, the reverse of the order in which they were set up.
KineViewScene::~KineViewScene() {
    _stage.events.enterFrame.remove(platform::ListenerKey(this));
    _stage.events.resize.remove(platform::ListenerKey(this));
    _click.reset();
    framework::ControlManager::reset();
}

platform::Point KineViewScene::toStage(platform::Point local) const {
    return _player->graphic().localToGlobal(local);
}

void KineViewScene::onClick(const std::string& path) {
    // Recorded before the path is looked at, so a click on "play" counts even when the lamp is
    // already running.
    _clicks.push_back(path);
    if (path == STOP_BUTTON) {
        _player->stop(LAMP);
    } else {
        _player->play(LAMP);
    }
}

void KineViewScene::onFrame() {
    // The cursor is static and would keep its last value, so it starts from "auto" on each frame;
    // the update may change it before it is copied to the stage.
    framework::kine::KineClick::mouseCursor = "auto";
    _click->update();
    _stage.cursor = framework::kine::KineClick::mouseCursor;
    // Drawn after the click update, so a button frame changed there can show at once; the clock
    // then steps for the next frame.
    _player->render();
    framework::kine::KinePlayerController::timeStep(
        static_cast<std::uint32_t>(platform::Time::millis()));
}

void KineViewScene::onResize() {
    const double w = _stage.stageWidth(), h = _stage.stageHeight();
    _gpuStage.viewport = {0, 0, w, h};
    _gpuStage.stageWidth = w;
    _gpuStage.stageHeight = h;
    // On a 1280 by 720 stage the origin lands at (640, 360).
    _player->graphic().x = w / 2;
    _player->graphic().y = h / 2;
}
