#pragma once

#include "platform/geom/Rectangle.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/ResolvedDraw.h"

#include <functional>
#include <memory>
#include <vector>

namespace platform::classic {

/// A display object drawn as one picture: its draws are composited off
/// screen at full opacity, and the picture is then drawn with the object's
/// alpha, so its overlapping parts never show through one another.
///
/// The picture is made again only when the object's draws change; a fade
/// reuses it.
class CachedPicture {
public:
    /// The draws of the object's content, into `sink` under `toTarget` at opacity `alpha`.
    using Content = std::function<void(gpu::DrawSink& sink, const Matrix& toTarget, double alpha)>;

    /// The largest side of a picture in pixels; larger content is cut off.
    /// Pictures are composited in software, meant for small groups such as a
    /// banner, and a picture of this size already takes some milliseconds.
    static constexpr int MAX_SIDE = 2048;

    /// Draws `content` as one picture into `sink` at opacity `alpha`; `clip`,
    /// in target pixels, limits the picture when it is not empty.
    void draw(const Content& content, gpu::DrawSink& sink, const Matrix& toTarget, double alpha,
              const Rectangle& clip);

    /// The picture's place in target pixels (empty while it shows nothing).
    const Rectangle& box() const { return _box; }
    /// How many times the picture was made.
    int renders() const { return _renders; }

private:
    void render(const Rectangle& clip);

    std::vector<gpu::ResolvedDraw> _draws;
    Rectangle _box;
    std::unique_ptr<gpu::Image> _picture;
    int _renders = 0;
};

} // namespace platform::classic
