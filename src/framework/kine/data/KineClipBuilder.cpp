/*
 * Walks the symbol tree depth first, with exportTimeline and exportFrame calling each other, and
 * collects timelines and paths in the builder's _clip. A timeline is appended once its frames are
 * done, so the ones it plays already have lower indexes. The maps remember finished timelines and
 * given ids, which lets a repeated symbol or path reuse its number.
 */
#include "framework/kine/data/KineClipBuilder.h"

#include "framework/kine/data/KineClipValidator.h"

#include <algorithm>
#include <stdexcept>

namespace framework::kine {

namespace {

bool isReferencable(const std::string& path) {
    // The whole path is searched, so everything below a child named "instance3" is
    // non-referencable too.
    return path.find("instance") == std::string::npos;
}

std::string childPath(const std::string& parent, const std::string& name) {
    return parent.empty() ? name : parent + "." + name;
}

} // namespace

KineClip KineClipBuilder::build(const KineSymbol& root) {
    KineClipBuilder builder;
    const std::int32_t rootTimeline = builder.exportTimeline(root, "", 1);
    KineClip& clip = builder._clip;
    clip.root = KineLayer{};
    clip.root.type = KineLayer::TYPE_TIMELINE;
    clip.root.libraryID = rootTimeline;
    // Taken after the export so that the root gets the highest referencable id. A root holding
    // "arm", which holds "hand", gives "arm.hand" 0, "arm" 1 and "" 2.
    clip.root.pathID = builder.pathID("", true);
    clip.root.referencable = true;
    return std::move(builder._clip);
}

std::int32_t KineClipBuilder::exportTimeline(const KineSymbol& symbol, const std::string& path,
                                             int depth) {
    // A symbol that contains itself never reaches the _exported entry made at the end, so this
    // limit is what stops the recursion.
    if (depth > KineClipValidator::MAX_DEPTH) {
        throw std::invalid_argument("KineClipBuilder: symbols nest too deep (a cycle?) at \"" +
                                    path + "\"");
    }
    // The path is part of the key because the layers inside carry path ids: one symbol under two
    // names needs two timelines.
    const auto key = std::make_pair(&symbol, path);
    if (auto found = _exported.find(key); found != _exported.end()) {
        return found->second;
    }
    KineTimeline timeline;
    timeline.framesNum = symbol.totalFrames();
    // One slot more than there are frames, so that frame numbers starting at 1 index directly;
    // slot 0 stays empty.
    timeline.frames.resize(static_cast<std::size_t>(symbol.totalFrames()) + 1);
    for (int f = 1; f <= symbol.totalFrames(); ++f) {
        if (symbol.isExported(f)) {
            std::int32_t images = 0;
            timeline.frames[f] = exportFrame(symbol, f, path, depth, images);
            timeline.maxImages = std::max(timeline.maxImages, images);
        }
    }
    timeline.frameLabels.insert(symbol.labels().begin(), symbol.labels().end());
    _clip.timelineLibrary.push_back(std::move(timeline));
    const auto index = static_cast<std::int32_t>(_clip.timelineLibrary.size() - 1);
    _exported.emplace(key, index);
    return index;
}

KineFrame KineClipBuilder::exportFrame(const KineSymbol& symbol, int frame, const std::string& path,
                                       int depth, std::int32_t& images) {
    KineFrame result;
    for (const KineSymbol::Child& child : symbol.children(frame)) {
        const std::string layerPath = childPath(path, child.name);
        KineLayer layer;
        layer.matrix = child.matrix;
        layer.referencable = isReferencable(layerPath);
        if (child.symbol) {
            layer.type = KineLayer::TYPE_TIMELINE;
            layer.libraryID = exportTimeline(*child.symbol, layerPath, depth + 1);
            // The child's busiest frame is counted, whichever one is showing: two images beside a
            // child with maxImages 3 make 5.
            images += _clip.timelineLibrary[layer.libraryID].maxImages;
        } else {
            layer.type = KineLayer::TYPE_IMAGE;
            layer.libraryID = child.imageNumber;
            layer.pivotX = child.pivot.x;
            layer.pivotY = child.pivot.y;
            images += 1;
        }
        layer.pathID = pathID(layerPath, layer.referencable);
        result.layers.push_back(layer);
    }
    result.layersNum = static_cast<std::int32_t>(result.layers.size());
    return result;
}

std::int32_t KineClipBuilder::pathID(const std::string& path, bool referencable) {
    auto& ids = referencable ? _refIDs : _nonRefIDs;
    // The size is read before the insertion, so ids run 0, 1, 2 without gaps, and for referencable
    // paths the id equals the index in pathLibrary.
    auto [it, added] = ids.try_emplace(path, static_cast<std::int32_t>(ids.size()));
    if (added && referencable) {
        _clip.pathLibrary.push_back(path);
    }
    return it->second;
}

} // namespace framework::kine
