/*
 * Measures where a player's pictures land by finding the visible texels behind each mesh item and
 * mapping their bounds into the player's units. Constructing DrawnPictures renders the player and
 * runs measure over the batch items in order, dropping empty boxes. The static function "of" does
 * this twice, with a path as it stands and then hidden, and returns the boxes that disappear.
 */
#include "DrawnPictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <tuple>

namespace arttest {

namespace {

using platform::Point;
using platform::gpu::MeshBatch;

// Alpha is the low byte of a pixel, so 64 of 255 is about a quarter; fainter texels do not widen a
// box.
constexpr std::uint32_t kVisibleAlpha = 64;

// The visible pixels of one batch item, or an empty box for an untextured or
// invisible one.
DrawnBox measure(const MeshBatch& batch, const MeshBatch::Item& item) {
    if (!item.texture || item.alpha <= 0 || item.numIndices < 3) {
        return {};
    }
    const auto& pixels = item.texture->pixels();
    const auto vertices = batch.vertices().subspan(item.firstVertex, item.numVertices);
    const auto indices = batch.indices().subspan(item.firstIndex, item.numIndices);
    // Texel coordinates and positions of the first triangle fix the affine
    // map from texels to the player's units: the pictures are flat quads.
    std::array<Point, 3> texel, place;
    for (int k = 0; k < 3; ++k) {
        const auto& v = vertices[indices[std::size_t(k)]];
        const Point uv = item.texCoordMapping.map(v.texCoords);
        texel[std::size_t(k)] = {uv.x * pixels.width, uv.y * pixels.height};
        place[std::size_t(k)] = item.matrix.transformPoint(v.position);
    }
    const double du1 = texel[1].x - texel[0].x, dv1 = texel[1].y - texel[0].y;
    const double du2 = texel[2].x - texel[0].x, dv2 = texel[2].y - texel[0].y;
    const double det = du1 * dv2 - du2 * dv1;
    // Texels on one line give a map that cannot be inverted, so the item counts as drawing
    // nothing.
    if (std::abs(det) < 1e-9) {
        return {};
    }
    // Solves for the shares s and t of the triangle's two sides that reach (u, v), then walks the
    // same shares in place. With texels (0, 0), (10, 0) and (0, 20), det is 200 and (5, 5) gives s
    // = 0.5 and t = 0.25.
    auto toPlace = [&](double u, double v) {
        const double s = ((u - texel[0].x) * dv2 - (v - texel[0].y) * du2) / det;
        const double t = ((v - texel[0].y) * du1 - (u - texel[0].x) * dv1) / det;
        return Point{place[0].x + s * (place[1].x - place[0].x) + t * (place[2].x - place[0].x),
                     place[0].y + s * (place[1].y - place[0].y) + t * (place[2].y - place[0].y)};
    };
    double uLow = 1e9, uHigh = -1e9, vLow = 1e9, vHigh = -1e9;
    for (const auto& v : vertices) {
        const Point uv = item.texCoordMapping.map(v.texCoords);
        uLow = std::min(uLow, uv.x * pixels.width);
        uHigh = std::max(uHigh, uv.x * pixels.width);
        vLow = std::min(vLow, uv.y * pixels.height);
        vHigh = std::max(vHigh, uv.y * pixels.height);
    }
    const int x0 = std::max(0, int(std::floor(uLow))),
              x1 = std::min(pixels.width, int(std::ceil(uHigh)));
    const int y0 = std::max(0, int(std::floor(vLow))),
              y1 = std::min(pixels.height, int(std::ceil(vHigh)));
    // The bounds start crossed, so the first visible texel sets all four of them.
    int left = x1, right = x0 - 1, top = y1, bottom = y0 - 1;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            if ((pixels.pixel(x, y) & 0xff) >= kVisibleAlpha) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    DrawnBox box;
    if (left > right) {
        return box;
    }
    // The last visible texel ends one further on: a lone texel at 3 spans 3 to 4. All four corners
    // are mapped because the item's matrix may turn or mirror the picture.
    for (const auto& [u, v] : {std::pair{left, top}, std::pair{right + 1, top},
                               std::pair{left, bottom + 1}, std::pair{right + 1, bottom + 1}}) {
        const Point p = toPlace(u, v);
        box.add({p.x, p.y, p.x, p.y});
    }
    return box;
}

// The tuple holds references into the box, so it must be used while the box is alive.
auto key(const DrawnBox& b) {
    return std::tie(b.left, b.top, b.right, b.bottom);
}

} // namespace

void DrawnBox::add(const DrawnBox& other) {
    if (other.empty()) {
        return;
    }
    left = std::min(left, other.left);
    top = std::min(top, other.top);
    right = std::max(right, other.right);
    bottom = std::max(bottom, other.bottom);
}

bool DrawnBox::holdsCentreOf(const DrawnBox& other) const {
    return other.centreX() >= left && other.centreX() <= right && other.centreY() >= top &&
           other.centreY() <= bottom;
}

DrawnPictures::DrawnPictures(framework::kine::KinePlayer& player) {
    player.render();
    const MeshBatch& batch = player.graphic();
    for (const auto& item : batch.items()) {
        const DrawnBox box = measure(batch, item);
        if (!box.empty()) {
            _boxes.push_back(box);
        }
    }
}

std::vector<DrawnBox> DrawnPictures::of(framework::kine::KinePlayer& player,
                                        std::string_view path) {
    const bool shown = player.getVisible(path);
    auto with = DrawnPictures(player).boxes();
    player.setVisible(false, path);
    auto without = DrawnPictures(player).boxes();
    // Only the flag is put back; the player's graphic keeps the render without the path until the
    // next render.
    player.setVisible(shown, path);
    auto less = [](const DrawnBox& a, const DrawnBox& b) {
        return key(a) < key(b);
    };
    std::sort(with.begin(), with.end(), less);
    std::sort(without.begin(), without.end(), less);
    std::vector<DrawnBox> gone;
    // Equal boxes cancel one for one: a box found three times before and twice after yields one
    // entry. Both lists must be sorted by the same order, which the result keeps instead of the
    // drawing order.
    std::set_difference(with.begin(), with.end(), without.begin(), without.end(),
                        std::back_inserter(gone), less);
    return gone;
}

DrawnBox DrawnPictures::around(const std::vector<DrawnBox>& boxes) {
    DrawnBox box;
    for (const auto& b : boxes) {
        box.add(b);
    }
    return box;
}

} // namespace arttest
