#pragma once

#include "platform/classic/MovieClip.h"

#include <deque>
#include <memory>
#include <string>

namespace framework::apis {

/// An unlock banner on the classic layer, for achievements services that show
/// none of their own. The clip has one frame per achievement, labelled with
/// its name. Names queue up; each banner fades in, holds and fades out, and
/// the next follows. The owner adds `graphic` to the display list.
class AchievementPopupClassic {
public:
    static constexpr int TOP_LEFT = 1;
    static constexpr int TOP_CENTER = 2;
    static constexpr int TOP_RIGHT = 3;
    static constexpr int MIDDLE_LEFT = 4;
    static constexpr int MIDDLE_CENTER = 5;
    static constexpr int MIDDLE_RIGHT = 6;
    static constexpr int BOTTOM_LEFT = 7;
    static constexpr int BOTTOM_CENTER = 8;
    static constexpr int BOTTOM_RIGHT = 9;

    /// Seconds of the fade in, the hold and the fade out.
    static constexpr double FADE_SECONDS = 1;
    static constexpr double HOLD_SECONDS = 4;

    /// `graphic` must be a clip; it is made transparent, invisible, stopped at
    /// frame 1 and cached as one picture.
    AchievementPopupClassic(std::shared_ptr<platform::classic::MovieClip> graphic, int position,
                            double offX = 0, double offY = 0);
    virtual ~AchievementPopupClassic();
    AchievementPopupClassic(const AchievementPopupClassic&) = delete;
    AchievementPopupClassic& operator=(const AchievementPopupClassic&) = delete;

    std::shared_ptr<platform::classic::MovieClip> graphic;
    /// One of the nine anchors; any other value leaves the clip where it is.
    int position;
    /// From the anchor in design units: added at left, top and centre anchors,
    /// subtracted at right and bottom ones.
    double offX;
    double offY;

    /// Queues a banner; shows it at once when none is on screen.
    void display(const std::string& name);
    bool isDisplaying() const { return _isDisplaying; }

protected:
    virtual void showNext();
    /// Places the clip by its anchor on the current viewport.
    virtual void positionPopup();

    bool _isDisplaying = false;
    /// The banners still to show; the first is the one on screen.
    std::deque<std::string> _achievementQueue;

private:
    void onBannerDone();
    void hide();
};

} // namespace framework::apis
