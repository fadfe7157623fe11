/*
 * Turns an XML descriptor into named regions, then into drawable sub-textures. The constructor
 * parses once, filling _names, which keeps descriptor order, and _regions, which is looked up by
 * name; the two hold the same set of names. setTexture later builds a sub-texture for each region
 * or, given null, drops them all, so getTexture answers null until a texture is set.
 */
#include "framework/texture/TextureAtlas.h"

#include "platform/trace/Trace.h"

#include <cmath>
#include <cstdlib>
#include <pugixml.hpp>

namespace framework {

using platform::Rectangle;
using platform::Trace;

namespace {

/// The attribute as a finite number; none when it is missing or not a number.
std::optional<double> number(const pugi::xml_node& node, const char* name) {
    const pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute) {
        return std::nullopt;
    }
    const char* text = attribute.value();
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    // The whole text must be a number: an empty value, "12px" and "inf" all give none.
    if (end == text || *end != '\0' || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<Rectangle> rectangle(const pugi::xml_node& node, const char* x, const char* y,
                                   const char* width, const char* height) {
    const auto rx = number(node, x), ry = number(node, y);
    const auto rw = number(node, width), rh = number(node, height);
    // Sizes may not be negative, but positions may, as frame offsets can be.
    if (!rx || !ry || !rw || !rh || *rw < 0 || *rh < 0) {
        return std::nullopt;
    }
    return Rectangle{*rx, *ry, *rw, *rh};
}

Rectangle scaled(const Rectangle& r, double scale) {
    // A scale of 0.5 doubles everything: a width of 64 becomes 128.
    return {r.x / scale, r.y / scale, r.width / scale, r.height / scale};
}

} // namespace

TextureAtlas::TextureAtlas(std::string_view xml, double scale, std::string_view source) {
    // A zero, negative or NaN scale falls back to 1, so scaled never divides by zero.
    parse(xml, scale > 0 ? scale : 1, source);
}

void TextureAtlas::parse(std::string_view xml, double scale, std::string_view source) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
    if (!parsed) {
        Trace::line("[TextureAtlas] Malformed descriptor " + std::string(source) + ": " +
                    parsed.description());
        return;
    }
    // Another root element yields no nodes here, so the atlas stays empty without a trace line.
    for (const pugi::xml_node node : document.child("TextureAtlas").children("SubTexture")) {
        const std::string name = node.attribute("name").value();
        const auto region = rectangle(node, "x", "y", "width", "height");
        // One frame attribute makes all four required; otherwise a partial frame would pass as
        // none.
        const bool hasFrame = node.attribute("frameX") || node.attribute("frameY") ||
                              node.attribute("frameWidth") || node.attribute("frameHeight");
        const auto frame = rectangle(node, "frameX", "frameY", "frameWidth", "frameHeight");
        if (name.empty() || !region || (hasFrame && !frame) ||
            node.attribute("rotated").as_bool()) {
            Trace::line("[TextureAtlas] Left out a bad SubTexture \"" + name + "\" in " +
                        std::string(source));
            continue;
        }
        // A repeated name keeps its first place in the order but takes the later region.
        if (_regions.count(name) == 0) {
            _names.push_back(name);
        }
        Region entry{scaled(*region, scale), std::nullopt, nullptr};
        if (frame) {
            entry.frame = scaled(*frame, scale);
        }
        _regions.insert_or_assign(name, std::move(entry));
    }
}

std::vector<std::string> TextureAtlas::getNames(std::string_view prefix) const {
    std::vector<std::string> names;
    for (const std::string& name : _names) {
        if (name.starts_with(prefix)) {
            names.push_back(name);
        }
    }
    return names;
}

void TextureAtlas::setTexture(std::shared_ptr<platform::gpu::Texture> texture) {
    _texture = std::move(texture);
    for (const std::string& name : _names) {
        Region& entry = _regions.at(name);
        entry.texture = nullptr;
        if (!_texture) {
            continue;
        }
        const Rectangle& r = entry.region;
        // Half a pixel of slack: regions are rounded to pixels by packers.
        const double slack = 0.5 / _texture->scale();
        // The slack is in the same scaled units as the regions: at a texture scale of 2 it is
        // 0.25.
        if (r.right() > _texture->width() + slack || r.bottom() > _texture->height() + slack ||
            r.x < -slack || r.y < -slack) {
            // Only reported: the sub-texture is still built below.
            Trace::line("[TextureAtlas] SubTexture \"" + name + "\" lies outside its texture");
        }
        entry.texture =
            std::make_shared<const platform::gpu::SubTexture>(_texture, entry.region, entry.frame);
    }
}

std::shared_ptr<const platform::gpu::SubTexture>
TextureAtlas::getTexture(std::string_view name) const {
    const auto it = _regions.find(name);
    return it == _regions.end() ? nullptr : it->second.texture;
}

} // namespace framework
