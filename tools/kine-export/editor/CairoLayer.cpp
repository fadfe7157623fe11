/*
 * Composes a display object on a surface of its own, so that colour changes and filters act on the
 * finished picture and not on each shape in it. Callers draw through the context, then apply
 * colour and filters in place, and last put the result on another cairo target or an RgbaImage.
 * The surface holds premultiplied ARGB pixels, while RgbaImage holds straight RGBA, so the
 * conversion happens only in the final step to an image. Code that touches the pixels directly
 * flushes the surface first and, after changing them, marks it dirty, so that cairo and the memory
 * agree.
 */
#include "CairoLayer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace tools::kine {

namespace {

std::uint8_t clampByte(double v) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

// One horizontal pass of a box blur over premultiplied pixels, `radius` each side.
void blurRows(std::uint32_t* pixels, int width, int height, int stride, int radius) {
    // The row is copied because results overwrite it in place, and later pixels must still average
    // the unblurred values. `stride` counts pixels here, not bytes.
    std::vector<std::uint32_t> row(static_cast<std::size_t>(width));
    for (int y = 0; y < height; ++y) {
        std::uint32_t* line = pixels + static_cast<std::ptrdiff_t>(y) * stride;
        std::copy(line, line + width, row.begin());
        for (int x = 0; x < width; ++x) {
            std::uint32_t sums[4] = {0, 0, 0, 0};
            int count = 0;
            // The window is cut off at the ends of the row, and `count` holds the pixels really
            // read. With radius 2, x = 0 averages columns 0 to 2 and divides by 3, so edges do not
            // darken or fade.
            for (int k = std::max(0, x - radius); k <= std::min(width - 1, x + radius); ++k) {
                const std::uint32_t p = row[static_cast<std::size_t>(k)];
                for (int ch = 0; ch < 4; ++ch) {
                    sums[ch] += (p >> (ch * 8)) & 0xffu;
                }
                ++count;
            }
            std::uint32_t out = 0;
            for (int ch = 0; ch < 4; ++ch) {
                // All four channels share one divisor and round down, so no colour value can rise
                // above its alpha, as premultiplied pixels require.
                out |= (sums[ch] / static_cast<std::uint32_t>(count)) << (ch * 8);
            }
            line[x] = out;
        }
    }
}

} // namespace

CairoLayer::CairoLayer(int width, int height)
    : _surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      _cr(cairo_create(_surface)) {
    // A throwing constructor never reaches the destructor, so both handles are released here.
    // Cairo returns an error object rather than null on failure, which makes checking after
    // cairo_create and destroying both valid.
    if (cairo_surface_status(_surface) != CAIRO_STATUS_SUCCESS) {
        cairo_destroy(_cr);
        cairo_surface_destroy(_surface);
        throw std::runtime_error("cannot make a drawing surface");
    }
}

CairoLayer::~CairoLayer() {
    // The context holds its own reference to the surface, so it goes first and the surface is
    // freed with the last reference.
    cairo_destroy(_cr);
    cairo_surface_destroy(_surface);
}

cairo_matrix_t CairoLayer::toCairo(const platform::Matrix& m) {
    cairo_matrix_t c;
    // Both sides use the same order of values: x' = a * x + c * y + tx and y' = b * x + d * y +
    // ty.
    cairo_matrix_init(&c, m.a, m.b, m.c, m.d, m.tx, m.ty);
    return c;
}

void CairoLayer::setMatrix(const platform::Matrix& matrix) {
    const cairo_matrix_t m = toCairo(matrix);
    // This replaces the context's matrix and does not multiply into it, so callers pass the
    // complete transform.
    cairo_set_matrix(_cr, &m);
}

void CairoLayer::applyColor(const framework::kine::ColorTransform& color) {
    if (color.isIdentity()) {
        return;
    }
    cairo_surface_flush(_surface);
    unsigned char* data = cairo_image_surface_get_data(_surface);
    const int stride = cairo_image_surface_get_stride(_surface);
    const int width = cairo_image_surface_get_width(_surface);
    const int height = cairo_image_surface_get_height(_surface);
    for (int y = 0; y < height; ++y) {
        auto* line =
            reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = line[x];
            const double a = (p >> 24) & 0xffu;
            // A fully transparent pixel stays so unless the offset raises its alpha; with a
            // positive offset it must go on, and its colour then comes from the colour offsets
            // alone.
            if (a == 0 && color.alphaOffset <= 0) {
                continue;
            }
            // Multipliers and offsets apply to straight colour, so alpha is divided out first and
            // multiplied back in with the new alpha. Alpha 128 with stored red 64 is a straight
            // red of 127.5; halving alpha to 64 then stores 127.5 * 64 / 255, which is 32.
            const double un = a > 0 ? 255.0 / a : 0.0;
            const double r = ((p >> 16) & 0xffu) * un;
            const double g = ((p >> 8) & 0xffu) * un;
            const double b = (p & 0xffu) * un;
            const double na = std::clamp(a * color.alphaMultiplier + color.alphaOffset, 0.0, 255.0);
            const double nr = std::clamp(r * color.redMultiplier + color.redOffset, 0.0, 255.0);
            const double ng = std::clamp(g * color.greenMultiplier + color.greenOffset, 0.0, 255.0);
            const double nb = std::clamp(b * color.blueMultiplier + color.blueOffset, 0.0, 255.0);
            const double f = na / 255.0;
            line[x] = std::uint32_t{clampByte(na)} << 24 | std::uint32_t{clampByte(nr * f)} << 16 |
                      std::uint32_t{clampByte(ng * f)} << 8 | std::uint32_t{clampByte(nb * f)};
        }
    }
    cairo_surface_mark_dirty(_surface);
}

void CairoLayer::boxBlur(int radiusX, int radiusY) {
    cairo_surface_flush(_surface);
    auto* pixels = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(_surface));
    // Cairo gives the stride in bytes; pixels are four bytes each.
    const int stride = cairo_image_surface_get_stride(_surface) / 4;
    const int width = cairo_image_surface_get_width(_surface);
    const int height = cairo_image_surface_get_height(_surface);
    // Averaging twice gives a falloff that slopes towards the edges, where a single box would be
    // flat. A radius of 0 leaves its direction alone.
    for (int pass = 0; pass < 2; ++pass) {
        if (radiusX > 0) {
            blurRows(pixels, width, height, stride, radiusX);
        }
        if (radiusY > 0) {
            // Columns: transpose, blur rows, transpose back.
            std::vector<std::uint32_t> t(static_cast<std::size_t>(width) * height);
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    // Each column x becomes row x of `t`, whose rows are `height` pixels long,
                    // hence the swapped sizes in the blurRows call.
                    t[static_cast<std::size_t>(x) * height + y] = pixels[y * stride + x];
                }
            }
            blurRows(t.data(), height, width, height, radiusY);
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    pixels[y * stride + x] = t[static_cast<std::size_t>(x) * height + y];
                }
            }
        }
    }
    cairo_surface_mark_dirty(_surface);
}

void CairoLayer::applyFilters(const std::vector<framework::kine::EditorFilter>& filters,
                              double scale) {
    using Kind = framework::kine::EditorFilter::Kind;
    // Filters run in list order on the same surface, so a glow listed after a blur is made from
    // the blurred picture.
    for (const auto& filter : filters) {
        // The filter size is the full width of the blur and the radius is half of it: size 10 at
        // scale 0.5 gives 2.5, rounded to 3.
        const int rx = static_cast<int>(std::lround(filter.blurX * scale / 2));
        const int ry = static_cast<int>(std::lround(filter.blurY * scale / 2));
        if (filter.kind == Kind::Blur) {
            boxBlur(rx, ry);
        } else if (filter.kind == Kind::Glow) {
            const int width = cairo_image_surface_get_width(_surface);
            const int height = cairo_image_surface_get_height(_surface);
            CairoLayer glow(width, height);
            cairo_set_source_surface(glow._cr, _surface, 0, 0);
            cairo_paint(glow._cr);
            glow.boxBlur(rx, ry);
            framework::kine::ColorTransform tint;
            // Zero multipliers wipe out the object's own colours and the offsets put in the
            // glow's, so only the blurred alpha keeps the shape. Colour 0xff8000 gives offsets
            // 255, 128 and 0.
            tint.redMultiplier = tint.greenMultiplier = tint.blueMultiplier = 0;
            tint.redOffset = (filter.color >> 16) & 0xffu;
            tint.greenOffset = (filter.color >> 8) & 0xffu;
            tint.blueOffset = filter.color & 0xffu;
            tint.alphaMultiplier = filter.strength;
            glow.applyColor(tint);
            // The glow goes under the object.
            cairo_save(_cr);
            // The context may still carry the object's matrix, which would shift the glow;
            // restoring afterwards brings back that matrix and the operator.
            cairo_identity_matrix(_cr);
            cairo_set_operator(_cr, CAIRO_OPERATOR_DEST_OVER);
            cairo_set_source_surface(_cr, glow._surface, 0, 0);
            cairo_paint(_cr);
            cairo_restore(_cr);
        }
    }
}

void CairoLayer::paintOnto(cairo_t* cr) const {
    cairo_surface_flush(_surface);
    cairo_save(cr);
    // Both surfaces are matched pixel by pixel from their top-left corners, whatever transform
    // `cr` has at the time.
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, _surface, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
}

void CairoLayer::compositeOnto(platform::image::RgbaImage& target) const {
    cairo_surface_flush(_surface);
    const unsigned char* data = cairo_image_surface_get_data(_surface);
    const int stride = cairo_image_surface_get_stride(_surface);
    // Only the area that both pictures share is drawn.
    const int width = std::min(target.width, cairo_image_surface_get_width(_surface));
    const int height = std::min(target.height, cairo_image_surface_get_height(_surface));
    for (int y = 0; y < height; ++y) {
        const auto* line =
            reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = line[x];
            const double sa = ((p >> 24) & 0xffu) / 255.0;
            // Skipping empty pixels also keeps the division below valid, since `oa` is at least
            // `sa` and so above 0.
            if (sa == 0) {
                continue;
            }
            // Source premultiplied over destination straight alpha.
            const std::uint32_t d = target.pixel(x, y);
            const double da = (d & 0xffu) / 255.0;
            const double oa = sa + da * (1 - sa);
            // The layer's value is already multiplied by its alpha, the target's is multiplied
            // here, and dividing by `oa` makes the sum straight again. White at alpha 128 over
            // opaque black gives 128 in each channel and alpha 255.
            auto channel = [&](int shiftSrc, int shiftDst) {
                const double s = ((p >> shiftSrc) & 0xffu) / 255.0;
                const double dc = ((d >> shiftDst) & 0xffu) / 255.0 * da;
                return clampByte((s + dc * (1 - sa)) / oa * 255.0);
            };
            target.setPixel(
                x, y,
                std::uint32_t{channel(16, 24)} << 24 | std::uint32_t{channel(8, 16)} << 16 |
                    std::uint32_t{channel(0, 8)} << 8 | std::uint32_t{clampByte(oa * 255.0)});
        }
    }
}

} // namespace tools::kine
