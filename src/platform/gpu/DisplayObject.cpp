/*
 * Builds the transforms of display tree nodes and passes draws on with matrix and opacity
 * accumulated from the parent.
 */
#include "platform/gpu/DisplayObject.h"

#include "platform/gpu/Sprite.h"

#include <cmath>

namespace platform::gpu {

DisplayObject::~DisplayObject() {
    removeFromParent();
}

void DisplayObject::removeFromParent() {
    if (_parent) {
        _parent->removeChild(*this);
    }
}

Matrix DisplayObject::transformationMatrix() const {
    // With scaleX = 2 and a quarter turn, (1, 0) lands on (0, 2), apart from rounding.
    const double cos = std::cos(rotation), sin = std::sin(rotation);
    return {cos * scaleX, sin * scaleX, -sin * scaleY, cos * scaleY, x, y};
}

Matrix DisplayObject::transformationMatrixToTop() const {
    Matrix m = transformationMatrix();
    // Goes from the inside out, as concat applies its argument last; the top object's own
    // transform is included.
    for (const DisplayObject* p = _parent; p; p = p->_parent) {
        m.concat(p->transformationMatrix());
    }
    return m;
}

Point DisplayObject::localToGlobal(Point local) const {
    return transformationMatrixToTop().transformPoint(local);
}

Point DisplayObject::globalToLocal(Point global) const {
    Matrix m = transformationMatrixToTop();
    // With a scale of 0 the inverse is the identity, so the point comes back unchanged.
    m.invert();
    return m.transformPoint(global);
}

void DisplayObject::drawInto(DrawSink& sink, const Matrix& toTarget, double parentAlpha) const {
    const double ownAlpha = parentAlpha * alpha;
    if (!visible || ownAlpha <= 0) {
        return;
    }
    Matrix m = transformationMatrix();
    m.concat(toTarget);
    emitDraws(sink, m, ownAlpha);
}

} // namespace platform::gpu
