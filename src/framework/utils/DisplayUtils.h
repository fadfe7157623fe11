#pragma once

#include "platform/classic/DisplayObjectContainer.h"

#include <vector>

namespace framework {

/// Helpers on containers of the classic display list.
class DisplayUtils {
public:
    /// Removes the first child again and again until none is left.
    static void removeChildren(platform::classic::DisplayObjectContainer& container) {
        while (container.numChildren() > 0) {
            container.removeChildAt(0);
        }
    }

    /// A new list of the children, bottom first.
    static std::vector<platform::classic::DisplayObject*>
    getChildren(const platform::classic::DisplayObjectContainer& container) {
        return container.children();
    }
};

} // namespace framework
