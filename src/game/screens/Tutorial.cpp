/*
 * Shows the tutorial on its own player, with one click area at a time. The constructor fades it in
 * and adds the current step's area, advance() changes frame and area together, and fadeOut() takes
 * it off the screen. Clicks and drawing depend on the owner calling update() and render().
 */
#include "game/screens/Tutorial.h"

#include "framework/kine/control/KineClick.h"
#include "framework/kine/player/KinePlayer.h"
#include "platform/gpu/Sprite.h"
#include "platform/tween/Tweener.h"

#include <array>

namespace game {

using platform::tween::Ease;
using platform::tween::Tweener;

namespace {

constexpr double FADE_SECONDS = 0.2;

struct StepArea {
    const char* path;
    double y;
};
/// Step k's area spans x -640 to 640 from y down to y + 1280.
constexpr std::array<StepArea, 3> STEP_AREAS = {
    {{"tutNext1Btn", -90}, {"tutNext2Btn", -640}, {"tutPlayBtn", -640}}};

} // namespace

Tutorial::Tutorial(platform::gpu::Sprite& parent, platform::classic::Stage& stage, OnClick onClick)
    : _player(
          std::make_unique<framework::kine::KinePlayer>("tutorial/tutorial.amf", "tutorial", "i")),
      _onClick(std::move(onClick)) {
    _player->resetTimelineOnSwitch = false;
    _player->gotoAndStop(1, "", true);
    auto& graphic = _player->graphic();
    graphic.filter = std::make_shared<platform::gpu::Filter>();
    graphic.alpha = 0;
    parent.addChild(graphic);
    Tweener::to(this, {graphic.alpha, 1, FADE_SECONDS, Ease::Linear, FADE_SECONDS});
    _click = std::make_unique<framework::kine::KineClick>(*_player, stage);
    // Off and over share frame 1, so hovering changes nothing; pressing shows frame 2.
    _click->defaultOffFrame = 1;
    _click->defaultOverFrame = 1;
    _click->defaultDownFrame = 2;
    addStepArea();
}

Tutorial::~Tutorial() {
    Tweener::killTweensOf(this);
    _click->destroy();
    _player->destroy();
}

void Tutorial::addStepArea() {
    // Steps count from 1 and the array from 0, so step 1 takes tutNext1Btn.
    const StepArea& area = STEP_AREAS[static_cast<std::size_t>(_step - 1)];
    _click->addArea(area.path, _onClick, -640, area.y, 1280, 1280);
}

bool Tutorial::advance(std::int32_t from) {
    // A call for a step already left changes nothing: after advance(1) has moved to step 2,
    // another advance(1) returns false.
    if (_step != from || _step >= LAST_STEP) {
        return false;
    }
    _click->removeAllAreas();
    ++_step;
    _player->gotoAndStop(_step);
    addStepArea();
    return true;
}

void Tutorial::fadeOut(std::function<void()> gone) {
    // The area goes before the fade starts, so a click during it can't reach _onClick.
    _click->removeAllAreas();
    Tweener::to(this, {_player->graphic().alpha, 0, FADE_SECONDS}, std::move(gone));
}

void Tutorial::update() {
    _click->update();
}

void Tutorial::render() {
    _player->render();
}

} // namespace game
