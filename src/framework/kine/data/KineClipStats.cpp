/*
 * Both measures pass a small lambda to forEachLayer, which visits each stored layer once, however
 * many layers play its timeline.
 */
#include "framework/kine/data/KineClipStats.h"

#include <algorithm>

namespace framework::kine {

namespace {

template <typename Visit> void forEachLayer(const KineClip& clip, Visit visit) {
    for (const KineTimeline& timeline : clip.timelineLibrary) {
        for (const auto& frame : timeline.frames) {
            if (!frame) {
                continue;
            }
            for (const KineLayer& layer : frame->layers) {
                visit(layer);
            }
        }
    }
}

} // namespace

std::int32_t KineClipStats::getMaxPathID(const KineClip& clip) {
    // Starting at 0 answers for a clip without layers, but it also hides negative ids, so
    // checkLayer has to reject those itself.
    std::int32_t highest = 0;
    forEachLayer(clip, [&](const KineLayer& layer) { highest = std::max(highest, layer.pathID); });
    return highest;
}

std::size_t KineClipStats::countLayers(const KineClip& clip) {
    std::size_t count = 0;
    forEachLayer(clip, [&](const KineLayer&) { ++count; });
    return count;
}

} // namespace framework::kine
