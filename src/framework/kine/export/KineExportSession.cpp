/*
 * Walks an editor clip's tree frame by frame and builds a library of timelines whose layers point
 * at pictures or at other timelines. run() exports the root, which recurses through
 * exportTimeline() and exportFrameLayer() until exportImage() draws an object and files its bitmap
 * in the image library. A picture's scale may still change as further uses turn up, so layers keep
 * unfinished matrices until scalePass(), which has to come last. Dotted paths select the options
 * and the layer ids along the way.
 */
#include "framework/kine/export/KineExportSession.h"

#include "framework/kine/export/ExportBitmaps.h"
#include "framework/kine/export/KineExporter.h"
#include "framework/maths/MatrixUtils.h"

#include <algorithm>
#include <cmath>

namespace framework::kine {

namespace {

constexpr const char* kFlatImage = "instanceFlatImage";

using framework::MatrixUtils;

platform::Matrix followedBy(platform::Matrix first, const platform::Matrix& then) {
    first.concat(then);
    return first;
}

// The text is looked for anywhere in the path, and children keep the parent's path as a prefix, so
// "instance4.arm" is turned down although "arm" alone passes.
bool isReferencable(const std::string& path) {
    return path.find("instance") == std::string::npos;
}

std::string childPath(const std::string& parent, const std::string& name) {
    return parent.empty() ? name : parent + "." + name;
}

void log(const std::string& line) {
    if (KineExporter::log) {
        KineExporter::log(line);
    }
}

} // namespace

KineExportSession::KineExportSession(std::vector<KineImage>& imageLibrary,
                                     const KineExportOptions& options, bool checkProcessedTimelines)
    : _images(imageLibrary), _options(options), _checkProcessed(checkProcessedTimelines) {}

KineClip KineExportSession::run(EditorClip& clip) {
    _clip.originalTransform = clip.matrix();
    _clip.root = exportTimeline(clip, "", 1, platform::Matrix{});
    scalePass();
    return std::move(_clip);
}

// Gives the first and last frame to export, both inclusive; an end of 0 or less means the last
// frame. With 10 frames, 3 to 20 becomes 3 to 10. A timeline without frames gives 1 to 0, which
// the caller's loop skips.
std::pair<int, int> KineExportSession::frameRange(const std::string& path, int totalFrames) const {
    const int first = _options.getStartFrame(path);
    const int last = _options.getEndFrame(path);
    if (last > 0 && first > last) {
        // The timeline would come out empty without a word.
        throw KineExportError("[KineExporter] The start frame " + std::to_string(first) + " of " +
                              (path.empty() ? std::string("the root") : "'" + path + "'") +
                              " lies after its end frame " + std::to_string(last));
    }
    // The range always stays inside the timeline's frames, whatever was asked.
    const int end = last <= 0 ? totalFrames : std::min(last, totalFrames);
    const int start = std::clamp(first, 1, std::max(totalFrames, 1));
    return {start, end};
}

// `incoming` combines the matrices from below the root down to this clip. It serves to find the
// scale at which pictures are shown and is not stored in the layer.
KineLayer KineExportSession::exportTimeline(EditorClip& clip, const std::string& path, int depth,
                                            const platform::Matrix& incoming) {
    const std::int32_t shift = _options.getFrameShift(path);
    std::int32_t index = -1;
    // A clip shown in many frames of its parent is exported once and found here afterwards, so
    // later frames add just a layer with their own matrix. Without _checkProcessed nothing is
    // recorded.
    if (const auto done = _processed.find(&clip); done != _processed.end() && shift == 0) {
        index = done->second;
    } else {
        const int total = std::max(clip.totalFrames(), 0);
        KineTimeline timeline;
        timeline.framesNum = total;
        // Frames are numbered from 1, so slot 0 stays empty, as do the slots outside the start and
        // end range.
        timeline.frames.resize(static_cast<std::size_t>(total) + 1);
        if (total > 1) {
            log("KineExporter.getTimeline : " + std::to_string(total) + " " + dottedName(clip));
        }
        const bool flatten = _options.getFlattenLayers(path) && !_options.getBreakApart(path);
        const int depthLimit = _options.getDepthLimit(path);
        const auto [start, end] = frameRange(path, total);
        for (int f = start; f <= end; ++f) {
            clip.gotoAndStop(f);
            KineFrame frame;
            const std::string label = clip.currentLabel();
            if (!label.empty() && !timeline.frameLabels.contains(label)) {
                timeline.frameLabels.emplace(label, f);
            }
            std::int32_t images = 0;
            // A frame becomes one picture when flattening is asked for or the depth limit is
            // reached, provided nothing below it moves; otherwise its children are exported, even
            // past the limit. With a limit of 2, the root at depth 1 is still taken apart.
            if ((flatten || depth >= depthLimit) && isStillFrame(clip)) {
                if (auto layer = exportImage(clip, childPath(path, kFlatImage), incoming, true)) {
                    // The layer returned by exportTimeline() carries the clip's matrix; keeping it
                    // on the picture as well would apply it twice.
                    layer->matrix = platform::Matrix{};
                    frame.layers.push_back(*layer);
                    images = 1;
                }
            } else {
                for (std::size_t i = 0; i < clip.numChildren(); ++i) {
                    EditorObject& child = clip.childAt(i);
                    const std::string path2 = childPath(path, child.name());
                    if (_options.getIgnore(path2)) {
                        continue;
                    }
                    const platform::Matrix transform = followedBy(child.matrix(), incoming);
                    if (auto layer = exportFrameLayer(child, path2, depth + 1, transform)) {
                        // A nested timeline counts with the most images it shows in one frame. It
                        // is already in the library, since children are pushed before their
                        // parent.
                        images += layer->type == KineLayer::TYPE_IMAGE
                                      ? 1
                                      : _clip.timelineLibrary[layer->libraryID].maxImages;
                        frame.layers.push_back(*layer);
                    }
                }
            }
            timeline.maxImages = std::max(timeline.maxImages, images);
            frame.layersNum = static_cast<std::int32_t>(frame.layers.size());
            timeline.frames[static_cast<std::size_t>(f)] = std::move(frame);
        }
        if (shift != 0) {
            shiftFrames(timeline, shift);
        }
        _clip.timelineLibrary.push_back(std::move(timeline));
        index = static_cast<std::int32_t>(_clip.timelineLibrary.size() - 1);
        if (_checkProcessed) {
            _processed[&clip] = index;
        }
    }
    KineLayer layer;
    layer.type = KineLayer::TYPE_TIMELINE;
    layer.libraryID = index;
    layer.matrix = clip.matrix();
    // The export scale goes into the translation alone; the axes stay as they are because the
    // pictures at the leaves are drawn larger by the same factor.
    layer.matrix.tx *= _options.scale;
    layer.matrix.ty *= _options.scale;
    layer.referencable = isReferencable(path);
    layer.pathID = KineExporter::getPathID(_clip, path, layer.referencable);
    return layer;
}

void KineExportSession::shiftFrames(KineTimeline& timeline, std::int32_t shift) const {
    const std::int64_t total = timeline.framesNum;
    if (total <= 0) {
        return;
    }
    // A true modulo: a shift of several whole turns still lands inside 1 to total.
    std::vector<std::optional<KineFrame>> shifted(timeline.frames.size());
    for (std::int64_t i = 1; i <= total; ++i) {
        // With 5 frames and a shift of 2, frame 4 goes to (3 + 2) % 5 + 1 = 1. With a shift of -1,
        // frame 1 gives a remainder of -1, which the added total turns into 4, so it lands on 5.
        const std::int64_t to = (((i - 1 + shift) % total) + total) % total + 1;
        shifted[static_cast<std::size_t>(to)] =
            std::move(timeline.frames[static_cast<std::size_t>(i)]);
    }
    timeline.frames = std::move(shifted);
}

std::optional<KineLayer> KineExportSession::exportFrameLayer(EditorObject& child,
                                                             const std::string& path, int depth,
                                                             const platform::Matrix& incoming) {
    if (EditorClip* clip = child.asClip()) {
        // A single-frame clip with nothing moving inside needs no timeline and is drawn as one
        // picture, unless its path is to be broken apart.
        if (isStillClip(*clip) && !_options.getBreakApart(path)) {
            return exportImage(child, path, incoming, true);
        }
        return exportTimeline(*clip, path, depth, incoming);
    }
    return exportImage(child, path, incoming, true);
}

// Draws the object at the export scale to identify its picture, then again if this use changes the
// picture's scale. The returned layer still lacks its pivot and final axis scales, which depend on
// uses yet to come.
std::optional<KineLayer> KineExportSession::exportImage(EditorObject& object,
                                                        const std::string& path,
                                                        const platform::Matrix& incoming,
                                                        bool merge) {
    if (object.bounds().isEmpty()) {
        return std::nullopt;
    }
    const double quality = _options.getQuality(path);
    const bool trim = _options.getTrim(path);
    const bool allowAlpha = _options.getAllowAlpha(path);
    const int edge = _options.pngEdge;
    if (const auto text = object.staticText()) {
        log("KineExporter.getImage text : " + *text);
    }
    platform::Rectangle bounds;
    auto raw = KineExporter::drawGraphic(object, &bounds, quality, _options.scale, _options.scale,
                                         edge, trim, allowAlpha);
    const bool optimiseScale = _options.getOptimiseScale(path);
    KineImage& image = imageFor(std::move(raw), bounds, quality, optimiseScale, merge);
    if (KineExporter::checkForMasks) {
        const double pixels = static_cast<double>(image.raw.width) * image.raw.height;
        const double share = static_cast<double>(ExportBitmaps::countPixels(image.raw, 0)) / pixels;
        if (share > 0.994) {
            log("[KineExporter.getImage] POTENTIAL MASK " + std::to_string(image.libraryID) + " " +
                std::to_string(share));
        }
    }
    // The scale this use asks of the picture: the largest of its uses, or 1
    // without scale optimisation, within the caps.
    double scaleX = 1, scaleY = 1;
    if (optimiseScale) {
        scaleX = std::max(image.maxScaleX, MatrixUtils::getScaleX(incoming));
        scaleY = std::max(image.maxScaleY, MatrixUtils::getScaleY(incoming));
    }
    applyScaleCaps(image, path, scaleX, scaleY);
    const platform::Rectangle rect = KineExporter::drawingRect(object, {});
    scaleX = coarseFillingScale(rect.width, quality, scaleX);
    scaleY = coarseFillingScale(rect.height, quality, scaleY);
    // The bitmap is redrawn whenever its scale changes, so that the two always agree.
    bool changed = scaleX != image.maxScaleX || scaleY != image.maxScaleY;
    image.maxScaleX = scaleX;
    image.maxScaleY = scaleY;
    if (!image.angleOptimised && _options.getOptimiseRotation(path)) {
        image.angleOptimised = true;
        changed = true;
    }
    if (changed) {
        platform::Rectangle redrawn;
        // `raw` stays as first drawn, because later objects are compared with it; the redraw
        // replaces `image` alone.
        image.image =
            KineExporter::drawGraphic(object, &redrawn, quality, image.maxScaleX * _options.scale,
                                      image.maxScaleY * _options.scale, edge, trim, allowAlpha);
        image.bounds = redrawn;
    }
    KineLayer layer;
    layer.type = KineLayer::TYPE_IMAGE;
    layer.libraryID = image.libraryID;
    layer.matrix = object.matrix();
    layer.matrix.tx *= _options.scale;
    layer.matrix.ty *= _options.scale;
    layer.referencable = isReferencable(path);
    layer.pathID = KineExporter::getPathID(_clip, path, layer.referencable);
    // Here drawGraphic() has left the object's own alpha out of the pixels, so it has to travel on
    // the layer. Objects that differ just in alpha can then share a picture.
    if (allowAlpha) {
        layer.alpha = object.colorTransform().alphaMultiplier;
    }
    return layer;
}

// Returns a stored picture equal to `raw`, or appends a new one. The index starts empty with the
// session, so pictures already in the library are not merged with. Without `merge` the index is
// neither searched nor extended.
KineImage& KineExportSession::imageFor(platform::image::RgbaImage raw,
                                       const platform::Rectangle& bounds, double quality,
                                       bool optimiseScale, bool merge) {
    // Uses with and without scale optimisation keep pictures of their own:
    // one kept at its natural size is never redrawn for a larger use.
    auto& sameSize = _imagesBySize[{raw.width, raw.height, optimiseScale}];
    if (merge) {
        // Equal pixels are one picture only when they also sit the same way on
        // their origin and were drawn at the same quality: otherwise the
        // shared pivot or axis scale would misplace one of the users.
        for (std::int32_t id : sameSize) {
            KineImage& candidate = _images[static_cast<std::size_t>(id)];
            if (candidate.quality == quality && candidate.bounds == bounds &&
                ExportBitmaps::equalPixels(candidate.raw, raw)) {
                return candidate;
            }
        }
    }
    KineImage image;
    // Copied first and moved second; the other way round would copy from a moved-out bitmap.
    image.image = raw;
    image.raw = std::move(raw);
    image.quality = quality;
    image.bounds = bounds;
    image.libraryID = static_cast<std::int32_t>(_images.size());
    _images.push_back(std::move(image));
    if (merge) {
        sameSize.push_back(_images.back().libraryID);
    }
    return _images.back();
}

// Scales are factors over `raw`, which already includes quality and export scale. A raw width of
// 516 with an edge of 2 leaves 512 pixels of content; a scale of 5 would give 2560, so a limit of
// 2044 lowers it to about 3.992. The axes are capped separately.
void KineExportSession::applyScaleCaps(const KineImage& image, const std::string& path,
                                       double& scaleX, double& scaleY) const {
    const int edge = _options.pngEdge;
    const double wc = image.raw.width - 2.0 * edge;
    const double hc = image.raw.height - 2.0 * edge;
    if (wc <= 0 || hc <= 0) {
        return;
    }
    auto cap = [](double& scale, double content, double limit) {
        if (limit > 0 && scale * content > limit) {
            // Just under the limit, so that rounding the drawing up stays inside it.
            scale = (limit - 1e-6) / content;
        }
    };
    if (_options.getOptimiseScale(path)) {
        if (const auto size = _options.getMaxSize(path)) {
            cap(scaleX, wc, size->x);
            cap(scaleY, hc, size->y);
        }
    }
    // The global caps hold whether or not scale optimisation is on, and leave
    // room for the edges, so that every picture fits a texture of the atlas.
    const double side = KineExporter::maxTextureSide - 2.0 * edge;
    cap(scaleX, wc, std::min<double>(KineExporter::maxWidth, side));
    cap(scaleY, hc, std::min<double>(KineExporter::maxHeight, side));
}

// At quality 0.5 and export scale 1, 101 units at scale 1 take 50.5 pixels, rounded up to 51; the
// result is 51 / 50.5, about 1.0099, which fills the 51 pixels.
double KineExportSession::coarseFillingScale(double units, double quality, double scale) const {
    // Drawn coarser than a pixel per unit, a picture rounded up to whole
    // pixels would have its layer reach up to a pixel, many units, past it;
    // stretched to fill them, its layer covers exactly its rectangle. Drawn
    // finer, its pixels stay square on the units (they land on the screen's
    // pixels, edges crisp), and the rounding reaches under a unit past it.
    const double perUnit = quality * _options.scale;
    if (!(perUnit * scale < 1)) {
        return scale;
    }
    const double whole = KineExporter::drawnPixels(units, quality, scale * _options.scale);
    double filling = whole / (units * perUnit);
    // Rounding may leave the drawing a hair over the whole pixels, which
    // would add one more.
    for (int step = 0; step < 8 && std::isfinite(filling) &&
                       KineExporter::drawnPixels(units, quality, filling * _options.scale) > whole;
         ++step) {
        filling = std::nextafter(filling, 0.0);
    }
    return filling;
}

// Goes over the library rather than the tree: a timeline used by several layers is stored once, so
// its layers are divided once. A second run would divide them again.
void KineExportSession::scalePass() {
    for (KineTimeline& timeline : _clip.timelineLibrary) {
        for (auto& frame : timeline.frames) {
            if (!frame) {
                continue;
            }
            for (KineLayer& layer : frame->layers) {
                if (layer.type == KineLayer::TYPE_IMAGE) {
                    KineExporter::scaleFrameLayer(layer, _clip, _images, _options);
                }
            }
        }
    }
}

bool KineExportSession::isStillClip(EditorClip& clip) {
    return clip.totalFrames() <= 1 && isStillFrame(clip);
}

// Looks at the children of the frame the clip is stopped on and, through isStillClip(), at theirs.
// Objects that are not clips count as still, as does a frame without children.
bool KineExportSession::isStillFrame(EditorClip& clip) {
    for (std::size_t i = 0; i < clip.numChildren(); ++i) {
        if (EditorClip* child = clip.childAt(i).asClip(); child && !isStillClip(*child)) {
            return false;
        }
    }
    return true;
}

// The topmost ancestor is left out: a clip "b" inside "a" inside the top clip gives "a.b". A clip
// without a parent gives its own name.
std::string KineExportSession::dottedName(const EditorClip& clip) {
    std::string name = clip.name();
    for (const EditorClip* up = clip.parent(); up != nullptr && up->parent() != nullptr;
         up = up->parent()) {
        name = up->name() + "." + name;
    }
    return name;
}

} // namespace framework::kine
