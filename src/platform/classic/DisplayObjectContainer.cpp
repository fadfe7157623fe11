#include "platform/classic/DisplayObjectContainer.h"

#include "platform/classic/Stage.h"

#include <algorithm>

namespace platform::classic {

DisplayObjectContainer::~DisplayObjectContainer() {
    for (DisplayObject* child : _children) {
        child->_parent = nullptr;
    }
}

void DisplayObjectContainer::addChild(DisplayObject& child) {
    addChildAt(child, _children.size());
}

void DisplayObjectContainer::addChildAt(DisplayObject& child, std::size_t index) {
    if (child._parent != nullptr) {
        child._parent->removeChild(&child);
    }
    index = std::min(index, _children.size());
    _children.insert(_children.begin() + static_cast<std::ptrdiff_t>(index), &child);
    child._parent = this;
    if (stage() != nullptr) {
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
    if (stage() != nullptr) {
        child->notifyStage(false);
    }
    // A listener may have moved the child meanwhile; take it out wherever it is now.
    const auto it = std::find(_children.begin(), _children.end(), child);
    if (it != _children.end()) {
        _children.erase(it);
        child->_parent = nullptr;
    }
    return true;
}

void DisplayObjectContainer::removeChildren() {
    while (!_children.empty()) {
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
    // A clip that moves on may swap the children of this container's subtree.
    const auto children = _children;
    for (DisplayObject* child : children) {
        if (child->parent() == this) {
            child->advanceTimelines();
        }
    }
}

void DisplayObjectContainer::notifyStage(bool added) {
    if (added) {
        DisplayObject::notifyStage(true);
    }
    const auto children = _children;
    for (DisplayObject* child : children) {
        child->notifyStage(added);
    }
    if (!added) {
        DisplayObject::notifyStage(false);
    }
}

} // namespace platform::classic
