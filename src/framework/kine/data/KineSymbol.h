#pragma once

#include "platform/geom/Matrix.h"
#include "platform/geom/Point.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace framework::kine {

/// A timeline described in code, the input of KineClipBuilder: a number of
/// frames, labels, and on each frame named children that are images or other
/// symbols. A symbol may be placed under several names and parents; the
/// builder makes one timeline record per path it is placed at.
///
///     auto digit = std::make_shared<KineSymbol>(10);
///     for (int f = 1; f <= 10; ++f) digit->image(f, "", f - 1);  // images 0..9
///     KineSymbol root(2);
///     root.label("shown", 2).timeline({1, 2}, "units", digit, platform::Matrix{});
class KineSymbol {
public:
    /// An inclusive span of frame numbers; a single int is a span of one frame.
    struct Frames {
        Frames(int frame) : first(frame), last(frame) {}
        Frames(int first, int last) : first(first), last(last) {}
        int first;
        int last;
    };

    struct Child {
        std::string name;
        /// Null for an image child.
        std::shared_ptr<const KineSymbol> symbol;
        int imageNumber = 0;
        platform::Matrix matrix;
        platform::Point pivot;
    };

    /// `totalFrames` frames, of which `firstExported` to `lastExported` get frame
    /// records (0 for the last frame); the others stay empty slots, as when an
    /// editor exports only part of a timeline.
    explicit KineSymbol(int totalFrames, int firstExported = 1, int lastExported = 0);

    /// Adds image `imageNumber` on `frames`, above what those frames hold. An
    /// empty name makes an editor-style generated name, which holds "instance"
    /// and so cannot be addressed.
    KineSymbol& image(Frames frames, std::string name, int imageNumber,
                      const platform::Matrix& matrix = {}, platform::Point pivot = {});

    /// Adds `symbol` as a child timeline on `frames`.
    KineSymbol& timeline(Frames frames, std::string name, std::shared_ptr<const KineSymbol> symbol,
                         const platform::Matrix& matrix = {});

    /// Puts `label` on `frame`; a label keeps the first exported frame carrying it.
    KineSymbol& label(std::string label, int frame);

    int totalFrames() const { return _totalFrames; }
    bool isExported(int frame) const { return frame >= _firstExported && frame <= _lastExported; }
    /// Children of `frame` in drawing order.
    const std::vector<Child>& children(int frame) const { return _frames.at(frame); }
    const std::map<std::string, int>& labels() const { return _labels; }

private:
    KineSymbol& add(Frames frames, Child child);

    int _totalFrames;
    int _firstExported;
    int _lastExported;
    int _generatedNames = 0;
    std::vector<std::vector<Child>> _frames;
    std::map<std::string, int> _labels;
};

} // namespace framework::kine
