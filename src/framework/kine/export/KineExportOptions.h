#pragma once

#include "platform/geom/Point.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace framework::kine {

/// The settings of one export, set for the root ("") and for any dotted path.
/// Most options are inherited down the path: a setting on a clip holds for
/// everything inside it until a deeper one says otherwise, and "parent.*"
/// sets every direct child of parent that has no entry of its own. Quality is
/// the product of the entries along the path. Start and end frame, break
/// apart, ignore, frame shift and max size are read from the exact path only.
class KineExportOptions {
public:
    /// Throws std::invalid_argument for a quality that `addQuality` refuses.
    explicit KineExportOptions(double scale = 1, double quality = 1, std::int32_t startFrame = 1,
                               double endFrame = 0, bool flattenLayers = false,
                               bool optimiseScale = true, std::int32_t pngEdge = 4,
                               bool optimiseRotation = false);

    /// Pictures are drawn at quality x scale pixels per source unit and every
    /// layer's translation is multiplied by it.
    double scale = 1;
    /// Transparent margin in pixels around every drawn picture.
    std::int32_t pngEdge = 4;

    /// Throws std::invalid_argument for a quality that is not a finite number
    /// above 0: it would draw no pixels, or mirror the picture.
    void addQuality(const std::string& path, double quality);
    void addStartFrame(const std::string& path, std::int32_t frame) { _startFrame[path] = frame; }
    void addEndFrame(const std::string& path, double frame) { _endFrame[path] = frame; }
    void addFlattenLayers(const std::string& path) { _flattenLayers[path] = true; }
    void addBreakApart(const std::string& path) { _breakApart[path] = true; }
    void addOptimiseScale(const std::string& path, bool value = false) {
        _optimiseScale[path] = value;
    }
    void addOptimiseRotation(const std::string& path, bool value = true) {
        _optimiseRotation[path] = value;
    }
    void addDepthLimit(const std::string& path, std::int32_t limit) { _depthLimit[path] = limit; }
    void addIgnore(const std::string& path) { _ignore[path] = true; }
    void addTrim(const std::string& path) { _trim[path] = true; }
    void addFrameShift(const std::string& path, std::int32_t shift) { _frameShift[path] = shift; }
    void addAllowAlpha(const std::string& path, bool allow) { _allowAlpha[path] = allow; }
    void addMaxSize(const std::string& path, platform::Point size) { _maxSize[path] = size; }

    double getQuality(std::string_view path) const;
    std::int32_t getStartFrame(std::string_view path) const;
    std::int32_t getEndFrame(std::string_view path) const;
    bool getFlattenLayers(std::string_view path) const;
    bool getBreakApart(std::string_view path) const;
    bool getOptimiseScale(std::string_view path) const;
    bool getOptimiseRotation(std::string_view path) const;
    std::int32_t getDepthLimit(std::string_view path) const;
    bool getIgnore(std::string_view path) const;
    bool getTrim(std::string_view path) const;
    std::int32_t getFrameShift(std::string_view path) const;
    bool getAllowAlpha(std::string_view path) const;
    std::optional<platform::Point> getMaxSize(std::string_view path) const;

private:
    template <typename T> using Entries = std::map<std::string, T, std::less<>>;

    /// Walks the path from the root, applying each entry met (the prefix's
    /// own, else its parent's wildcard) with `apply`.
    template <typename T, typename Apply>
    static T alongPath(const Entries<T>& entries, std::string_view path, Apply apply);
    template <typename T> static T deepest(const Entries<T>& entries, std::string_view path);
    template <typename T>
    static T exact(const Entries<T>& entries, std::string_view path, T fallback);

    Entries<double> _quality;
    Entries<std::int32_t> _startFrame;
    Entries<double> _endFrame;
    Entries<bool> _flattenLayers;
    Entries<bool> _breakApart;
    Entries<bool> _optimiseScale;
    Entries<bool> _optimiseRotation;
    Entries<std::int32_t> _depthLimit;
    Entries<bool> _ignore;
    Entries<bool> _trim;
    Entries<std::int32_t> _frameShift;
    Entries<bool> _allowAlpha;
    Entries<platform::Point> _maxSize;
};

} // namespace framework::kine
