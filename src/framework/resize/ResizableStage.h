#pragma once

#include "platform/classic/Bitmap.h"
#include "platform/classic/DisplayObjectContainer.h"
#include "platform/classic/TextField.h"
#include "platform/geom/Point.h"
#include "platform/geom/Rectangle.h"
#include "platform/signals/Signal.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace platform::classic {
class Stage;
}

namespace framework {

/// The app's root sprite: fits the designed area to the stage with one
/// uniform scale and publishes the screen geometry as app-wide statics.
///
/// Attach it with `stage.addChild(app)` after construction: the handling of
/// the stage then reaches the most derived overrides.
class ResizableStage : public platform::classic::Sprite {
public:
    /// Sizes that are not positive and finite throw std::invalid_argument.
    ResizableStage(double minWidth, double minHeight, double maxWidth, double maxHeight,
                   bool showBlackBars = false, bool showCorners = false,
                   bool startsFullScreen = true);
    ~ResizableStage() override;

    static inline ResizableStage* resizableStage = nullptr;
    /// When set, its size replaces the stage size in every fitting; one that is
    /// not positive and finite makes the fitting throw std::invalid_argument.
    static inline std::optional<platform::Rectangle> overrideStageArea;
    /// The stage in pixels, centred on the origin.
    static inline platform::Rectangle stageArea;
    /// Where both display layers put their origin, in stage pixels.
    static inline platform::Point stageCentre;
    /// The visible design area, centred on the origin, in design units.
    static inline platform::Rectangle viewport;
    /// The viewport in pixels.
    static inline platform::Rectangle viewportScaled;
    static inline platform::Rectangle minArea;
    static inline platform::Rectangle maxArea;
    /// Pixels per design unit.
    static inline double scale = 1;
    static inline double amountWider = 0;
    static inline double amountTaller = 0;
    static inline platform::Signal<> resize;
    static inline platform::Signal<> deactivate;
    static inline platform::Signal<> reactivate;

    /// Back to the initial geometry with no listeners (for tests).
    static void resetStatics();

    bool isScreenSizeSet = false;

    virtual bool showBlackBars() const { return _showBlackBars; }
    virtual void setShowBlackBars(bool show);
    virtual void setFullscreen(bool fullscreen);
    virtual bool fullscreen() const;
    /// The stage size in inches.
    virtual double physWidth() const;
    virtual double physHeight() const;

    virtual void updateScales(double stageWidth, double stageHeight);
    /// Raises the bars to the top of their parent.
    virtual void relayerBlackBars();

    /// Whether the last fitting left parts of the stage outside the viewport.
    bool needBlackBars() const { return _needBlackBars; }

    /// A developer's overlay: a text field as wide as the stage and 60 pixels
    /// less high, in 40-pixel white sans-serif with a black glow, added to
    /// this sprite and started with the line "Started Debug Text". Needs the
    /// object on a stage.
    virtual void initDebugText();
    /// Appends a line to the overlay, shows the last line and brings the
    /// field to the top at (-400, -300); nothing before `initDebugText`.
    virtual void addDebugLine(const std::string& line);
    /// The overlay's field, or null before `initDebugText`.
    const platform::classic::TextField* debugText() const { return _debugText.get(); }

protected:
    virtual void onAddedToStage();
    virtual void onReactivate();
    virtual void onDeactivate();
    virtual void onStageResize();
    /// Called once, at the end of the first resize.
    virtual void onScreenSizeSet() {}
    /// Called at a resize that follows a full-screen change made by `setFullscreen`.
    virtual void onChangeFullscreen() {}

    platform::classic::Stage* nativeStage() const { return _stage; }

    bool _justChangedFullscreen = false;
    double _hackScale = 1;
    bool _isOnIOS = false;

private:
    void positionBlackBars();
    void detachFromStage();

    double _minWidth, _minHeight, _maxWidth, _maxHeight;
    double _minRatio, _maxRatio, _maxWidthRatio, _maxHeightRatio;
    bool _showBlackBars;
    bool _needBlackBars = false;
    bool _showCorners;
    bool _startFullScreen;

    platform::classic::Sprite _blackBars;
    std::array<platform::classic::Bitmap, 4> _bars; // top, bottom, left, right
    platform::classic::Stage* _stage = nullptr;
    std::unique_ptr<platform::classic::TextField> _debugText;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace framework
