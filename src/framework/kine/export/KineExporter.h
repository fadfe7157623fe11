#pragma once

#include "framework/kine/data/KineClip.h"
#include "framework/kine/data/KineImage.h"
#include "framework/kine/export/EditorClip.h"
#include "framework/kine/export/EditorStage.h"
#include "framework/kine/export/KineExportOptions.h"

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace framework::kine {

/// An export that cannot go on: a picture whose bitmap cannot be made.
class KineExportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Converts an editor timeline clip into a KineClip and draws every picture it
/// shows into an image library. Image k of the library becomes the atlas
/// sub-texture "i" + k. Exports run one at a time.
///
///     std::vector<KineImage> images;
///     KineExportOptions options(1, 2);          // scale 1, quality 2
///     options.addBreakApart("logo");
///     auto clip = KineExporter::exportMovieClip(&root, images, &options);
class KineExporter {
public:
    /// The most pixels that a scale-optimised picture's content may span.
    static inline std::int32_t maxWidth = 2044;
    static inline std::int32_t maxHeight = 2044;
    /// The largest texture side the atlases hold: a picture is never drawn
    /// bigger than this, its transparent edge included.
    static inline std::int32_t maxTextureSide = 2048;
    /// Log pictures that are nearly all empty.
    static inline bool checkForMasks = false;
    /// Receives the export's debug lines; none by default.
    static inline std::function<void(const std::string&)> log;
    /// When set, a clip to export is first added to it (and left there).
    static inline EditorStage* stage = nullptr;

    /// The clip exported from `clip`, its images appended to `imageLibrary`;
    /// none for a missing clip. Throws KineExportError when a picture's bitmap
    /// cannot be made.
    static std::optional<KineClip> exportMovieClip(EditorClip* clip,
                                                   std::vector<KineImage>& imageLibrary,
                                                   const KineExportOptions* options = nullptr,
                                                   bool checkProcessedTimelines = true);

    /// Draws one object into the library and returns its image layer, without
    /// scale pass or merging; none for a missing object.
    static std::optional<KineLayer> exportImage(EditorObject* sprite,
                                                std::vector<KineImage>& imageLibrary,
                                                const KineExportOptions* options = nullptr);

    /// A bitmap of `graphic`, its bounds grown on each side by the largest blur
    /// of its filters. A given empty rectangle receives the bounds used.
    /// The bitmap spans the rectangle at quality x scale pixels per unit,
    /// rounded up to whole pixels. Throws KineExportError when it cannot be
    /// made: a factor that is not above 0, or a size beyond the limits.
    static platform::image::RgbaImage drawGraphic(const EditorObject& graphic,
                                                  platform::Rectangle* bounds = nullptr,
                                                  double quality = 1, double scaleX = 1,
                                                  double scaleY = 1, int pngEdge = 0,
                                                  bool trim = false, bool drawFullAlpha = false);

    /// One bitmap per frame, each drawn against the union of the frames' bounds.
    static std::vector<platform::image::RgbaImage>
    drawMovieClip(EditorClip& clip, platform::Rectangle* bounds = nullptr, double quality = 1,
                  double scaleX = 1, double scaleY = 1, int pngEdge = 0, bool trim = false,
                  bool drawFullAlpha = false);

    /// The largest pathID of any layer of any timeline, 0 when there is none.
    static std::int32_t getMaxPathID(const KineClip& clip);

protected:
    /// The scale pass for one image layer of `clip`: the pivot from its
    /// picture's bounds, and its axes divided by the picture's largest scale
    /// times its quality, keeping their directions.
    static void scaleFrameLayer(KineLayer& layer, const KineClip& clip,
                                const std::vector<KineImage>& imageLibrary,
                                const KineExportOptions& options);
    /// The id of `path`: its index in the clip's `pathLibrary` when
    /// referencable, else in the export's list of other paths, appended when absent.
    static std::int32_t getPathID(KineClip& clip, const std::string& path, bool referencable);

private:
    friend class KineExportSession;

    KineExporter() = delete;

    /// The whole pixels that `units` take when drawn at quality x scale.
    static double drawnPixels(double units, double quality, double scale);
    /// The rectangle `graphic` is drawn against: `rect`, or its own bounds
    /// when that is empty, grown on each side by its filters' largest blur.
    static platform::Rectangle drawingRect(const EditorObject& graphic, platform::Rectangle rect);

    /// The numbering of non-referencable paths; every exportMovieClip empties it.
    static inline std::vector<std::string> _nonReferencablePaths;
};

} // namespace framework::kine
