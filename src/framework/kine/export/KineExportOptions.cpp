/*
 * Stores each option in a map keyed by dotted path and answers lookups in one of two ways.
 * Inherited options go through `alongPath`, which walks from the root entry down to the path asked
 * for; the others look up the exact path and fall back to a default. The constructor fills the
 * root entries that the inherited lookups start from.
 */
#include "framework/kine/export/KineExportOptions.h"

#include <cmath>
#include <limits>
#include <sstream>
#include <stdexcept>

namespace framework::kine {

KineExportOptions::KineExportOptions(double scale, double quality, std::int32_t startFrame,
                                     double endFrame, bool flattenLayers, bool optimiseScale,
                                     std::int32_t pngEdge, bool optimiseRotation)
    : scale(scale), pngEdge(pngEdge) {
    addQuality("", quality);
    _startFrame[""] = startFrame;
    _endFrame[""] = endFrame;
    _flattenLayers[""] = flattenLayers;
    // Read by exact path, so this holds for the root alone; a nested clip needs its own entry.
    _breakApart[""] = true;
    _optimiseScale[""] = optimiseScale;
    _optimiseRotation[""] = optimiseRotation;
    _depthLimit[""] = std::numeric_limits<std::int32_t>::max();
    _ignore[""] = false;
    _trim[""] = false;
    _allowAlpha[""] = false;
}

void KineExportOptions::addQuality(const std::string& path, double quality) {
    // `isfinite` also turns away NaN and infinity, which would spread through the product in
    // `getQuality`.
    if (!(std::isfinite(quality) && quality > 0)) {
        std::ostringstream message;
        message << "[KineExportOptions.addQuality] The quality of "
                << (path.empty() ? std::string("the root") : "'" + path + "'")
                << " must be a number above 0, not " << quality;
        throw std::invalid_argument(message.str());
    }
    _quality[path] = quality;
}

// For "a.b" the walk applies the root entry, then "a", then "a.b" or, failing that, "a.*". An own
// entry replaces the wildcard at its level, so the two never combine. A first element has no
// wildcard, because `wildcard` is empty while `prefix` is.
template <typename T, typename Apply>
T KineExportOptions::alongPath(const Entries<T>& entries, std::string_view path, Apply apply) {
    const auto root = entries.find(std::string_view{});
    T value = root != entries.end() ? root->second : T{};
    if (path.empty()) {
        return value;
    }
    std::string prefix;
    std::size_t start = 0;
    while (start <= path.size()) {
        // Without a further dot, `find` gives npos, which is cut to the path's end; `start` then
        // moves past the end and the loop stops.
        const std::size_t dot = std::min(path.find('.', start), path.size());
        const std::string_view element = path.substr(start, dot - start);
        const std::string wildcard = prefix.empty() ? std::string{} : prefix + ".*";
        prefix = prefix.empty() ? std::string{element} : prefix + "." + std::string{element};
        if (const auto own = entries.find(prefix); own != entries.end()) {
            value = apply(value, own->second);
        } else if (!wildcard.empty()) {
            if (const auto all = entries.find(wildcard); all != entries.end()) {
                value = apply(value, all->second);
            }
        }
        start = dot + 1;
    }
    return value;
}

template <typename T>
T KineExportOptions::deepest(const Entries<T>& entries, std::string_view path) {
    // Drops the value so far, so the last entry met wins.
    return alongPath(entries, path, [](const T&, const T& entry) { return entry; });
}

template <typename T>
T KineExportOptions::exact(const Entries<T>& entries, std::string_view path, T fallback) {
    const auto it = entries.find(path);
    return it != entries.end() ? it->second : fallback;
}

double KineExportOptions::getQuality(std::string_view path) const {
    // With 2 at the root, 0.5 on "a" and 3 on "a.*", "a.b" gets 2 x 0.5 x 3 = 3.
    return alongPath(_quality, path, [](double value, double entry) { return value * entry; });
}

std::int32_t KineExportOptions::getStartFrame(std::string_view path) const {
    // A nested clip without an entry starts at 1, whatever the root's start frame is.
    return exact(_startFrame, path, std::int32_t{1});
}

std::int32_t KineExportOptions::getEndFrame(std::string_view path) const {
    const double frame = exact(_endFrame, path, 0.0);
    // Read back as an integer; a value that no integer holds means "to the end".
    if (!std::isfinite(frame) || frame < 0 ||
        frame > static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
        // Rejected before the cast, since converting a double outside the integer's range is
        // undefined. A fraction is cut off: 7.9 gives 7.
        return 0;
    }
    return static_cast<std::int32_t>(frame);
}

bool KineExportOptions::getFlattenLayers(std::string_view path) const {
    return deepest(_flattenLayers, path);
}

bool KineExportOptions::getBreakApart(std::string_view path) const {
    return exact(_breakApart, path, false);
}

bool KineExportOptions::getOptimiseScale(std::string_view path) const {
    return deepest(_optimiseScale, path);
}

bool KineExportOptions::getOptimiseRotation(std::string_view path) const {
    return deepest(_optimiseRotation, path);
}

std::int32_t KineExportOptions::getDepthLimit(std::string_view path) const {
    // The root entry is the largest int32, so depth is in effect unlimited until an entry lowers
    // it.
    return deepest(_depthLimit, path);
}

bool KineExportOptions::getIgnore(std::string_view path) const {
    return exact(_ignore, path, false);
}

bool KineExportOptions::getTrim(std::string_view path) const {
    return deepest(_trim, path);
}

std::int32_t KineExportOptions::getFrameShift(std::string_view path) const {
    return exact(_frameShift, path, std::int32_t{0});
}

bool KineExportOptions::getAllowAlpha(std::string_view path) const {
    return deepest(_allowAlpha, path);
}

std::optional<platform::Point> KineExportOptions::getMaxSize(std::string_view path) const {
    const auto it = _maxSize.find(path);
    if (it == _maxSize.end()) {
        // Empty means no limit was set for this exact path; a parent's size is not consulted.
        return std::nullopt;
    }
    return it->second;
}

} // namespace framework::kine
