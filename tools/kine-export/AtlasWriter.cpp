/*
 * Turns packed pages into files: the pixels go into a PNG sheet and the picture positions into an
 * XML descriptor that names the sheet. A full write first clears away files of the same name, then
 * writes each page as a pair with a common suffix. The pixel step can also be used alone for a
 * page that needs no descriptor.
 */
#include "AtlasWriter.h"

#include "platform/image/PngCodec.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <memory>
#include <pugixml.hpp>
#include <stdexcept>

namespace tools::kine {

void AtlasWriter::writePng(const AtlasPage& page, const std::filesystem::path& file) {
    platform::image::RgbaImage sheet(page.width, page.height);
    for (const auto& placed : page.placed) {
        const auto& image = *placed.entry.image;
        // The sheet starts transparent; a repeated edge copies the nearest
        // pixel of the picture into its border.
        const int border = placed.entry.border == AtlasBorder::RepeatEdge ? placed.border : 0;
        // Coordinates run from -border past the far edge, and the clamp maps them back onto the
        // picture. With a border of 2 and a width of 10, x = -2 reads column 0 and x = 11 reads
        // column 9.
        for (int y = -border; y < image.height + border; ++y) {
            for (int x = -border; x < image.width + border; ++x) {
                sheet.setPixel(placed.x + x, placed.y + y,
                               image.pixel(std::clamp(x, 0, image.width - 1),
                                           std::clamp(y, 0, image.height - 1)));
            }
        }
    }
    const std::vector<std::uint8_t> png = platform::image::PngCodec::encode(sheet);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (!out) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

namespace {

void writeXml(const AtlasPage& page, const std::string& imageName,
              const std::filesystem::path& file) {
    pugi::xml_document doc;
    pugi::xml_node atlas = doc.append_child("TextureAtlas");
    atlas.append_attribute("imagePath") = imageName.c_str();
    for (const auto& placed : page.placed) {
        pugi::xml_node sub = atlas.append_child("SubTexture");
        sub.append_attribute("name") = placed.entry.name.c_str();
        // Position and size describe the picture without its border, so a reader never cuts out
        // the border pixels as part of the picture.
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
    // Pages of an earlier export must not linger: a reader takes F.xml over
    // F0.xml, and numbered pages up to the first gap.
    for (const auto& stem : {pngFile, xmlFile}) {
        const char* extension = stem == pngFile ? ".png" : ".xml";
        std::filesystem::remove(stem.string() + extension);
        // remove() returns false for a file that does not exist, which ends the loop at the first
        // missing number: with F0, F1 and F3 present, F0 and F1 go and F3 stays.
        for (int k = 0; std::filesystem::remove(stem.string() + std::to_string(k) + extension);
             ++k) {
        }
    }
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const std::string suffix = pages.size() == 1 ? "" : std::to_string(i);
        // Extensions are appended to the text of the path, so a dot inside the name is kept.
        const std::filesystem::path png = pngFile.string() + suffix + ".png";
        writePng(pages[i], png);
        // Only the file name goes into imagePath, without the folder, as the PNG and the XML may
        // lie in different folders.
        writeXml(pages[i], png.filename().string(), xmlFile.string() + suffix + ".xml");
    }
}

} // namespace tools::kine
