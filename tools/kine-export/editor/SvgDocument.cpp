/*
 * Parses an SVG with librsvg, works out its pixel size and the box of its visible ink once, and
 * then renders it on demand. The constructor either yields a complete picture or throws, so the
 * destructor and render can use the handle without a null check.
 */
#include "SvgDocument.h"

#include <algorithm>
#include <stdexcept>

#include <librsvg/rsvg.h>

namespace tools::kine {

namespace {

// Takes over error, which may be null, and frees it once its text is copied.
[[noreturn]] void fail(const std::string& origin, GError* error) {
    std::string message = "cannot read the SVG picture " + origin;
    if (error != nullptr) {
        message += ": ";
        message += error->message;
        g_error_free(error);
    }
    throw std::runtime_error(message);
}

} // namespace

SvgDocument::SvgDocument(const std::string& markup, const std::string& origin) {
    GError* error = nullptr;
    _handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(markup.data()),
                                        markup.size(), &error);
    if (_handle == nullptr) {
        fail(origin, error);
    }
    // Must precede the size query: at 96 dpi a width of 1in becomes 96 pixels.
    rsvg_handle_set_dpi(_handle, 96);
    gdouble width = 0, height = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(_handle, &width, &height) || width <= 0 ||
        height <= 0) {
        // The destructor does not run when the constructor throws, so the failure branches from
        // here on release the handle themselves.
        g_object_unref(_handle);
        throw std::runtime_error("the SVG picture " + origin + " needs a width and a height");
    }
    _width = width;
    _height = height;
    const RsvgRectangle viewport{0, 0, _width, _height};
    RsvgRectangle ink{}, logical{};
    if (!rsvg_handle_get_geometry_for_layer(_handle, nullptr, &viewport, &ink, &logical, &error)) {
        g_object_unref(_handle);
        fail(origin, error);
    }
    // The picture shows only what lies inside its own width and height.
    const double left = std::max(ink.x, 0.0), top = std::max(ink.y, 0.0);
    // Ink from -10 to 50 in a picture 40 wide becomes 0 to 40; ink wholly outside gives an empty
    // rectangle.
    const double right = std::min(ink.x + ink.width, _width);
    const double bottom = std::min(ink.y + ink.height, _height);
    _ink = right > left && bottom > top ? platform::Rectangle{left, top, right - left, bottom - top}
                                        : platform::Rectangle{};
}

SvgDocument::~SvgDocument() {
    g_object_unref(_handle);
}

void SvgDocument::render(cairo_t* cr) const {
    // The same viewport as in the measurement, so that inkBounds fits what is drawn.
    const RsvgRectangle viewport{0, 0, _width, _height};
    rsvg_handle_render_document(_handle, cr, &viewport, nullptr);
}

} // namespace tools::kine
