/*
 * Fits a design area of flexible size to the stage and publishes the result as statics shared by
 * the whole app. When the app is added to a stage, onAddedToStage stores that stage, runs
 * updateScales and then positionBlackBars, and after that starts listening for resizes;
 * onStageResize repeats the two in the same order and dispatches the resize signal. The fitting
 * has to come first, because the bars are laid out from its scale and viewport. The destructor
 * removes the stage listeners, which capture this object.
 */
#include "framework/resize/ResizableStage.h"

#include "platform/classic/Stage.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace framework {

using platform::Rectangle;
using platform::classic::Stage;
using platform::classic::StageDisplayState;

namespace {

// A width of 800 and a height of 600 give x -400, y -300, so (0, 0) is the middle of the area.
Rectangle centred(double width, double height) {
    return {-width / 2, -height / 2, width, height};
}

double numberOrZero(double value) {
    return std::isnan(value) ? 0 : value;
}

/// A size to fit by: positive and finite, or refused, since any other would
/// publish an infinite, undefined or negative scale to the whole app.
double checkedSize(double size, const char* what) {
    if (!(std::isfinite(size) && size > 0)) {
        throw std::invalid_argument(std::string(what) + " must be positive and finite, not " +
                                    std::to_string(size));
    }
    return size;
}

// Paired with the object's address, a tag tells this object's listeners apart; adding and removing
// must use the same tag.
enum ListenerTag : std::uintptr_t { ADDED, RESIZE, ACTIVATE, DEACTIVATE };

} // namespace

// The ratios can be divided without a check because the four sizes have passed checkedSize by
// then. With a minimum of 800x600 and a maximum of 1000x800, _minRatio is 1.33, _maxRatio 1.25,
// _maxWidthRatio 1.67 and _maxHeightRatio 1. The last two are the widest and narrowest stages that
// can be filled without bars.
ResizableStage::ResizableStage(double minWidth, double minHeight, double maxWidth, double maxHeight,
                               bool showBlackBars, bool showCorners, bool startsFullScreen)
    : _minWidth(checkedSize(minWidth, "minWidth")), _minHeight(checkedSize(minHeight, "minHeight")),
      _maxWidth(checkedSize(maxWidth, "maxWidth")), _maxHeight(checkedSize(maxHeight, "maxHeight")),
      _minRatio(_minWidth / _minHeight), _maxRatio(_maxWidth / _maxHeight),
      _maxWidthRatio(_maxWidth / _minHeight), _maxHeightRatio(_minWidth / _maxHeight),
      _showBlackBars(showBlackBars), _showCorners(showCorners), _startFullScreen(startsFullScreen) {
    minArea = centred(minWidth, minHeight);
    maxArea = centred(maxWidth, maxHeight);
    scale = 1;
    const auto black = platform::classic::Bitmap::solidColour(0x000000);
    for (auto& bar : _bars) {
        bar.setPicture(black);
        _blackBars.addChild(bar);
    }
    addedToStage.add(platform::ListenerKey(this, ADDED), [this] { onAddedToStage(); });
}

ResizableStage::~ResizableStage() {
    detachFromStage();
    // Another instance may have taken over the static since, and its pointer must survive.
    if (resizableStage == this) {
        resizableStage = nullptr;
    }
}

// minArea and maxArea are filled only by the constructor, so an app built before this call leaves
// them empty afterwards.
void ResizableStage::resetStatics() {
    resizableStage = nullptr;
    overrideStageArea.reset();
    stageArea = viewport = viewportScaled = minArea = maxArea = Rectangle{};
    stageCentre = {};
    // Not 0, since positionBlackBars divides by it.
    scale = 1;
    amountWider = amountTaller = 0;
    resize.removeAll();
    deactivate.removeAll();
    reactivate.removeAll();
}

void ResizableStage::setShowBlackBars(bool show) {
    _showBlackBars = show;
    _blackBars.visible = show;
    if (show) {
        addChild(_blackBars);
    } else if (_blackBars.parent() != nullptr) {
        _blackBars.parent()->removeChild(&_blackBars);
    }
}

bool ResizableStage::fullscreen() const {
    return _stage != nullptr && _stage->displayState == StageDisplayState::FullScreenInteractive;
}

void ResizableStage::setFullscreen(bool fullscreen) {
    if (_stage == nullptr) {
        return;
    }
    const auto state =
        fullscreen ? StageDisplayState::FullScreenInteractive : StageDisplayState::Normal;
    if (state != _stage->displayState) {
        // Raised before the state changes, so that a resize arriving during the assignment already
        // finds it; onStageResize lowers it again.
        _justChangedFullscreen = true;
        _stage->displayState = state;
    }
}

double ResizableStage::physWidth() const {
    return _stage != nullptr ? _stage->stageWidth() / _stage->dpi : 0;
}

double ResizableStage::physHeight() const {
    return _stage != nullptr ? _stage->stageHeight() / _stage->dpi : 0;
}

void ResizableStage::onAddedToStage() {
    // Handles one attachment only: adding the app again later does not register the stage
    // listeners twice.
    addedToStage.remove(platform::ListenerKey(this, ADDED));
    _stage = stage();
    _stage->scaleMode = platform::classic::StageScaleMode::NoScale;
    _stage->align = platform::classic::StageAlign::TopLeft;
    if (_startFullScreen) {
        _stage->displayState = StageDisplayState::FullScreenInteractive;
    }
    resizableStage = this;
    // The size is read after the scale mode and full-screen state are set, so the first fitting
    // measures the stage under them. It dispatches no resize signal and leaves isScreenSizeSet
    // false.
    updateScales(_stage->stageWidth(), _stage->stageHeight());
    _blackBars.visible = _showBlackBars;
    if (_showBlackBars) {
        addChild(_blackBars);
    }
    positionBlackBars();
    auto& events = _stage->events;
    events.resize.add(platform::ListenerKey(this, RESIZE),
                      [this](platform::Event&) { onStageResize(); });
    events.activate.add(platform::ListenerKey(this, ACTIVATE),
                        [this](platform::Event&) { onReactivate(); });
    events.deactivate.add(platform::ListenerKey(this, DEACTIVATE),
                          [this](platform::Event&) { onDeactivate(); });
}

void ResizableStage::detachFromStage() {
    if (_stage == nullptr) {
        return;
    }
    _stage->events.resize.remove(platform::ListenerKey(this, RESIZE));
    _stage->events.activate.remove(platform::ListenerKey(this, ACTIVATE));
    _stage->events.deactivate.remove(platform::ListenerKey(this, DEACTIVATE));
    _stage = nullptr;
}

void ResizableStage::onReactivate() {
    reactivate.dispatch();
}

void ResizableStage::onDeactivate() {
    deactivate.dispatch();
}

void ResizableStage::onStageResize() {
    const bool wasSet = isScreenSizeSet;
    isScreenSizeSet = true;
    if (_justChangedFullscreen) {
        // Runs before the new fitting, so an override still sees the previous geometry, and a
        // change it makes to _hackScale counts at once.
        onChangeFullscreen();
    }
    _justChangedFullscreen = false;
    updateScales(_stage->stageWidth(), _stage->stageHeight());
    positionBlackBars();
    // A listener may delete the app.
    const std::weak_ptr<bool> alive = _alive;
    // After this call no member may be touched until the weak pointer shows that the object still
    // exists; wasSet is a local for that reason.
    resize.dispatch();
    if (!wasSet && !alive.expired()) {
        onScreenSizeSet();
    }
}

void ResizableStage::updateScales(double stageWidth, double stageHeight) {
    // Both override sizes are checked before any static is written, so a throw leaves the last
    // geometry whole.
    const double w = overrideStageArea ? checkedSize(overrideStageArea->width, "The override width")
                                       : stageWidth;
    const double h = overrideStageArea
                         ? checkedSize(overrideStageArea->height, "The override height")
                         : stageHeight;
    // A stage without area (a minimised window on some systems), or without a
    // finite one, keeps the last fitting: a scale of 0 would make every later
    // conversion divide by 0.
    if (!(w > 0 && h > 0 && std::isfinite(w) && std::isfinite(h))) {
        return;
    }
    stageArea = centred(w, h);
    // On iOS, a stage more than twice as wide as high gets a 3% smaller scale and a raised centre:
    // at 2000x900 the centre's y is 436.5 instead of 450.
    const double f = _isOnIOS && w / h > 2 ? 0.97 : 1;
    stageCentre = {w / 2, h / 2 * f};
    const double k = f * _hackScale;
    const double r = w / h;

    double vw = 0, vh = 0;
    _needBlackBars = false;
    // The ratio at which one design size fits exactly: the maximum size when corners are shown,
    // else the minimum size. Wider and taller stages branch off from it.
    const double wideRatio = _showCorners ? _maxRatio : _minRatio;
    if (r > wideRatio) {
        // Even the maximum width at minimum height is too narrow here. With the constructor's
        // example sizes, a 1920x1080 stage (1.78) gets scale 1.8 and a 1000x600 viewport, which
        // covers 1800 pixels and leaves 60 on each side.
        if (r > _maxWidthRatio) {
            scale = k * h / _minHeight;
            vw = _maxWidth;
            vh = _minHeight;
            _needBlackBars = true;
        } else if (_showCorners) {
            scale = k * w / _maxWidth;
            vw = _maxWidth;
            vh = h / scale;
        } else {
            scale = k * h / _minHeight;
            vw = w / scale;
            vh = _minHeight;
        }
    } else if (r < wideRatio) {
        // The mirror case: a 600x900 stage gets scale 0.75 and an 800x800 viewport, 600 pixels
        // high, with 150 left above and below.
        if (r < _maxHeightRatio) {
            scale = k * w / _minWidth;
            vw = _minWidth;
            vh = _maxHeight;
            _needBlackBars = true;
        } else if (_showCorners) {
            scale = k * h / _maxHeight;
            vw = w / scale;
            vh = _maxHeight;
        } else {
            scale = k * w / _minWidth;
            vw = _minWidth;
            vh = h / scale;
        }
    } else {
        vw = _showCorners ? _maxWidth : _minWidth;
        vh = _showCorners ? _maxHeight : _minHeight;
        scale = k * w / vw;
    }
    viewport = centred(vw, vh);
    viewportScaled = centred(vw * scale, vh * scale);
    // Design units gained over the minimum size, both sides together: a 1000 wide viewport over a
    // minimum of 800 gives 200.
    amountWider = numberOrZero(vw - _minWidth);
    amountTaller = numberOrZero(vh - _minHeight);
}

void ResizableStage::positionBlackBars() {
    if (_showBlackBars && _needBlackBars && _blackBars.parent() == nullptr) {
        addChild(_blackBars);
    } else if (!_needBlackBars && _blackBars.parent() != nullptr) {
        _blackBars.parent()->removeChild(&_blackBars);
    }
    // The bars live in this sprite's units, which the display layers make design
    // units; the stage is measured in pixels, so its size is converted first.
    const double stageW = stageArea.width / scale;
    const double stageH = stageArea.height / scale;
    // The names follow the order of the array. Sizes are set before positions, because the top and
    // left bars are placed by their own height and width.
    auto& [top, bottom, left, right] = _bars;
    for (auto* bar : {&top, &bottom}) {
        bar->setWidth(stageW);
        bar->setHeight(stageH / 2);
        bar->x = -stageW / 2;
    }
    for (auto* bar : {&left, &right}) {
        bar->setWidth(stageW / 2);
        bar->setHeight(stageH);
        bar->y = -stageH / 2;
    }
    // Each bar touches the viewport's edge from outside and extends away from it, so none covers
    // the visible area.
    top.y = viewport.top() - top.height();
    bottom.y = viewport.bottom();
    left.x = viewport.left() - left.width();
    right.x = viewport.right();
}

void ResizableStage::relayerBlackBars() {
    if (_blackBars.parent() != nullptr) {
        _blackBars.parent()->addChild(_blackBars);
    }
}

void ResizableStage::initDebugText() {
    _debugText = std::make_unique<platform::classic::TextField>();
    _debugText->width = stageArea.width;
    _debugText->height = stageArea.height - 60;
    _debugText->defaultTextFormat = {"_sans", 40, 0xffffff};
    _debugText->glow = platform::image::GlowFilter{0x000000, 1, 8, 8, 5, 1};
    addChild(*_debugText);
    addDebugLine("Started Debug Text");
}

void ResizableStage::addDebugLine(const std::string& line) {
    if (!_debugText) {
        return;
    }
    _debugText->appendText(line + "\n");
    // Set after the append, which can raise the maximum scroll position.
    _debugText->setScrollV(_debugText->maxScrollV());
    if (platform::classic::DisplayObjectContainer* parent = _debugText->parent()) {
        parent->addChild(*_debugText);
    }
    _debugText->x = -400;
    _debugText->y = -300;
}

} // namespace framework
