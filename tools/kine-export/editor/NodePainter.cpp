/*
 * Paints objects with cairo, using an offscreen CairoLayer where a colour or filter must act on an
 * object as a whole. drawInto starts a paint on an image and goes through a layer in every case,
 * while paintChild serves objects nested in a running paint and skips the layer for a plain child.
 * Both apply filters before colour, so a glow is recoloured along with its object.
 */
#include "NodePainter.h"

#include "CairoLayer.h"
#include "Paintable.h"

#include <cmath>

namespace tools::kine {

namespace {

// Square root of the area change, so turning or mirroring leaves it alone: scales of 2 and 8 give
// 4.
double matrixScale(const cairo_matrix_t& m) {
    return std::sqrt(std::fabs(m.xx * m.yy - m.xy * m.yx));
}

} // namespace

void NodePainter::drawInto(const Paintable& node, platform::image::RgbaImage& target,
                           const platform::Matrix& matrix,
                           const framework::kine::ColorTransform& color,
                           const std::vector<framework::kine::EditorFilter>& filters) {
    CairoLayer layer(target.width, target.height);
    layer.setMatrix(matrix);
    node.paint(layer.context());
    const cairo_matrix_t m = CairoLayer::toCairo(matrix);
    layer.applyFilters(filters, matrixScale(m));
    layer.applyColor(color);
    layer.compositeOnto(target);
}

void NodePainter::paintChild(const Paintable& node, cairo_t* cr, const platform::Matrix& own,
                             const framework::kine::ColorTransform& color,
                             const std::vector<framework::kine::EditorFilter>& filters) {
    const cairo_matrix_t local = CairoLayer::toCairo(own);
    if (color.isIdentity() && filters.empty()) {
        cairo_save(cr);
        cairo_transform(cr, &local);
        node.paint(cr);
        cairo_restore(cr);
        return;
    }
    cairo_surface_t* target = cairo_get_target(cr);
    // As large as the whole target, so the matrix of cr fits the layer unchanged. cr must draw to
    // an image surface, as cairo reports a width of 0 for others.
    CairoLayer layer(cairo_image_surface_get_width(target), cairo_image_surface_get_height(target));
    cairo_matrix_t combined;
    cairo_get_matrix(cr, &combined);
    // The child's own matrix acts first, then the one already on cr.
    cairo_matrix_multiply(&combined, &local, &combined);
    cairo_set_matrix(layer.context(), &combined);
    node.paint(layer.context());
    layer.applyFilters(filters, matrixScale(combined));
    layer.applyColor(color);
    layer.paintOnto(cr);
}

} // namespace tools::kine
