/*
 * Gives the classic and the GPU layer the same operations on a root recorded by the start calls.
 * The shared templates check for a missing root, so adding or placing before the start does
 * nothing. An object is announced only after it has been put under the root, so listeners find it
 * already there.
 */
#include "framework/screens/ScreenDisplay.h"

#include "platform/classic/Stage.h"
#include "platform/gpu/Stage.h"

#include <numbers>

namespace framework {

namespace {

// Climbs the parent links to the topmost object. When that is not a stage, as for a root not yet
// attached to one, the cast gives null.
platform::gpu::Stage* gpuStageOf(platform::gpu::DisplayObject& object) {
    platform::gpu::DisplayObject* top = &object;
    while (top->parent() != nullptr) {
        top = top->parent();
    }
    return dynamic_cast<platform::gpu::Stage*>(top);
}

/// Both layers' roots are placed and filled the same way.
template <typename Root> void place(Root* root, double x, double y, double scaleX, double scaleY) {
    if (root != nullptr) {
        root->x = x;
        root->y = y;
        root->scaleX = scaleX;
        root->scaleY = scaleY;
    }
}

template <typename Root, typename Object> bool add(Root* root, Object& object, bool bottom) {
    if (root == nullptr) {
        return false;
    }
    if (bottom) {
        // Index 0 is the back of the child list, so the object goes beneath those already there.
        root->addChildAt(object, 0);
    } else {
        root->addChild(object);
    }
    return true;
}

} // namespace

void ScreenDisplay::startClassic(platform::classic::DisplayObjectContainer& root) {
    _classicRoot = &root;
    classicStage = root.stage();
}

void ScreenDisplay::addToClassic(platform::classic::DisplayObject& object, bool bottom) {
    if (add(_classicRoot, object, bottom)) {
        onAddToClassic.dispatch(&object);
    }
}

void ScreenDisplay::positionClassic(double x, double y, double scaleX, double scaleY) {
    place(_classicRoot, x, y, scaleX, scaleY);
}

void ScreenDisplay::rotateClassic(double degrees) {
    if (_classicRoot != nullptr) {
        _classicRoot->rotation = degrees;
    }
}

void ScreenDisplay::clearClassic() {
    if (_classicRoot != nullptr) {
        // Each removal moves the remaining children down by one, so index 0 is taken until none is
        // left; a rising index would skip every second child.
        while (_classicRoot->numChildren() > 0) {
            _classicRoot->removeChildAt(0);
        }
    }
}

void ScreenDisplay::startGpu(platform::gpu::Sprite& root) {
    _gpuRoot = &root;
    // Looked up only here: a root attached to a stage later leaves gpuStage null until startGpu is
    // called again.
    gpuStage = gpuStageOf(root);
}

void ScreenDisplay::addToGpu(platform::gpu::DisplayObject& object, bool bottom) {
    if (add(_gpuRoot, object, bottom)) {
        onAddToGpu.dispatch(&object);
    }
}

void ScreenDisplay::positionGpu(double x, double y, double scaleX, double scaleY) {
    place(_gpuRoot, x, y, scaleX, scaleY);
}

void ScreenDisplay::rotateGpu(double degrees) {
    if (_gpuRoot != nullptr) {
        // The GPU layer takes radians, the classic one degrees: 90 becomes about 1.571.
        _gpuRoot->rotation = degrees * std::numbers::pi / 180;
    }
}

void ScreenDisplay::clearGpu() {
    // The children belong to the screens that added them; they are let go here
    // and released by their owners.
    if (_gpuRoot != nullptr) {
        _gpuRoot->removeChildren();
    }
}

} // namespace framework
