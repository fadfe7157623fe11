/*
 * Keeps the ordered child list and carries draws, bounds, timeline steps and stage notices down
 * the tree. Adding and removing may call listeners that alter the list or destroy objects, so the
 * code takes `lifetime` tokens before calling out and checks them before going on. The walks for
 * timelines and notices go over a copy from `heldChildren` and test entries with `stillHolds`,
 * while drawing and bounds walk the live list.
 */
#include "platform/classic/DisplayObjectContainer.h"

#include "platform/classic/Stage.h"

#include <algorithm>
#include <stdexcept>

namespace platform::classic {

DisplayObjectContainer::~DisplayObjectContainer() {
    // A child may outlive this container, and its destructor would otherwise call `removeChild`
    // through a dangling `_parent`. Clearing the stage flag lets a later parent announce its stage
    // afresh.
    for (DisplayObject* child : _children) {
        child->_parent = nullptr;
        child->forgetStage();
    }
}

void DisplayObjectContainer::addChild(DisplayObject& child) {
    addChildAt(child, _children.size());
}

void DisplayObjectContainer::addChildAt(DisplayObject& child, std::size_t index) {
    // A loop in the tree would make the parent walks in `stage` and `concatenatedMatrix` endless.
    // The check comes before the child leaves its old parent, so a throw changes nothing.
    if (const auto* container = dynamic_cast<const DisplayObjectContainer*>(&child);
        container != nullptr && container->contains(this)) {
        throw std::invalid_argument("A container cannot hold itself or a container above it");
    }
    if (child._parent != nullptr) {
        const auto childAlive = child.lifetime();
        const auto alive = lifetime();
        child._parent->removeChild(&child);
        if (childAlive.expired() || alive.expired() || child._parent != nullptr) {
            return;
        }
    }
    // Clamped after the removal, which may have shortened this very list: with A, B and C, moving
    // A to index 3 finds two children left and inserts at 2.
    index = std::min(index, _children.size());
    _children.insert(_children.begin() + static_cast<std::ptrdiff_t>(index), &child);
    child._parent = this;
    // Both links are in place by now, so listeners find the child under its new parent.
    if (childrenOnStage()) {
        child.notifyStage(true);
    }
}

bool DisplayObjectContainer::removeChild(DisplayObject* child) {
    const int index = childIndex(child);
    return index >= 0 && removeChildAt(static_cast<std::size_t>(index));
}

bool DisplayObjectContainer::removeChildAt(std::size_t index) {
    if (index >= _children.size()) {
        return false;
    }
    DisplayObject* child = _children[index];
    if (child->_onStage) {
        const auto childAlive = child->lifetime();
        // The child is told it leaves before it does. Its listeners may destroy it
        // or this container, or take it out (and put it back) themselves.
        child->notifyStage(false);
        // The child's lifetime is tested first because the other tests read the child. A destroyed
        // container has set the child's `_parent` to null, so the second test covers that case
        // without touching a member. A child on stage again was put back by a listener, and that
        // placement stands.
        if (childAlive.expired() || child->_parent != this || child->_onStage) {
            return true;
        }
    }
    // Searched for again, since listeners may have shifted the child away from `index`.
    _children.erase(std::find(_children.begin(), _children.end(), child));
    child->_parent = nullptr;
    return true;
}

void DisplayObjectContainer::removeChildren() {
    const auto alive = lifetime();
    while (!alive.expired() && !_children.empty()) {
        removeChildAt(0);
    }
}

DisplayObject* DisplayObjectContainer::childAt(std::size_t index) const {
    return index < _children.size() ? _children[index] : nullptr;
}

int DisplayObjectContainer::childIndex(const DisplayObject* child) const {
    const auto it = std::find(_children.begin(), _children.end(), child);
    return it == _children.end() ? -1 : static_cast<int>(it - _children.begin());
}

std::vector<DisplayObjectContainer::HeldChild> DisplayObjectContainer::heldChildren() const {
    std::vector<HeldChild> held;
    held.reserve(_children.size());
    for (DisplayObject* child : _children) {
        held.push_back({child, child->lifetime()});
    }
    return held;
}

bool DisplayObjectContainer::stillHolds(const HeldChild& child) const {
    return !child.lifetime.expired() && child.object->_parent == this;
}

bool DisplayObjectContainer::contains(const DisplayObject* object) const {
    for (; object != nullptr; object = object->parent()) {
        if (object == this) {
            return true;
        }
    }
    return false;
}

void DisplayObjectContainer::emitDraws(gpu::DrawSink& sink, const Matrix& toTarget,
                                       double alpha) const {
    for (const DisplayObject* child : _children) {
        child->drawInto(sink, toTarget, alpha);
    }
}

Rectangle DisplayObjectContainer::boundsUnder(const Matrix& toSpace) const {
    Rectangle box;
    for (const DisplayObject* child : _children) {
        Matrix m = child->transform();
        m.concat(toSpace);
        box = box.united(child->boundsUnder(m));
    }
    return box;
}

void Sprite::emitDraws(gpu::DrawSink& sink, const Matrix& toTarget, double alpha) const {
    graphics.draw(sink, toTarget, alpha);
    DisplayObjectContainer::emitDraws(sink, toTarget, alpha);
}

Rectangle Sprite::boundsUnder(const Matrix& toSpace) const {
    return graphics.bounds(toSpace).united(DisplayObjectContainer::boundsUnder(toSpace));
}

void DisplayObjectContainer::advanceTimelines() {
    // A clip that moves on may change or destroy anything, this container too.
    const auto alive = lifetime();
    // A child that joins this container during the walk is not in the copy, so this walk does not
    // step it.
    for (const HeldChild& child : heldChildren()) {
        if (stillHolds(child)) {
            child.object->advanceTimelines();
        }
        if (alive.expired()) {
            return;
        }
    }
}

void DisplayObjectContainer::announceStage(bool added) {
    // The news goes stale once a listener destroys this container or moves it
    // on or off a stage.
    const auto alive = lifetime();
    const auto current = [&] {
        return !alive.expired() && _onStage == added;
    };
    // Joining is announced from the top down and leaving from the bottom up: for a container A
    // holding B, A hears first on joining and B first on leaving.
    if (added) {
        DisplayObject::announceStage(true);
        if (!current()) {
            return;
        }
    }
    for (const HeldChild& child : heldChildren()) {
        if (stillHolds(child)) {
            child.object->notifyStage(added);
        }
        if (!current()) {
            return;
        }
    }
    if (!added) {
        DisplayObject::announceStage(false);
    }
}

void DisplayObjectContainer::forgetStage() {
    DisplayObject::forgetStage();
    for (DisplayObject* child : _children) {
        child->forgetStage();
    }
}

} // namespace platform::classic
