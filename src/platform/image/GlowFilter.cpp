/*
 * Builds a glow from a picture's alpha channel and lays the picture over it. The coverage goes
 * into one float per pixel, is blurred along rows and then columns in each pass, and is scaled and
 * composited pixel by pixel. The reach methods share boxWidth with the blur, so the margins they
 * give match how far it spreads.
 */
#include "platform/image/GlowFilter.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform::image {

namespace {

// One box blur of `width` pixels along rows (step 1) or columns (step = image width).
void boxBlur(std::vector<float>& values, int count, int lines, int step, int lineStep, int width) {
    if (width <= 1) {
        return;
    }
    // An even width cannot be centred: 6 gives 2 before and 3 after, and the larger side equals
    // the 6 / 2 used for the reach.
    const int before = (width - 1) / 2, after = width - 1 - before;
    std::vector<float> line(static_cast<std::size_t>(count));
    for (int l = 0; l < lines; ++l) {
        const auto at = [&](int i) -> float& {
            return values[static_cast<std::size_t>(l * lineStep + i * step)];
        };
        // Pixels beyond the ends count as zero while the divisor stays `width`, so coverage fades
        // towards the borders.
        float sum = 0;
        for (int i = -before; i <= after; ++i) {
            sum += i >= 0 && i < count ? at(i) : 0;
        }
        for (int i = 0; i < count; ++i) {
            // Results wait in `line` because the sliding sum still has to subtract the unblurred
            // values.
            line[static_cast<std::size_t>(i)] = sum / static_cast<float>(width);
            const int out = i - before, in = i + after + 1;
            sum -= out >= 0 ? at(out) : 0;
            sum += in < count ? at(in) : 0;
        }
        for (int i = 0; i < count; ++i) {
            at(i) = line[static_cast<std::size_t>(i)];
        }
    }
}

int boxWidth(double blur) {
    return std::max(1, static_cast<int>(std::lround(blur)));
}

} // namespace

int GlowFilter::reachX() const {
    return boxWidth(blurX) / 2 * std::max(quality, 1);
}

int GlowFilter::reachY() const {
    return boxWidth(blurY) / 2 * std::max(quality, 1);
}

RgbaImage GlowFilter::apply(const RgbaImage& picture) const {
    const int w = picture.width, h = picture.height;
    if (picture.isEmpty()) {
        return picture;
    }
    std::vector<float> glow(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (std::size_t i = 0; i < glow.size(); ++i) {
        glow[i] = static_cast<float>(picture.pixels[i * 4 + 3]) / 255.0f;
    }
    for (int pass = 0; pass < std::max(quality, 1); ++pass) {
        boxBlur(glow, w, h, 1, w, boxWidth(blurX));
        // Columns swap the roles: h pixels per line, w lines, a step of one row.
        boxBlur(glow, h, w, w, 1, boxWidth(blurY));
    }
    const float r = static_cast<float>((colour >> 16) & 0xff),
                g = static_cast<float>((colour >> 8) & 0xff), b = static_cast<float>(colour & 0xff);
    RgbaImage out(w, h);
    for (std::size_t i = 0; i < glow.size(); ++i) {
        // Capped before alpha applies, so alpha bounds the glow's opacity: 0.7 * 2 becomes 1, then
        // 0.5 at alpha 0.5.
        const float under =
            std::min(glow[i] * static_cast<float>(strength), 1.0f) * static_cast<float>(alpha);
        const std::uint8_t* p = &picture.pixels[i * 4];
        const float over = static_cast<float>(p[3]) / 255.0f;
        // The picture over its glow, source over, back to straight alpha.
        const float a = over + under * (1 - over);
        // Avoids dividing by zero in mix.
        if (a <= 0) {
            continue;
        }
        const auto mix = [&](float top, float bottom) {
            // With over and under both 0.5, a is 0.75, and 255 over 0 gives 127.5 / 0.75 = 170.
            const float value = (top * over + bottom * under * (1 - over)) / a;
            return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 255.0f)));
        };
        std::uint8_t* q = &out.pixels[i * 4];
        q[0] = mix(p[0], r);
        q[1] = mix(p[1], g);
        q[2] = mix(p[2], b);
        q[3] = static_cast<std::uint8_t>(std::lround(std::clamp(a, 0.0f, 1.0f) * 255));
    }
    return out;
}

} // namespace platform::image
