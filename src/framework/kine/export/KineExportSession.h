#pragma once

#include "framework/kine/data/KineClip.h"
#include "framework/kine/data/KineImage.h"
#include "framework/kine/export/EditorClip.h"
#include "framework/kine/export/KineExportOptions.h"

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace framework::kine {

/// The state of one export (used by KineExporter): the clip being built, the
/// numbering of paths, the pictures met so far by size, and the timelines
/// already exported by display object.
class KineExportSession {
public:
    KineExportSession(std::vector<KineImage>& imageLibrary, const KineExportOptions& options,
                      bool checkProcessedTimelines);

    KineClip run(EditorClip& clip);
    /// One picture of `object` at `path`; none when its bounds are empty.
    std::optional<KineLayer> exportImage(EditorObject& object, const std::string& path,
                                         const platform::Matrix& incoming, bool merge);

private:
    KineLayer exportTimeline(EditorClip& clip, const std::string& path, int depth,
                             const platform::Matrix& incoming);
    std::optional<KineLayer> exportFrameLayer(EditorObject& child, const std::string& path,
                                              int depth, const platform::Matrix& incoming);
    void shiftFrames(KineTimeline& timeline, std::int32_t shift) const;
    std::pair<int, int> frameRange(const std::string& path, int totalFrames) const;
    KineImage& imageFor(platform::image::RgbaImage raw, const platform::Rectangle& bounds,
                        double quality, bool optimiseScale, bool merge);
    /// Caps a picture's scales so that it keeps its path's maximum size and
    /// fits a texture of the atlas.
    void applyScaleCaps(const KineImage& image, const std::string& path, double& scaleX,
                        double& scaleY) const;
    /// The scale, from `scale`, at which a picture `units` long at `quality`
    /// is drawn: stretched to fill its whole pixels when drawn coarser than
    /// a pixel per unit.
    double coarseFillingScale(double units, double quality, double scale) const;
    void scalePass();
    static bool isStillClip(EditorClip& clip);
    static bool isStillFrame(EditorClip& clip);
    static std::string dottedName(const EditorClip& clip);

    std::vector<KineImage>& _images;
    const KineExportOptions& _options;
    bool _checkProcessed;
    KineClip _clip;
    /// Pictures by width, height and scale optimisation.
    std::map<std::tuple<int, int, bool>, std::vector<std::int32_t>> _imagesBySize;
    std::map<const EditorClip*, std::int32_t> _processed;
};

} // namespace framework::kine
