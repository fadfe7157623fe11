/*
 * Holds the export's entry points and the drawing they rest on. exportMovieClip() and
 * exportImage() each set up a short-lived KineExportSession, which calls back here for bitmaps,
 * path ids and the final scaling of layers. drawGraphic() maps an object's units to pixels and
 * scaleFrameLayer() relies on that same mapping, so a change to one has to be carried through to
 * the other. The list of non-referencable paths is static and outlives a session.
 */
#include "framework/kine/export/KineExporter.h"

#include "framework/kine/data/KineClipStats.h"
#include "framework/kine/export/ExportBitmaps.h"
#include "framework/kine/export/KineExportSession.h"
#include "framework/maths/MatrixUtils.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace framework::kine {

// A null clip returns before any shared state is touched. When a picture cannot be made the error
// passes through, and the pictures appended so far stay in the library.
std::optional<KineClip> KineExporter::exportMovieClip(EditorClip* clip,
                                                      std::vector<KineImage>& imageLibrary,
                                                      const KineExportOptions* options,
                                                      bool checkProcessedTimelines) {
    if (clip == nullptr) {
        return std::nullopt;
    }
    if (stage != nullptr) {
        stage->addChild(*clip);
    }
    _nonReferencablePaths.clear();
    // Declared before the session, which keeps a reference to it.
    const KineExportOptions defaults;
    KineExportSession session(imageLibrary, options ? *options : defaults, checkProcessedTimelines);
    return session.run(*clip);
}

void KineExporter::scaleFrameLayer(KineLayer& layer, const KineClip& /*clip*/,
                                   const std::vector<KineImage>& imageLibrary,
                                   const KineExportOptions& options) {
    const KineImage& image = imageLibrary[static_cast<std::size_t>(layer.libraryID)];
    const int edge = options.pngEdge;
    // Repeats the offset used by drawGraphic(), so the pivot is the pixel where the object's
    // origin was drawn. With x = -10, quality 2, export scale 1, largest scale 1.5 and an edge of
    // 2 it is 30 + 2 = 32.
    layer.pivotX = -image.bounds.x * image.quality * options.scale * image.maxScaleX + edge;
    layer.pivotY = -image.bounds.y * image.quality * options.scale * image.maxScaleY + edge;
    // The export scale is not divided out, so the picture stays enlarged by it, in step with the
    // layer's translation. At quality 2 and largest scale 2, a layer with an axis scale of 1 gets
    // 0.25.
    MatrixUtils::setScaleX(layer.matrix, MatrixUtils::getScaleX(layer.matrix) /
                                             (image.maxScaleX * image.quality));
    MatrixUtils::setScaleY(layer.matrix, MatrixUtils::getScaleY(layer.matrix) /
                                             (image.maxScaleY * image.quality));
}

// The two lists are numbered separately, so an id has to be read together with the layer's
// `referencable` flag.
std::int32_t KineExporter::getPathID(KineClip& clip, const std::string& path, bool referencable) {
    std::vector<std::string>& list = referencable ? clip.pathLibrary : _nonReferencablePaths;
    const auto found = std::find(list.begin(), list.end(), path);
    if (found != list.end()) {
        return static_cast<std::int32_t>(found - list.begin());
    }
    list.push_back(path);
    return static_cast<std::int32_t>(list.size() - 1);
}

std::optional<KineLayer> KineExporter::exportImage(EditorObject* sprite,
                                                   std::vector<KineImage>& imageLibrary,
                                                   const KineExportOptions* options) {
    if (sprite == nullptr) {
        return std::nullopt;
    }
    const KineExportOptions defaults;
    KineExportSession session(imageLibrary, options ? *options : defaults, true);
    return session.exportImage(*sprite, sprite->name(), sprite->matrix(), false);
}

platform::image::RgbaImage KineExporter::drawGraphic(const EditorObject& graphic,
                                                     platform::Rectangle* bounds, double quality,
                                                     double scaleX, double scaleY, int pngEdge,
                                                     bool trim, bool drawFullAlpha) {
    platform::Rectangle own;
    platform::Rectangle& rect = bounds ? *bounds : own;
    rect = drawingRect(graphic, rect);

    const double fx = quality * scaleX;
    const double fy = quality * scaleY;
    const double width = drawnPixels(rect.width, quality, scaleX) + 2.0 * pngEdge;
    const double height = drawnPixels(rect.height, quality, scaleY) + 2.0 * pngEdge;
    // The negated test also turns down NaN factors, and the finite checks come before the casts
    // because infinity and NaN have no integer value.
    if (!(fx > 0 && fy > 0) || !std::isfinite(width) || !std::isfinite(height) ||
        !ExportBitmaps::canMake(static_cast<std::int64_t>(width),
                                static_cast<std::int64_t>(height))) {
        std::ostringstream line;
        line << "KineExporter.drawGraphic: cannot make a bitmap for '" << graphic.name()
             << "': rectangle " << rect.x << ", " << rect.y << ", " << rect.width << " x "
             << rect.height << ", quality " << quality << ", scale " << scaleX << " x " << scaleY
             << ", edge " << pngEdge;
        if (log) {
            log(line.str());
        }
        throw KineExportError(line.str());
    }
    platform::image::RgbaImage bitmap(static_cast<int>(width), static_cast<int>(height));
    // Puts the rectangle's corner at pixel (edge, edge): with x = -10, a factor of 2 and an edge
    // of 2, -10 * 2 + 20 + 2 = 2.
    const platform::Matrix drawing{fx, 0, 0, fy, -rect.x * fx + pngEdge, -rect.y * fy + pngEdge};

    ColorTransform color = graphic.colorTransform();
    // This drops the object's own alpha; the ancestors' transforms are still concatenated below.
    if (drawFullAlpha) {
        color.alphaMultiplier = 1;
        color.alphaOffset = 0;
    }
    for (const EditorClip* up = graphic.parent(); up != nullptr; up = up->parent()) {
        color.concat(up->colorTransform());
    }
    graphic.draw(bitmap, drawing, color);

    if (trim) {
        const PixelRect opaque = ExportBitmaps::opaqueBounds(bitmap);
        // A bitmap without opaque pixels keeps its full size. Otherwise one pixel of margin stays
        // around the content where the bitmap has room for it.
        if (!opaque.isEmpty()) {
            const int left = std::max(opaque.x - 1, 0);
            const int top = std::max(opaque.y - 1, 0);
            const int right = std::min(opaque.x + opaque.width + 1, bitmap.width);
            const int bottom = std::min(opaque.y + opaque.height + 1, bitmap.height);
            auto trimmed = ExportBitmaps::copyRect(bitmap, {left, top, right - left, bottom - top});
            // The corner moves by the pixels cut off, turned back into units, so the pivot worked
            // out in scaleFrameLayer() still finds the origin. Cutting 6 pixels at a factor of 2
            // moves x by 3.
            rect.x += left / fx;
            rect.y += top / fy;
            rect.width -= (bitmap.width - trimmed.width) / fx;
            rect.height -= (bitmap.height - trimmed.height) / fy;
            bitmap = std::move(trimmed);
        }
    }
    return bitmap;
}

double KineExporter::drawnPixels(double units, double quality, double scale) {
    // Both coarseFillingScale() and drawGraphic() count pixels through this one expression, so
    // their rounding agrees. 10.1 units at a factor of 2 give 20.2, hence 21 pixels.
    return std::ceil(units * (quality * scale));
}

platform::Rectangle KineExporter::drawingRect(const EditorObject& graphic,
                                              platform::Rectangle rect) {
    if (rect.isEmpty()) {
        rect = graphic.bounds();
    }
    // Blurs and glows are drawn at the drawing's scale, so they reach as far
    // in the object's units at any scale; room grown with the scale would
    // make the picture outgrow the size caps and cut blurs drawn smaller.
    const double pad = EditorFilter::largestBlur(graphic.filters());
    // A largest blur of 4 turns a 10 x 10 rectangle at 0, 0 into 18 x 18 at -4, -4. A rectangle
    // passed in grows the same way.
    rect.x -= pad;
    rect.width += 2 * pad;
    rect.y -= pad;
    rect.height += 2 * pad;
    return rect;
}

std::vector<platform::image::RgbaImage> KineExporter::drawMovieClip(EditorClip& clip,
                                                                    platform::Rectangle* bounds,
                                                                    double quality, double scaleX,
                                                                    double scaleY, int pngEdge,
                                                                    bool trim, bool drawFullAlpha) {
    platform::Rectangle common;
    if (bounds != nullptr && !bounds->isEmpty()) {
        common = *bounds;
    } else {
        // The union has to be complete before the first frame is drawn, hence a pass of its own.
        // The caller gets it back without blur room, which drawGraphic() adds to a copy.
        for (int f = 1; f <= clip.totalFrames(); ++f) {
            clip.gotoAndStop(f);
            common = common.united(clip.bounds());
        }
        clip.gotoAndStop(1);
        if (bounds != nullptr) {
            *bounds = common;
        }
    }
    std::vector<platform::image::RgbaImage> frames;
    for (int f = 1; f <= clip.totalFrames(); ++f) {
        clip.gotoAndStop(f);
        // Every frame starts from the common rectangle, so that blur room and
        // trimming of one frame do not shift the next.
        platform::Rectangle rect = common;
        frames.push_back(
            drawGraphic(clip, &rect, quality, scaleX, scaleY, pngEdge, trim, drawFullAlpha));
    }
    return frames;
}

std::int32_t KineExporter::getMaxPathID(const KineClip& clip) {
    return KineClipStats::getMaxPathID(clip);
}

} // namespace framework::kine
