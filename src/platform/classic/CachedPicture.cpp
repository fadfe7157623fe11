/*
 * Records the draws that a piece of content makes, composites them into a texture and hands that
 * on as one image. `draw` compares the fresh recording with the one kept from the last render and
 * calls `render` only on the first call or when they differ. Positions stay in target pixels
 * throughout, so the finished picture goes out under an identity matrix.
 */
#include "platform/classic/CachedPicture.h"

#include "platform/gpu/OffscreenTarget.h"

#include <algorithm>
#include <cmath>

namespace platform::classic {

namespace {

class Collector : public gpu::DrawSink {
public:
    std::vector<gpu::ResolvedDraw> draws;
    void draw(const gpu::Draw& draw) override { draws.push_back(gpu::ResolvedDraw::from(draw)); }
};

// The whole pixels around every vertex of `draws`, within `clip` when it is set.
Rectangle pixelBox(const std::vector<gpu::ResolvedDraw>& draws, const Rectangle& clip) {
    Rectangle box;
    bool any = false;
    double left = 0, top = 0, right = 0, bottom = 0;
    for (const gpu::ResolvedDraw& draw : draws) {
        for (const gpu::Vertex& v : draw.vertices) {
            const Point p = v.position;
            left = any ? std::min(left, p.x) : p.x;
            right = any ? std::max(right, p.x) : p.x;
            top = any ? std::min(top, p.y) : p.y;
            bottom = any ? std::max(bottom, p.y) : p.y;
            any = true;
        }
    }
    if (!any) {
        return box;
    }
    // Rounded outwards to keep partly covered pixels: 10.2 to 20.1 becomes 10 to 21.
    left = std::floor(left);
    top = std::floor(top);
    right = std::ceil(right);
    bottom = std::ceil(bottom);
    if (!clip.isEmpty()) {
        left = std::max(left, std::floor(clip.left()));
        top = std::max(top, std::floor(clip.top()));
        right = std::min(right, std::ceil(clip.right()));
        bottom = std::min(bottom, std::ceil(clip.bottom()));
    }
    // Cut at the right and bottom, keeping the corner: a box from 100 to 3000 ends at 2148.
    right = std::min(right, left + CachedPicture::MAX_SIDE);
    bottom = std::min(bottom, top + CachedPicture::MAX_SIDE);
    // A clip that misses the content leaves the right edge at or before the left one; a NaN edge
    // fails this test too.
    if (!(right > left && bottom > top)) {
        return box;
    }
    return {left, top, right - left, bottom - top};
}

} // namespace

void CachedPicture::draw(const Content& content, gpu::DrawSink& sink, const Matrix& toTarget,
                         double alpha, const Rectangle& clip) {
    Collector collector;
    // Recorded at opacity 1, so a change of `alpha` alone leaves the recording equal to the kept
    // one.
    content(collector, toTarget, 1);
    if (_renders == 0 || collector.draws != _draws) {
        _draws = std::move(collector.draws);
        render(clip);
    }
    if (_picture && !_box.isEmpty()) {
        _picture->x = _box.x;
        _picture->y = _box.y;
        _picture->drawInto(sink, Matrix{}, alpha);
    }
}

void CachedPicture::render(const Rectangle& clip) {
    ++_renders;
    _box = pixelBox(_draws, clip);
    _picture.reset();
    if (_box.isEmpty()) {
        return;
    }
    gpu::OffscreenTarget target(static_cast<int>(_box.width), static_cast<int>(_box.height),
                                {_box.x, _box.y});
    for (const gpu::ResolvedDraw& draw : _draws) {
        target.draw(draw);
    }
    auto texture = std::make_shared<gpu::Texture>(target.image());
    _picture = std::make_unique<gpu::Image>(std::make_shared<gpu::SubTexture>(std::move(texture)));
}

} // namespace platform::classic
