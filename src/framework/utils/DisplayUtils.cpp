#include "framework/utils/DisplayUtils.h"

namespace framework {

using platform::classic::DisplayObject;
using platform::classic::DisplayObjectContainer;
using platform::classic::MovieClip;

namespace {

// A clip shows its frame through one child, the frame's content; a plain
// container there stands for the frame's own display list.
std::vector<DisplayObject*> frameChildren(const MovieClip& clip) {
    DisplayObject* content = clip.currentContent();
    const auto* frame = dynamic_cast<const DisplayObjectContainer*>(content);
    if (frame != nullptr && dynamic_cast<const MovieClip*>(content) == nullptr) {
        return frame->children();
    }
    return clip.children();
}

} // namespace

void DisplayUtils::removeChildren(DisplayObjectContainer& container) {
    while (container.numChildren() > 0) {
        container.removeChildAt(0);
    }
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
    function(clip);
    // A snapshot: the function may change the clip's children.
    for (DisplayObject* child : frameChildren(clip)) {
        if (auto* childClip = dynamic_cast<MovieClip*>(child)) {
            applyToAllMovieClipChildren(*childClip, function);
        }
    }
}

} // namespace framework
