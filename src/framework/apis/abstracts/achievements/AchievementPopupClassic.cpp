/*
 * Plays queued achievement names one at a time as banners on a single clip. display appends a name
 * and starts showNext only when nothing is on screen; the end of the tween calls onBannerDone,
 * which drops the finished name and either shows the next or hides the clip. The name being shown
 * stays at the front of the queue until its banner is done.
 */
#include "framework/apis/abstracts/achievements/AchievementPopupClassic.h"

#include "framework/resize/ResizableStage.h"
#include "platform/trace/Trace.h"
#include "platform/tween/Tweener.h"

#include <stdexcept>

namespace framework::apis {

using platform::tween::Ease;
using platform::tween::Tweener;
using platform::tween::TweenProperty;

AchievementPopupClassic::AchievementPopupClassic(
    std::shared_ptr<platform::classic::MovieClip> graphic_, int position_, double offX_,
    double offY_)
    : graphic(std::move(graphic_)), position(position_), offX(offX_), offY(offY_) {
    if (!graphic) {
        throw std::invalid_argument("AchievementPopupClassic needs a clip");
    }
    graphic->alpha = 0;
    graphic->visible = false;
    graphic->gotoAndStop(1);
    graphic->cacheAsBitmap = true;
}

AchievementPopupClassic::~AchievementPopupClassic() {
    // The tween's callbacks capture this, so they must be gone before the members they use.
    Tweener::killTweensOf(this);
}

void AchievementPopupClassic::display(const std::string& name) {
    _achievementQueue.push_back(name);
    if (!_isDisplaying) {
        showNext();
    }
}

void AchievementPopupClassic::showNext() {
    // A name without a frame of its own would show another achievement's banner.
    while (!_achievementQueue.empty() && !graphic->gotoAndStop(_achievementQueue.front())) {
        platform::Trace::line("AchievementPopupClassic: no frame labelled '" +
                              _achievementQueue.front() + "'");
        // Dropping the unmatched name lets the loop move on; otherwise it would test the same
        // front name forever.
        _achievementQueue.pop_front();
    }
    if (_achievementQueue.empty()) {
        hide();
        return;
    }
    // The place is worked out anew for each banner, so a viewport that changed since the last one
    // is taken into account.
    positionPopup();
    _isDisplaying = true;
    graphic->alpha = 0;
    // One picture fades, so the banner's overlapping parts never show through.
    graphic->blendMode = platform::classic::BlendMode::Layer;
    graphic->visible = true;
    const TweenProperty alpha([this] { return graphic->alpha; },
                              [this](double value) { graphic->alpha = value; });
    // One banner lasts 1 + 4 + 1 = 6 seconds: fade in, hold, fade out.
    Tweener::serial(this,
                    {{alpha, 1, FADE_SECONDS, Ease::QuadInOut, 0},
                     {alpha, 0, FADE_SECONDS, Ease::QuadInOut, HOLD_SECONDS}},
                    [this] { onBannerDone(); });
}

void AchievementPopupClassic::onBannerDone() {
    _achievementQueue.pop_front();
    if (_achievementQueue.empty()) {
        hide();
    } else {
        showNext();
    }
}

void AchievementPopupClassic::hide() {
    graphic->visible = false;
    _isDisplaying = false;
}

void AchievementPopupClassic::positionPopup() {
    // This check also keeps the column and row below inside their three-entry arrays.
    if (position < TOP_LEFT || position > BOTTOM_RIGHT) {
        return;
    }
    const platform::Rectangle& view = ResizableStage::viewport;
    // Position 6 gives column 5 % 3 = 2 and row 5 / 3 = 1, so x is right - offX and y is offY.
    const int column = (position - 1) % 3; // left, centre, right
    const int row = (position - 1) / 3;    // top, middle, bottom
    const double xs[] = {view.left() + offX, offX, view.right() - offX};
    const double ys[] = {view.top() + offY, offY, view.bottom() - offY};
    graphic->x = xs[column];
    graphic->y = ys[row];
}

} // namespace framework::apis
