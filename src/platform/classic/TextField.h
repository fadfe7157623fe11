#pragma once

#include "platform/classic/DisplayObject.h"
#include "platform/gpu/Image.h"
#include "platform/image/GlowFilter.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::classic {

/// How a text field's characters look: a font name (see text::FontLibrary),
/// a size in pixels and a 0xRRGGBB colour.
struct TextFormat {
    std::string font = "_sans";
    int size = 12;
    std::uint32_t colour = 0x000000;

    bool operator==(const TextFormat&) const = default;
};

/// A box of lines of text, drawn with the system's fonts: `width` x `height`
/// local units from its top-left corner with a 2-unit gutter inside, lines
/// apart by the font's line height, cut at the box. Lines break at "\n" or
/// "\r" only. The first line shown is `scrollV` (from 1). It takes no pointer
/// input: the classic layer sends pointer events to the stage alone.
class TextField : public DisplayObject {
public:
    static constexpr double GUTTER = 2;

    TextField();
    ~TextField() override;

    double width = 100;
    double height = 100;
    TextFormat defaultTextFormat;
    /// A glow beneath the text, reaching beyond the box.
    std::optional<image::GlowFilter> glow;

    const std::string& text() const { return _text; }
    void setText(std::string text);
    void appendText(std::string_view more);

    int numLines() const { return static_cast<int>(lines().size()); }
    int scrollV() const { return _scrollV; }
    /// Clamped to 1 to maxScrollV.
    void setScrollV(int line);
    /// The first line shown when the last line is at the bottom of the box.
    int maxScrollV() const;

protected:
    void emitDraws(gpu::DrawSink& sink, const Matrix& toTarget, double alpha) const override;
    Rectangle boundsUnder(const Matrix& toSpace) const override;

private:
    struct Look;

    std::vector<std::string_view> lines() const;
    int visibleLines() const;
    image::RgbaImage render() const;

    std::string _text;
    int _scrollV = 1;
    // The picture of the text, made again when what it shows changes.
    mutable std::unique_ptr<Look> _drawn;
    mutable std::unique_ptr<gpu::Image> _picture;
};

} // namespace platform::classic
