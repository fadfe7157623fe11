#pragma once

#include "platform/image/RgbaImage.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace platform::text {

/// The system's fonts, found through fontconfig and drawn with SDL_ttf.
///
/// A font is named as the classic layer names it: "_sans", "_serif" and
/// "_typewriter" stand for the device's sans-serif, serif and monospace
/// faces; any other name is looked for as a family. Open faces are kept per
/// file and size for the life of the process. One thread.
class FontLibrary {
public:
    /// The font file fontconfig picks for `fontName`, or none.
    static std::optional<std::string> findFontFile(std::string_view fontName);

    /// One line of UTF-8 text in white on transparent pixels, at `size`
    /// pixels; an empty image for empty text or when no font can be opened.
    static image::RgbaImage renderLine(std::string_view fontName, int size, std::string_view line);
    /// The distance from one line's top to the next, in pixels (0 without a font).
    static int lineHeight(std::string_view fontName, int size);

private:
    struct Face;
    static Face* face(std::string_view fontName, int size);

    static std::map<std::pair<std::string, int>, std::shared_ptr<Face>>& faces();
};

} // namespace platform::text
