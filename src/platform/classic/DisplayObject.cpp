/*
 * Works out where a node of the display list lies, passes its draws on and relays stage notices.
 * Placement is computed afresh on each call by multiplying transforms up the parent chain.
 * `drawInto` takes the parent's matrix and opacity from above and either emits straight into the
 * sink or goes through a `CachedPicture` kept between calls. Stage notices pass through
 * `notifyStage`, which drops repeats, to the virtual `announceStage`.
 */
#include "platform/classic/DisplayObject.h"

#include "platform/classic/CachedPicture.h"
#include "platform/classic/DisplayObjectContainer.h"
#include "platform/classic/Stage.h"

#include <numbers>

namespace platform::classic {

DisplayObject::DisplayObject() = default;

// Runs after the derived parts are gone, so a notice caused by this removal reaches
// `DisplayObject::announceStage`, whatever class the object had.
DisplayObject::~DisplayObject() {
    if (_parent != nullptr) {
        _parent->removeChild(this);
    }
}

Stage* DisplayObject::stage() const {
    auto* node = const_cast<DisplayObject*>(this);
    while (node->_parent != nullptr) {
        node = node->_parent;
    }
    return node->asStage();
}

Matrix DisplayObject::transform() const {
    const double radians = rotation * std::numbers::pi / 180;
    const double cos = std::cos(radians), sin = std::sin(radians);
    // Scale applies before rotation: at 90 degrees with scaleX 3, the local point (1, 0) lands at
    // (x, y + 3).
    return {cos * scaleX, sin * scaleX, -sin * scaleY, cos * scaleY, x, y};
}

Matrix DisplayObject::concatenatedMatrix() const {
    Matrix m = transform();
    for (const DisplayObject* p = _parent; p != nullptr; p = p->_parent) {
        m.concat(p->transform());
    }
    return m;
}

Point DisplayObject::localToGlobal(Point local) const {
    return concatenatedMatrix().transformPoint(local);
}

Point DisplayObject::globalToLocal(Point global) const {
    Matrix m = concatenatedMatrix();
    m.invert();
    return m.transformPoint(global);
}

Rectangle DisplayObject::getBounds(const DisplayObject& space) const {
    Matrix toSpace = concatenatedMatrix();
    // Goes by way of the root: up from this object, then down again through the inverse of the
    // matrix of `space`.
    Matrix fromSpace = space.concatenatedMatrix();
    fromSpace.invert();
    toSpace.concat(fromSpace);
    return boundsUnder(toSpace);
}

void DisplayObject::drawInto(gpu::DrawSink& sink, const Matrix& toTarget,
                             double parentAlpha) const {
    const double ownAlpha = parentAlpha * alpha;
    if (!visible || ownAlpha <= 0) {
        return;
    }
    Matrix m = transform();
    m.concat(toTarget);
    if (blendMode != BlendMode::Layer && !cacheAsBitmap) {
        emitDraws(sink, m, ownAlpha);
        return;
    }
    if (!_picture) {
        _picture = std::make_unique<CachedPicture>();
    }
    // Nothing outside the stage is seen, so the picture need not hold it.
    Rectangle clip;
    if (const Stage* on = stage()) {
        clip = {0, 0, static_cast<double>(on->stageWidth()),
                static_cast<double>(on->stageHeight())};
    }
    _picture->draw([this](gpu::DrawSink& into, const Matrix& toPicture,
                          double alpha) { emitDraws(into, toPicture, alpha); },
                   sink, m, ownAlpha, clip);
}

void DisplayObject::notifyStage(bool added) {
    if (_onStage != added) {
        // Set before the listeners run, so a change they make to the list meets the new state.
        _onStage = added;
        announceStage(added);
    }
}

void DisplayObject::announceStage(bool added) {
    if (added) {
        addedToStage.dispatch();
    } else {
        removedFromStage.dispatch();
    }
}

} // namespace platform::classic
