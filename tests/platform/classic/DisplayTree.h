#pragma once

#include "platform/classic/MovieClip.h"

#include <string>

namespace classic_test {

/// The list below `object` by name, children in brackets: "stage[a[b] c]". A
/// clip adds its frame and a star while it plays: "x@2*[x2]".
inline std::string describe(const platform::classic::DisplayObject& object) {
    std::string text = object.name;
    if (const auto* clip = dynamic_cast<const platform::classic::MovieClip*>(&object)) {
        text += "@" + std::to_string(clip->currentFrame()) + (clip->isPlaying() ? "*" : "");
    }
    const auto* container = dynamic_cast<const platform::classic::DisplayObjectContainer*>(&object);
    if (container == nullptr || container->numChildren() == 0) {
        return text;
    }
    text += "[";
    for (std::size_t i = 0; i < container->numChildren(); ++i) {
        text += (i == 0 ? "" : " ") + describe(*container->childAt(i));
    }
    return text + "]";
}

} // namespace classic_test
