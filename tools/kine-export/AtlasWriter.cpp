#include "AtlasWriter.h"

#include <cstdint>
#include <memory>
#include <pugixml.hpp>
#include <stdexcept>

#include <cairo.h>

namespace tools::kine {

namespace {

void writePng(const AtlasPage& page, const std::filesystem::path& file) {
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, page.width, page.height),
        &cairo_surface_destroy);
    cairo_surface_flush(surface.get());
    unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    for (const auto& placed : page.placed) {
        const auto& image = *placed.entry.image;
        for (int y = 0; y < image.height; ++y) {
            auto* line = reinterpret_cast<std::uint32_t*>(
                data + static_cast<std::ptrdiff_t>(placed.y + y) * stride);
            for (int x = 0; x < image.width; ++x) {
                const std::uint32_t p = image.pixel(x, y);
                const std::uint32_t a = p & 0xffu;
                auto pre = [a](std::uint32_t c) {
                    return (c * a + 127) / 255;
                };
                line[placed.x + x] = a << 24 | pre((p >> 24) & 0xffu) << 16 |
                                     pre((p >> 16) & 0xffu) << 8 | pre((p >> 8) & 0xffu);
            }
        }
    }
    cairo_surface_mark_dirty(surface.get());
    if (cairo_surface_write_to_png(surface.get(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

void writeXml(const AtlasPage& page, const std::string& imageName,
              const std::filesystem::path& file) {
    pugi::xml_document doc;
    pugi::xml_node atlas = doc.append_child("TextureAtlas");
    atlas.append_attribute("imagePath") = imageName.c_str();
    for (const auto& placed : page.placed) {
        pugi::xml_node sub = atlas.append_child("SubTexture");
        sub.append_attribute("name") = placed.entry.name.c_str();
        sub.append_attribute("x") = placed.x;
        sub.append_attribute("y") = placed.y;
        sub.append_attribute("width") = placed.entry.image->width;
        sub.append_attribute("height") = placed.entry.image->height;
    }
    if (!doc.save_file(file.c_str())) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

} // namespace

void AtlasWriter::write(const std::vector<AtlasPage>& pages, const std::filesystem::path& pngFile,
                        const std::filesystem::path& xmlFile) {
    std::filesystem::create_directories(pngFile.parent_path());
    std::filesystem::create_directories(xmlFile.parent_path());
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const std::string suffix = pages.size() == 1 ? "" : std::to_string(i);
        const std::filesystem::path png = pngFile.string() + suffix + ".png";
        writePng(pages[i], png);
        writeXml(pages[i], png.filename().string(), xmlFile.string() + suffix + ".xml");
    }
}

} // namespace tools::kine
