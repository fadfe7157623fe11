#pragma once

#include "framework/utils/TypedVector.h"
#include "platform/classic/DisplayObjectContainer.h"
#include "platform/classic/MovieClip.h"

#include <functional>
#include <vector>

namespace framework {

/// Helpers on containers and timeline clips of the classic display list.
///
/// The three clip walks go depth first, the clip itself first and then each
/// child and everything below it before the next child. A clip's children are
/// those of its current frame (the children of a plain container that is the
/// frame's content). Only children that are timeline clips are handled and
/// looked into: any other child (a plain container, a bitmap) is passed over
/// with everything below it.
class DisplayUtils {
public:
    using DisplayObjects = TypedVector<platform::classic::DisplayObject*>;

    /// Removes the first child again and again until none is left.
    static void removeChildren(platform::classic::DisplayObjectContainer& container);

    /// A new list of the children, bottom first.
    static std::vector<platform::classic::DisplayObject*>
    getChildren(const platform::classic::DisplayObjectContainer& container);

    /// The children, bottom first, in a vector of their number of entries,
    /// of fixed length unless `fixedLength` is false.
    static DisplayObjects
    getChildrenVector(const platform::classic::DisplayObjectContainer& container,
                      bool fixedLength = true);

    /// Stops `clip` and every clip the walk reaches.
    static void stopAllMovieClips(platform::classic::MovieClip& clip);
    /// Starts `clip` and every clip the walk reaches playing.
    static void playAllMovieClips(platform::classic::MovieClip& clip);
    /// Calls `function` with `clip`, then with every clip the walk reaches.
    static void
    applyToAllMovieClipChildren(platform::classic::MovieClip& clip,
                                const std::function<void(platform::classic::MovieClip&)>& function);
};

} // namespace framework
