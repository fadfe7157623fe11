#pragma once

#include "platform/geom/Rectangle.h"

#include <string>

#include <cairo.h>

typedef struct _RsvgHandle RsvgHandle;

namespace tools::kine {

/// One parsed SVG picture (librsvg), drawn in its own user units: a picture
/// with width="w" height="h" covers (0, 0, w, h).
class SvgDocument {
public:
    /// Throws std::runtime_error naming `origin` when the SVG cannot be read.
    SvgDocument(const std::string& markup, const std::string& origin);
    ~SvgDocument();
    SvgDocument(const SvgDocument&) = delete;
    SvgDocument& operator=(const SvgDocument&) = delete;

    /// The rectangle the painted pixels cover, in user units.
    const platform::Rectangle& inkBounds() const { return _ink; }
    void render(cairo_t* cr) const;

private:
    RsvgHandle* _handle = nullptr;
    double _width = 0;
    double _height = 0;
    platform::Rectangle _ink;
};

} // namespace tools::kine
