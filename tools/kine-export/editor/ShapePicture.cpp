/*
 * Draws a rectangle, rounded rectangle or ellipse from a ShapeSpec and reports the box it covers.
 * bounds and paint use the same tests for an empty rectangle and a visible stroke, and must keep
 * doing so for the box to match the pixels.
 */
#include "ShapePicture.h"

#include <algorithm>
#include <numbers>

namespace tools::kine {

namespace {

void setColor(cairo_t* cr, std::uint32_t rgba) {
    cairo_set_source_rgba(cr, ((rgba >> 24) & 0xffu) / 255.0, ((rgba >> 16) & 0xffu) / 255.0,
                          ((rgba >> 8) & 0xffu) / 255.0, (rgba & 0xffu) / 255.0);
}

} // namespace

ShapePicture::ShapePicture(std::string name, const framework::kine::EditorClip* parent,
                           ShapeSpec spec)
    : EditorNode(std::move(name), parent), _spec(spec) {}

platform::Rectangle ShapePicture::bounds() const {
    if (_spec.rect.isEmpty()) {
        return {};
    }
    const bool stroked = (_spec.stroke & 0xffu) != 0 && _spec.strokeWidth > 0;
    const double half = stroked ? _spec.strokeWidth / 2 : 0;
    // Cairo centres a stroke on the outline, so half of it lies outside: a 100 by 50 rectangle at
    // 0, 0 with stroke 4 gives -2, -2, 104, 54.
    return {_spec.rect.x - half, _spec.rect.y - half, _spec.rect.width + 2 * half,
            _spec.rect.height + 2 * half};
}

void ShapePicture::paint(cairo_t* cr) const {
    const auto& r = _spec.rect;
    if (r.isEmpty()) {
        return;
    }
    cairo_save(cr);
    cairo_new_path(cr);
    if (_spec.kind == ShapeSpec::Kind::Ellipse) {
        cairo_translate(cr, r.x + r.width / 2, r.y + r.height / 2);
        cairo_scale(cr, r.width / 2, r.height / 2);
        cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
        // Dropping the scale before stroking keeps the line equally wide all round. The path
        // survives, as cairo does not save it with the state; the new save pairs with the final
        // restore.
        cairo_restore(cr);
        cairo_save(cr);
    } else {
        // A radius of 15 on a 40 by 20 rectangle becomes 10, so the corners cannot overlap.
        // cairo_arc draws the straight side from the previous arc's end.
        const double k = std::min({_spec.cornerRadius, r.width / 2, r.height / 2});
        const double pi = std::numbers::pi;
        cairo_arc(cr, r.x + r.width - k, r.y + k, k, -pi / 2, 0);
        cairo_arc(cr, r.x + r.width - k, r.y + r.height - k, k, 0, pi / 2);
        cairo_arc(cr, r.x + k, r.y + r.height - k, k, pi / 2, pi);
        cairo_arc(cr, r.x + k, r.y + k, k, pi, 3 * pi / 2);
        cairo_close_path(cr);
    }
    if ((_spec.fill & 0xffu) != 0) {
        setColor(cr, _spec.fill);
        cairo_fill_preserve(cr);
    }
    if ((_spec.stroke & 0xffu) != 0 && _spec.strokeWidth > 0) {
        setColor(cr, _spec.stroke);
        cairo_set_line_width(cr, _spec.strokeWidth);
        cairo_stroke_preserve(cr);
    }
    // The restore alone would leave the path behind in cr.
    cairo_new_path(cr);
    cairo_restore(cr);
}

} // namespace tools::kine
