#pragma once

#include "framework/kine/export/ColorTransform.h"
#include "framework/kine/export/EditorFilter.h"
#include "platform/geom/Matrix.h"
#include "platform/image/RgbaImage.h"

#include <vector>

#include <cairo.h>

namespace tools::kine {

/// A transparent cairo drawing surface the size of its target, on which one
/// display object is composed before its colour transform and filters are
/// applied to the whole of it ("layer" blending).
class CairoLayer {
public:
    CairoLayer(int width, int height);
    ~CairoLayer();
    CairoLayer(const CairoLayer&) = delete;
    CairoLayer& operator=(const CairoLayer&) = delete;

    cairo_t* context() const { return _cr; }
    void setMatrix(const platform::Matrix& matrix);

    void applyColor(const framework::kine::ColorTransform& color);
    /// Blurs and glows; `scale` turns filter sizes (design units) into pixels.
    void applyFilters(const std::vector<framework::kine::EditorFilter>& filters, double scale);

    /// Draws the layer over `cr`'s target, pixel for pixel.
    void paintOnto(cairo_t* cr) const;
    /// Draws the layer over `target`, converting to straight alpha.
    void compositeOnto(platform::image::RgbaImage& target) const;

    static cairo_matrix_t toCairo(const platform::Matrix& m);

private:
    void boxBlur(int radiusX, int radiusY);

    cairo_surface_t* _surface;
    cairo_t* _cr;
};

} // namespace tools::kine
