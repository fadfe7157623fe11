/*
 * Rasterises triangles into a floating-point, premultiplied pixel buffer. `draw` shifts each
 * triangle by the origin and passes it to `fillTriangle`, which tests pixel centres, samples the
 * texture, applies tint and alpha, and blends the result over what is there. Order therefore
 * matters: later draws cover earlier ones. `image` converts the buffer to straight-alpha bytes
 * without changing it, so drawing can go on afterwards.
 */
#include "platform/gpu/OffscreenTarget.h"

#include <algorithm>
#include <cmath>

namespace platform::gpu {

namespace {

// Twice the signed area of the triangle a, b, p. For (0, 0), (4, 0), (0, 4) it is 4 * 4 - 0 = 16;
// swapping two corners flips the sign.
double edge(Point a, Point b, Point p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// With y downwards and a positive area, the inside lies below a top edge
// (going right) and right of a left edge (going up).
bool isTopLeft(Point a, Point b) {
    // In the triangle (0, 0), (4, 0), (0, 4) the first edge is a top edge and the last a left
    // edge, but the diagonal is neither. A neighbour sharing that diagonal runs along it upwards
    // and so takes the centres lying on it.
    return (a.y == b.y && b.x > a.x) || b.y < a.y;
}

bool covers(double weight, bool topLeft) {
    return weight > 0 || (weight == 0 && topLeft);
}

} // namespace

// Negative sizes become 0 before the buffer is sized, as a negative `int` cast to `size_t` would
// be huge.
OffscreenTarget::OffscreenTarget(int width, int height, Point origin)
    : _width(std::max(width, 0)), _height(std::max(height, 0)), _origin(origin),
      _pixels(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height)) {}

void OffscreenTarget::draw(const ResolvedDraw& draw) {
    // A disposed texture draws nothing, whereas a null one means plain tinted triangles.
    if (draw.texture && draw.texture->isDisposed()) {
        return;
    }
    // One or two indices left over at the end are ignored.
    for (std::size_t i = 0; i + 2 < draw.indices.size(); i += 3) {
        const auto at = [&](std::size_t k) {
            Vertex v = draw.vertices.at(draw.indices[i + k]);
            v.position = v.position - _origin;
            return v;
        };
        fillTriangle(at(0), at(1), at(2), draw);
    }
}

void OffscreenTarget::fillTriangle(const Vertex& v0, const Vertex& first, const Vertex& second,
                                   const ResolvedDraw& draw) {
    const double area = edge(v0.position, first.position, second.position);
    // A flat triangle covers nothing and would make `1 / total` infinite; non-finite corners would
    // break the integer bounds below.
    if (area == 0 || !std::isfinite(area)) {
        return;
    }
    // Wound so that the area is positive.
    const Vertex& v1 = area > 0 ? first : second;
    // Swapping the last two corners makes the inside positive for all three edges, so both
    // windings are drawn.
    const Vertex& v2 = area > 0 ? second : first;
    const double total = std::abs(area);
    const Point p0 = v0.position, p1 = v1.position, p2 = v2.position;
    // Each flag and weight belongs to the edge opposite the corner with its number.
    const bool tl0 = isTopLeft(p1, p2), tl1 = isTopLeft(p2, p0), tl2 = isTopLeft(p0, p1);

    // Clamping happens before the cast, because a far-off coordinate may not fit an `int`. It also
    // keeps the loops within the buffer.
    const auto clampTo = [](double value, int limit) {
        return static_cast<int>(std::clamp(value, 0.0, static_cast<double>(limit)));
    };
    const int left = clampTo(std::floor(std::min({p0.x, p1.x, p2.x})), _width);
    const int right = clampTo(std::ceil(std::max({p0.x, p1.x, p2.x})), _width);
    const int top = clampTo(std::floor(std::min({p0.y, p1.y, p2.y})), _height);
    const int bottom = clampTo(std::ceil(std::max({p0.y, p1.y, p2.y})), _height);

    const float tint[3] = {static_cast<float>((draw.colour >> 16) & 0xff) / 255.0f,
                           static_cast<float>((draw.colour >> 8) & 0xff) / 255.0f,
                           static_cast<float>(draw.colour & 0xff) / 255.0f};
    const auto alpha = static_cast<float>(std::clamp(draw.alpha, 0.0, 1.0));
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const Point centre{x + 0.5, y + 0.5};
            const double w0 = edge(p1, p2, centre), w1 = edge(p2, p0, centre),
                         w2 = edge(p0, p1, centre);
            if (!covers(w0, tl0) || !covers(w1, tl1) || !covers(w2, tl2)) {
                continue;
            }
            Colour source{1, 1, 1, 1};
            if (draw.texture) {
                // The weights add up to `total`, so dividing by it gives each corner's share. At
                // centre (0.5, 0.5) of the triangle (0, 0), (4, 0), (0, 4) they are 12, 2 and 2 of
                // 16.
                const Point uv =
                    (v0.texCoords * w0 + v1.texCoords * w1 + v2.texCoords * w2) * (1 / total);
                source = sample(draw.texture->pixels(), uv);
            }
            // The sample is premultiplied, so alpha has to scale the colour channels too.
            source = {source.r * tint[0] * alpha, source.g * tint[1] * alpha,
                      source.b * tint[2] * alpha, source.a * alpha};
            blend(x, y, source);
        }
    }
}

OffscreenTarget::Colour OffscreenTarget::sample(const image::RgbaImage& pixels, Point uv) const {
    if (pixels.isEmpty()) {
        return {};
    }
    // Texel centres lie at half positions, hence the shift. In a texture 2 wide, u = 0.5 gives
    // 0.5, an even mix of both texels; u = 0 gives -0.5, where both neighbours clamp to texel 0.
    const double fx = std::clamp(uv.x, 0.0, 1.0) * pixels.width - 0.5;
    const double fy = std::clamp(uv.y, 0.0, 1.0) * pixels.height - 0.5;
    const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    const auto tx = static_cast<float>(fx - x0), ty = static_cast<float>(fy - y0);
    Colour sum;
    for (int dy = 0; dy <= 1; ++dy) {
        for (int dx = 0; dx <= 1; ++dx) {
            const float weight = (dx ? tx : 1 - tx) * (dy ? ty : 1 - ty);
            const std::uint32_t p = pixels.pixel(std::clamp(x0 + dx, 0, pixels.width - 1),
                                                 std::clamp(y0 + dy, 0, pixels.height - 1));
            // Colours are weighted by their alpha, so the hidden colour of transparent texels does
            // not bleed into edges.
            const float a = static_cast<float>(p & 0xff) / 255.0f * weight;
            sum.r += static_cast<float>(p >> 24) / 255.0f * a;
            sum.g += static_cast<float>((p >> 16) & 0xff) / 255.0f * a;
            sum.b += static_cast<float>((p >> 8) & 0xff) / 255.0f * a;
            sum.a += a;
        }
    }
    return sum;
}

void OffscreenTarget::blend(int x, int y, const Colour& source) {
    Colour& target = _pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) +
                             static_cast<std::size_t>(x)];
    // Source over: half-transparent on opaque gives alpha 0.5 + 1 * 0.5 = 1.
    const float keep = 1 - source.a;
    target = {source.r + target.r * keep, source.g + target.g * keep, source.b + target.b * keep,
              source.a + target.a * keep};
}

image::RgbaImage OffscreenTarget::image() const {
    image::RgbaImage out(_width, _height);
    // Without the clamp, a value above 1 would spill into the neighbouring channel's bits.
    const auto byte = [](float value) {
        return static_cast<std::uint32_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
    };
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            const Colour& c =
                _pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) +
                        static_cast<std::size_t>(x)];
            // Dividing by a zero alpha has no meaning, so such pixels are not written.
            if (c.a <= 0) {
                continue;
            }
            out.setPixel(x, y,
                         byte(c.r / c.a) << 24 | byte(c.g / c.a) << 16 | byte(c.b / c.a) << 8 |
                             byte(c.a));
        }
    }
    return out;
}

} // namespace platform::gpu
