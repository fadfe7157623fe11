/*
 * Turns a string into a picture of its visible lines and keeps drawing that picture until
 * something it depends on changes. The setters touch only the text and the scroll line; emitDraws
 * compares the current state with the Look last drawn and calls render when they differ. Scroll
 * limits and rendering both rest on lines(), which splits the text afresh on each call.
 */
#include "platform/classic/TextField.h"

#include "platform/geom/TransformedBounds.h"
#include "platform/text/FontLibrary.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace platform::classic {

/// Everything the picture depends on.
struct TextField::Look {
    std::string text;
    int scrollV;
    double width, height;
    TextFormat format;
    std::optional<image::GlowFilter> glow;

    bool operator==(const Look& o) const {
        // The leading flag keeps a missing glow unequal to a present one whose numbers are all
        // zero.
        const auto glowKey = [](const std::optional<image::GlowFilter>& g) {
            return g ? std::make_tuple(true, g->colour, g->alpha, g->blurX, g->blurY, g->strength,
                                       g->quality)
                     : std::make_tuple(false, 0u, 0.0, 0.0, 0.0, 0.0, 0);
        };
        return text == o.text && scrollV == o.scrollV && width == o.width && height == o.height &&
               format == o.format && glowKey(glow) == glowKey(o.glow);
    }
};

// Defined here because the header only declares Look, and destroying the unique_ptr to it needs
// the full type.
TextField::TextField() = default;
TextField::~TextField() = default;

void TextField::setText(std::string text) {
    _text = std::move(text);
    // Shorter text can leave the old line past the end: with 6 visible lines, going from 10 lines
    // to 3 lowers the limit from 5 to 1.
    setScrollV(_scrollV);
}

void TextField::appendText(std::string_view more) {
    _text += more;
}

void TextField::setScrollV(int line) {
    _scrollV = std::clamp(line, 1, maxScrollV());
}

int TextField::maxScrollV() const {
    return std::max(1, numLines() - visibleLines() + 1);
}

std::vector<std::string_view> TextField::lines() const {
    // The views point into _text and go stale when it changes. Empty text still gives one empty
    // line.
    std::vector<std::string_view> all;
    std::string_view rest = _text;
    for (;;) {
        const std::size_t end = rest.find_first_of("\r\n");
        all.push_back(rest.substr(0, end));
        if (end == std::string_view::npos) {
            return all;
        }
        rest.remove_prefix(end + 1);
    }
}

int TextField::visibleLines() const {
    const int lineHeight =
        text::FontLibrary::lineHeight(defaultTextFormat.font, defaultTextFormat.size);
    if (lineHeight <= 0) {
        return 1;
    }
    // Counts whole lines only: height 100 and line height 15 give 96 / 15, so 6. render also draws
    // a last line that is partly cut.
    return std::max(1, static_cast<int>((height - 2 * GUTTER) / lineHeight));
}

image::RgbaImage TextField::render() const {
    const int reachX = glow ? glow->reachX() : 0, reachY = glow ? glow->reachY() : 0;
    const int boxWidth = static_cast<int>(std::ceil(std::max(width, 0.0)));
    const int boxHeight = static_cast<int>(std::ceil(std::max(height, 0.0)));
    // The glow's reach is added on both sides, so emitDraws shifts the picture back by it to keep
    // the box at the origin.
    image::RgbaImage picture(boxWidth + 2 * reachX, boxHeight + 2 * reachY);
    const TextFormat& format = defaultTextFormat;
    const int lineHeight = text::FontLibrary::lineHeight(format.font, format.size);
    const std::vector<std::string_view> all = lines();
    const std::uint32_t rgb = format.colour & 0xffffff;
    for (std::size_t i = static_cast<std::size_t>(_scrollV - 1); i < all.size(); ++i) {
        const int top =
            static_cast<int>(GUTTER) + lineHeight * static_cast<int>(i - (_scrollV - 1));
        if (top >= boxHeight) {
            break;
        }
        const image::RgbaImage line =
            text::FontLibrary::renderLine(format.font, format.size, all[i]);
        // The line in the field's colour, cut at the box.
        for (int y = 0; y < line.height && top + y < boxHeight; ++y) {
            for (int x = 0; x < line.width && static_cast<int>(GUTTER) + x < boxWidth; ++x) {
                const std::uint32_t coverage = line.pixel(x, y) & 0xff;
                if (coverage != 0) {
                    // Packed as 0xRRGGBBAA: colour 0xff0000 with coverage 0x80 becomes 0xff000080.
                    picture.setPixel(reachX + static_cast<int>(GUTTER) + x, reachY + top + y,
                                     rgb << 8 | coverage);
                }
            }
        }
    }
    return glow ? glow->apply(picture) : picture;
}

void TextField::emitDraws(gpu::DrawSink& sink, const Matrix& toTarget, double alpha) const {
    Look now{_text, _scrollV, width, height, defaultTextFormat, glow};
    if (!_drawn || !(*_drawn == now)) {
        image::RgbaImage pixels = render();
        _picture.reset();
        if (!pixels.isEmpty()) {
            _picture = std::make_unique<gpu::Image>(std::make_shared<gpu::SubTexture>(
                std::make_shared<gpu::Texture>(std::move(pixels))));
            _picture->x = glow ? -glow->reachX() : 0;
            _picture->y = glow ? -glow->reachY() : 0;
        }
        // Recorded even when the picture is empty, so an empty box is not rendered again on each
        // draw.
        _drawn = std::make_unique<Look>(std::move(now));
    }
    if (_picture) {
        _picture->drawInto(sink, toTarget, alpha);
    }
}

Rectangle TextField::boundsUnder(const Matrix& toSpace) const {
    return transformedBounds({0, 0, width, height}, toSpace);
}

} // namespace platform::classic
