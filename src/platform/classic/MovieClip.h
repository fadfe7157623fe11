#pragma once

#include "platform/classic/DisplayObjectContainer.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform::classic {

/// A timeline clip: numbered frames from 1, each showing its own content and
/// optionally labelled. The clip owns its frames' content and shows the
/// current frame's as its only child. It stands still until `play`; a playing
/// clip on a stage moves on one frame each turn of the loop, from the last
/// frame back to the first.
class MovieClip : public DisplayObjectContainer {
public:
    MovieClip() = default;
    ~MovieClip() override;

    /// Appends a frame showing `content` (none: an empty frame) and returns its
    /// number. The first frame added becomes the current one.
    int addFrame(std::unique_ptr<DisplayObject> content, std::string label = {});

    int totalFrames() const { return static_cast<int>(_frames.size()); }
    /// The current frame's number; 0 while the clip has no frames.
    int currentFrame() const { return _current; }
    /// The current frame's label; empty when it has none.
    std::string_view currentLabel() const;
    /// What the current frame shows, or null.
    DisplayObject* currentContent() const;
    /// The first frame labelled `label`, or 0.
    int frameOf(std::string_view label) const;

    /// Moves to `frame`; false, changing nothing, when there is no such frame.
    bool gotoAndStop(int frame);
    /// Moves to the frame labelled `label`; false, changing nothing, when none is.
    bool gotoAndStop(std::string_view label);

    void play() { _playing = true; }
    void stop() { _playing = false; }
    bool isPlaying() const { return _playing; }

protected:
    void advanceTimelines() override;

private:
    struct Frame {
        std::unique_ptr<DisplayObject> content;
        std::string label;
    };

    /// Shows `frame` (which exists) without starting or stopping the clip.
    void showFrame(int frame);

    std::vector<Frame> _frames;
    int _current = 0;
    bool _playing = false;
};

} // namespace platform::classic
