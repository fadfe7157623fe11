#pragma once

#include "platform/geom/Point.h"
#include "platform/gpu/ResolvedDraw.h"
#include "platform/image/RgbaImage.h"

#include <vector>

namespace platform::gpu {

/// An off-screen picture that draws are composited into, in software, so a
/// group of draws can be blended onto the frame as one picture.
///
/// Starts transparent. Draws blend over one another as on screen (tint and
/// alpha multiplied in, bilinear texture sampling, source over). A pixel is
/// covered by a triangle when its centre lies inside, or on a top or left
/// edge, so triangles that share an edge cover each pixel once.
class OffscreenTarget {
public:
    /// `origin` is the target pixel that lands on the picture's top-left corner.
    OffscreenTarget(int width, int height, Point origin);

    void draw(const ResolvedDraw& draw);
    /// The picture so far, with straight (not premultiplied) alpha.
    image::RgbaImage image() const;

private:
    struct Colour {
        float r = 0, g = 0, b = 0, a = 0; // premultiplied
    };

    void fillTriangle(const Vertex& v0, const Vertex& v1, const Vertex& v2,
                      const ResolvedDraw& draw);
    Colour sample(const image::RgbaImage& pixels, Point uv) const;
    void blend(int x, int y, const Colour& source);

    int _width;
    int _height;
    Point _origin;
    std::vector<Colour> _pixels;
};

} // namespace platform::gpu
