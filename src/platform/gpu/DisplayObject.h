#pragma once

#include "platform/geom/Matrix.h"
#include "platform/gpu/Draw.h"
#include "platform/gpu/Filter.h"

#include <memory>

namespace platform::gpu {

class Sprite;

/// A node of the GPU display tree.
///
/// The transform is scale, then rotation (radians, clockwise on screen with y
/// downwards), then translation by (x, y), in the parent's space. Parents hold
/// their children without owning them; an object leaves its parent when it is
/// destroyed, and a destroyed sprite lets go of its children.
class DisplayObject {
public:
    DisplayObject() = default;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    virtual ~DisplayObject();

    double x = 0, y = 0;
    double scaleX = 1, scaleY = 1;
    double rotation = 0;
    double alpha = 1;
    bool visible = true;
    /// Whether pointer input may target the object; drawing ignores it.
    bool touchable = true;
    std::shared_ptr<Filter> filter;

    Sprite* parent() const { return _parent; }
    void removeFromParent();

    /// The object's own transform, into its parent's space.
    Matrix transformationMatrix() const;
    /// From the object's space to the space of the top of its tree (the stage).
    Matrix transformationMatrixToTop() const;
    Point localToGlobal(Point local) const;
    Point globalToLocal(Point global) const;

    /// Hands the object's draws to `sink` when it is visible: `toTarget` maps
    /// the parent's space to target pixels, `parentAlpha` is the parent's opacity.
    void drawInto(DrawSink& sink, const Matrix& toTarget, double parentAlpha) const;

protected:
    /// The object's own draws; `toTarget` maps the object's space to target pixels.
    virtual void emitDraws(DrawSink& sink, const Matrix& toTarget, double alpha) const = 0;

private:
    friend class Sprite;
    Sprite* _parent = nullptr;
};

} // namespace platform::gpu
