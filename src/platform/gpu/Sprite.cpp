/*
 * Keeps an ordered list of children and, in step with it, each child's `_parent`. Insertions and
 * reorderings all go through `addChildAt`, which detaches the child first, so an object has one
 * parent at a time.
 */
#include "platform/gpu/Sprite.h"

#include <algorithm>
#include <stdexcept>

namespace platform::gpu {

// Children are not owned; they live on without a parent.
Sprite::~Sprite() {
    for (DisplayObject* child : _children) {
        child->_parent = nullptr;
    }
}

void Sprite::addChild(DisplayObject& child) {
    addChildAt(child, _children.size());
}

void Sprite::addChildAt(DisplayObject& child, std::size_t index) {
    // A cycle would make the parent walk and drawing endless. Checking before detaching leaves the
    // tree as it was when this throws.
    if (const auto* sprite = dynamic_cast<const Sprite*>(&child);
        sprite && sprite->contains(*this)) {
        throw std::invalid_argument("A sprite cannot hold itself or a container above it");
    }
    child.removeFromParent();
    // Clamped only after the removal, which may have shortened this very list: re-adding A to A,
    // B, C asks for index 3, gets 2 and yields B, C, A.
    index = std::min(index, _children.size());
    _children.insert(_children.begin() + static_cast<std::ptrdiff_t>(index), &child);
    child._parent = this;
}

void Sprite::removeChild(DisplayObject& child) {
    const auto it = std::find(_children.begin(), _children.end(), &child);
    if (it == _children.end()) {
        return;
    }
    _children.erase(it);
    child._parent = nullptr;
}

void Sprite::removeChildren() {
    while (!_children.empty()) {
        removeChild(*_children.front());
    }
}

void Sprite::setChildIndex(DisplayObject& child, std::size_t index) {
    if (child.parent() == this) {
        addChildAt(child, index);
    }
}

int Sprite::childIndex(const DisplayObject& child) const {
    const auto it = std::find(_children.begin(), _children.end(), &child);
    return it == _children.end() ? -1 : static_cast<int>(it - _children.begin());
}

bool Sprite::contains(const DisplayObject& object) const {
    // Walks up from `object`, so the cost depends on depth, not on the number of children.
    for (const DisplayObject* p = &object; p; p = p->parent()) {
        if (p == this) {
            return true;
        }
    }
    return false;
}

void Sprite::emitDraws(DrawSink& sink, const Matrix& toTarget, double alpha) const {
    for (const DisplayObject* child : _children) {
        child->drawInto(sink, toTarget, alpha);
    }
}

} // namespace platform::gpu
