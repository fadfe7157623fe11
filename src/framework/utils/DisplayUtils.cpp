#include "framework/utils/DisplayUtils.h"

namespace framework {

using platform::classic::DisplayObject;
using platform::classic::DisplayObjectContainer;
using platform::classic::MovieClip;

namespace {

// A clip shows its frame through one child, the frame's content; a plain
// container there stands for the frame's own display list.
const DisplayObjectContainer& frameList(const MovieClip& clip) {
    DisplayObject* content = clip.currentContent();
    const auto* frame = dynamic_cast<const DisplayObjectContainer*>(content);
    if (frame != nullptr && dynamic_cast<const MovieClip*>(content) == nullptr) {
        return *frame;
    }
    return clip;
}

} // namespace

void DisplayUtils::removeChildren(DisplayObjectContainer& container) {
    container.removeChildren();
}

std::vector<DisplayObject*> DisplayUtils::getChildren(const DisplayObjectContainer& container) {
    return container.children();
}

DisplayUtils::DisplayObjects
DisplayUtils::getChildrenVector(const DisplayObjectContainer& container, bool fixedLength) {
    return DisplayObjects(container.children(), fixedLength);
}

void DisplayUtils::stopAllMovieClips(MovieClip& clip) {
    applyToAllMovieClipChildren(clip, [](MovieClip& each) { each.stop(); });
}

void DisplayUtils::playAllMovieClips(MovieClip& clip) {
    applyToAllMovieClipChildren(clip, [](MovieClip& each) { each.play(); });
}

void DisplayUtils::applyToAllMovieClipChildren(MovieClip& clip,
                                               const std::function<void(MovieClip&)>& function) {
    const auto alive = clip.lifetime();
    function(clip);
    if (alive.expired()) {
        return;
    }
    const DisplayObjectContainer& list = frameList(clip);
    for (const auto& child : list.heldChildren()) {
        // The function may change anything: stop once the clip is gone or shows
        // another frame, and pass over children that are gone from the list.
        if (alive.expired() || &frameList(clip) != &list) {
            return;
        }
        auto* childClip = list.stillHolds(child) ? dynamic_cast<MovieClip*>(child.object) : nullptr;
        if (childClip != nullptr) {
            applyToAllMovieClipChildren(*childClip, function);
        }
    }
}

} // namespace framework
