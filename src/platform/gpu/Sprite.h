#pragma once

#include "platform/gpu/DisplayObject.h"

#include <cstddef>
#include <vector>

namespace platform::gpu {

/// A container drawing its children in index order, the first lowest.
class Sprite : public DisplayObject {
public:
    Sprite() = default;
    ~Sprite() override;

    /// Adds on top; an object in another container moves here.
    void addChild(DisplayObject& child);
    /// Inserts at `index` (clamped to the child count).
    void addChildAt(DisplayObject& child, std::size_t index);
    /// Does nothing when `child` is not a child of this sprite.
    void removeChild(DisplayObject& child);
    void removeChildren();
    void setChildIndex(DisplayObject& child, std::size_t index);

    std::size_t numChildren() const { return _children.size(); }
    DisplayObject& childAt(std::size_t index) const { return *_children.at(index); }
    /// The child's index, or -1 when it is not a child.
    int childIndex(const DisplayObject& child) const;
    /// Whether `object` is this sprite or lies anywhere below it.
    bool contains(const DisplayObject& object) const;

protected:
    void emitDraws(DrawSink& sink, const Matrix& toTarget, double alpha) const override;

private:
    std::vector<DisplayObject*> _children;
};

} // namespace platform::gpu
