#pragma once

#include "framework/kine/export/EditorObject.h"

#include <cstddef>
#include <string>

namespace framework::kine {

/// A timeline clip of the editor: numbered frames from 1, labels, and the
/// children of the current frame in drawing order. A child that continues
/// across frames is the same object on each of them.
class EditorClip : public EditorObject {
public:
    virtual int totalFrames() const = 0;
    virtual void gotoAndStop(int frame) = 0;
    virtual int currentFrame() const = 0;
    /// The label on the current frame, empty when it has none.
    virtual std::string currentLabel() const = 0;
    virtual std::size_t numChildren() const = 0;
    virtual EditorObject& childAt(std::size_t index) = 0;

    EditorClip* asClip() override { return this; }
    const EditorClip* asClip() const override { return this; }
};

} // namespace framework::kine
