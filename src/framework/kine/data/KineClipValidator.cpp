/*
 * Checks a clip in passes, from the root through the timelines to the totals, and throws
 * KineFormatError at the first fault. The order matters: checkExpandedSize uses libraryID as an
 * index without testing it, relying on checkTimelines to have shown that it names an earlier
 * timeline. The same rule rules out cycles and lets depths and sizes be worked out in one forward
 * pass, because the values of a played timeline are final by the time they are needed.
 */
#include "framework/kine/data/KineClipValidator.h"

#include "framework/kine/data/KineClipStats.h"
#include "framework/kine/data/KineFormatError.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace framework::kine {

namespace {

[[noreturn]] void fail(const std::string& what) {
    throw KineFormatError("Invalid Kine clip: " + what);
}

std::string where(std::size_t timeline, std::size_t frame, std::size_t layer) {
    return "timeline " + std::to_string(timeline) + " frame " + std::to_string(frame) + " layer " +
           std::to_string(layer);
}

void checkRoot(const KineClip& clip) {
    const KineLayer& root = clip.root;
    // At least 0 here, since validate has already turned away an empty library.
    const auto last = static_cast<std::int32_t>(clip.timelineLibrary.size()) - 1;
    if (root.type != KineLayer::TYPE_TIMELINE) {
        fail("root layer has type " + std::to_string(root.type) + ", not a timeline");
    }
    if (root.libraryID != last) {
        fail("root layer plays timeline " + std::to_string(root.libraryID) +
             ", not the last one (" + std::to_string(last) + ")");
    }
    // The id test below looks in pathLibrary, which numbers referencable paths alone.
    if (!root.referencable) {
        fail("root layer is not referencable");
    }
    if (root.pathID < 0 || static_cast<std::size_t>(root.pathID) >= clip.pathLibrary.size()) {
        fail("root path id " + std::to_string(root.pathID) + " outside the path library of " +
             std::to_string(clip.pathLibrary.size()));
    }
}

void checkTimelineShape(const KineTimeline& timeline, std::size_t index) {
    const std::string name = "timeline " + std::to_string(index);
    // Has to come before the size test: a count of -1 would turn into 0 expected slots there, an
    // empty list would pass, and frames[0] below would read past its end.
    if (timeline.framesNum < 0) {
        fail(name + " has a negative frame count " + std::to_string(timeline.framesNum));
    }
    if (timeline.frames.size() != static_cast<std::size_t>(timeline.framesNum) + 1) {
        fail(name + " has " + std::to_string(timeline.frames.size()) + " frame slots for " +
             std::to_string(timeline.framesNum) + " frames");
    }
    // Frames are numbered from 1, so slot 0 is a placeholder. checkTimelines starts at slot 1 and
    // relies on this test to know that no layer goes unchecked.
    if (timeline.frames[0]) {
        fail(name + " has a frame in slot 0");
    }
    for (const auto& [label, frame] : timeline.frameLabels) {
        if (frame < 1 || frame > timeline.framesNum) {
            fail(name + " label \"" + label + "\" on frame " + std::to_string(frame) +
                 " outside 1 to " + std::to_string(timeline.framesNum));
        }
    }
}

/// Checks one layer of timeline `index`; returns the nesting depth it adds.
int checkLayer(const KineClip& clip, const KineLayer& layer, std::size_t index,
               const std::vector<int>& depths, const std::string& at) {
    // The two kinds of id have separate numberings and so separate bounds: referencable ones index
    // pathLibrary, the others run up to maxNonRef. While maxNonRef is -1 only the sign is tested
    // here, and checkNonRefBound sets the upper limit.
    if (layer.referencable) {
        if (layer.pathID < 0 || static_cast<std::size_t>(layer.pathID) >= clip.pathLibrary.size()) {
            fail(at + ": path id " + std::to_string(layer.pathID) +
                 " outside the path library of " + std::to_string(clip.pathLibrary.size()));
        }
        // The empty path belongs to the root alone; a layer under it would
        // fight the root for its state.
        if (layer.pathID == clip.root.pathID) {
            fail(at + ": uses the root's path id " + std::to_string(layer.pathID));
        }
    } else if (layer.pathID < 0 || (clip.maxNonRef != -1 && layer.pathID > clip.maxNonRef)) {
        fail(at + ": non-referencable path id " + std::to_string(layer.pathID) + " outside 0 to " +
             std::to_string(clip.maxNonRef));
    }
    const platform::Matrix& m = layer.matrix;
    // One NaN or infinity would spread through every matrix multiplied with this one.
    for (const double value : {m.a, m.b, m.c, m.d, m.tx, m.ty, layer.pivotX, layer.pivotY}) {
        if (!std::isfinite(value)) {
            fail(at + ": a matrix or pivot that is not a finite number");
        }
    }
    if (layer.type == KineLayer::TYPE_IMAGE && layer.libraryID < 0) {
        fail(at + ": negative image number " + std::to_string(layer.libraryID));
    }
    // An image plays nothing, so it adds no nesting below the current timeline.
    if (layer.type != KineLayer::TYPE_TIMELINE) {
        return 0;
    }
    // Timeline 0 may therefore play none, and timeline 3 just 0, 1 and 2. A timeline playing
    // itself fails as well, since its own index is not below itself.
    if (layer.libraryID < 0 || static_cast<std::size_t>(layer.libraryID) >= index) {
        fail(at + ": plays timeline " + std::to_string(layer.libraryID) +
             "; only the timelines before it (0 to " + std::to_string(index) +
             " exclusive) may be played");
    }
    // Already final, because the timeline played lies before `index` and its loop in
    // checkTimelines is finished.
    return depths[layer.libraryID];
}

void checkTimelines(const KineClip& clip) {
    // A timeline counts itself, so one that holds only images has depth 1. If timeline 1 plays
    // timeline 0 and timeline 2 plays timeline 1, their depths are 2 and 3.
    std::vector<int> depths(clip.timelineLibrary.size(), 1);
    for (std::size_t t = 0; t < clip.timelineLibrary.size(); ++t) {
        const KineTimeline& timeline = clip.timelineLibrary[t];
        checkTimelineShape(timeline, t);
        for (std::size_t f = 1; f < timeline.frames.size(); ++f) {
            if (!timeline.frames[f]) {
                continue;
            }
            const KineFrame& frame = *timeline.frames[f];
            if (frame.layersNum < 0 ||
                frame.layers.size() != static_cast<std::size_t>(frame.layersNum)) {
                fail("timeline " + std::to_string(t) + " frame " + std::to_string(f) + " has " +
                     std::to_string(frame.layers.size()) + " layers but a count of " +
                     std::to_string(frame.layersNum));
            }
            for (std::size_t l = 0; l < frame.layers.size(); ++l) {
                const int below = checkLayer(clip, frame.layers[l], t, depths, where(t, f, l));
                // The deepest branch over all frames decides, not the sum of the branches.
                depths[t] = std::max(depths[t], below + 1);
            }
        }
        // Tested per timeline and not just for the root, so a chain that the root never plays is
        // refused as well.
        if (depths[t] > KineClipValidator::MAX_DEPTH) {
            fail("timeline " + std::to_string(t) + " nests " + std::to_string(depths[t]) +
                 " timelines deep, more than " + std::to_string(KineClipValidator::MAX_DEPTH));
        }
    }
}

/// The player walks every layer of the current frames at each refresh and
/// draw, and a timeline played by several layers is walked once for each, so
/// a small file can unfold into an enormous tree (two layers playing the
/// timeline before, repeated, double it at every level). Each timeline's
/// unfolded size, for its largest frame, is summed bottom-up, held at just
/// past the limit so that it cannot overflow.
void checkExpandedSize(const KineClip& clip) {
    constexpr std::uint64_t limit = KineClipValidator::MAX_EXPANDED_LAYERS;
    std::vector<std::uint64_t> sizes(clip.timelineLibrary.size(), 0);
    for (std::size_t t = 0; t < clip.timelineLibrary.size(); ++t) {
        for (const auto& frame : clip.timelineLibrary[t].frames) {
            if (!frame) {
                continue;
            }
            std::uint64_t size = 0;
            for (const KineLayer& layer : frame->layers) {
                const std::uint64_t below = layer.type == KineLayer::TYPE_TIMELINE
                                                ? sizes[static_cast<std::size_t>(layer.libraryID)]
                                                : 0;
                // Each layer counts 1 plus what it plays. With one image in timeline 0 (size 1),
                // two layers playing it make timeline 1 size 2 * (1 + 1) = 4, and two layers
                // playing that make 2 * (4 + 1) = 10. Both terms stay at or below limit + 1, so
                // the sum fits easily in 64 bits.
                size = std::min(size + 1 + below, limit + 1);
            }
            // Frames are not added up, because a timeline shows one of them at a time.
            sizes[t] = std::max(sizes[t], size);
        }
        if (sizes[t] > limit) {
            fail("timeline " + std::to_string(t) + " unfolds into more than " +
                 std::to_string(limit) + " layers to walk in one frame");
        }
    }
}

/// Non-referencable ids are numbered densely, one at most per layer, so an id
/// or a bound beyond the layer count can only come from a damaged file (and
/// would make the player size its tables by it).
void checkNonRefBound(const KineClip& clip) {
    const auto layers = static_cast<std::int64_t>(KineClipStats::countLayers(clip));
    // The 1 keeps the limit above zero for a clip with no layers and a single path. With 40 layers
    // and 12 paths the limit is 40.
    const std::int64_t limit =
        std::max<std::int64_t>({layers, static_cast<std::int64_t>(clip.pathLibrary.size()), 1});
    if (clip.maxNonRef < -1 || clip.maxNonRef > limit) {
        fail("maxNonRef " + std::to_string(clip.maxNonRef) + " outside -1 to " +
             std::to_string(limit));
    }
    // Covers the ids that checkLayer let through while maxNonRef was -1. Referencable ids cannot
    // fail here, as they are below the size of pathLibrary, which is never above the limit.
    if (KineClipStats::getMaxPathID(clip) > limit) {
        fail("path id " + std::to_string(KineClipStats::getMaxPathID(clip)) + " beyond the " +
             std::to_string(limit) + " paths a clip of this size can hold");
    }
}

} // namespace

void KineClipValidator::validate(const KineClip& clip) {
    if (clip.timelineLibrary.empty()) {
        fail("no timelines");
    }
    checkRoot(clip);
    checkTimelines(clip);
    checkExpandedSize(clip);
    checkNonRefBound(clip);
}

} // namespace framework::kine
