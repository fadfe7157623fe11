#pragma once

#include "platform/classic/DisplayObject.h"
#include "platform/classic/Graphics.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace platform::classic {

/// A display object with children, drawn in order (the last on top).
class DisplayObjectContainer : public DisplayObject {
public:
    ~DisplayObjectContainer() override;

    /// Adds `child` on top; a child that has a parent leaves it first (so
    /// adding a child again moves it to the top). Throws `std::invalid_argument`
    /// for this container itself or a container above it.
    void addChild(DisplayObject& child);
    /// Inserts `child` at `index` (clamped to the child count). When a listener
    /// of the child's leaving its old parent destroys either or places the child
    /// itself, nothing more is done.
    void addChildAt(DisplayObject& child, std::size_t index);
    /// Returns false when `child` is not a child of this container.
    bool removeChild(DisplayObject* child);
    bool removeChildAt(std::size_t index);
    void removeChildren();

    std::size_t numChildren() const { return _children.size(); }
    DisplayObject* childAt(std::size_t index) const;
    /// The child's index, or -1 when it is not a child.
    int childIndex(const DisplayObject* child) const;
    /// Whether `object` is this container or lies anywhere below it.
    bool contains(const DisplayObject* object) const;
    const std::vector<DisplayObject*>& children() const { return _children; }

    /// A child as a walk that calls out holds it.
    struct HeldChild {
        DisplayObject* object;
        std::weak_ptr<const void> lifetime;
    };
    /// The children as they stand now, bottom first.
    std::vector<HeldChild> heldChildren() const;
    /// Whether `child` still exists and is still a child of this container.
    bool stillHolds(const HeldChild& child) const;

protected:
    void emitDraws(gpu::DrawSink& sink, const Matrix& toTarget, double alpha) const override;
    void advanceTimelines() override;
    Rectangle boundsUnder(const Matrix& toSpace) const override;

private:
    void announceStage(bool added) override;
    void forgetStage() override;
    // Whether a child joining now joins a stage, as far as this container has been told.
    bool childrenOnStage() { return _onStage || asStage() != nullptr; }

    std::vector<DisplayObject*> _children;
};

/// A plain container, the usual parent of bitmaps and other sprites, with
/// vector graphics of its own beneath its children.
class Sprite : public DisplayObjectContainer {
public:
    Graphics graphics;

protected:
    void emitDraws(gpu::DrawSink& sink, const Matrix& toTarget, double alpha) const override;
    Rectangle boundsUnder(const Matrix& toSpace) const override;
};

} // namespace platform::classic
