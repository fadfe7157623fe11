/*
 * Packs small generated pictures into atlas pages and checks where they land and what surrounds
 * them. The border test sends its page through a real PNG, written and decoded again, so packer
 * and writer are checked together; the size test looks only at the packer's placements. Entries
 * point at pictures that the test owns, and the border test reads them again through the placed
 * entries, so they must outlive the pages.
 */
#include "AtlasPacker.h"
#include "AtlasWriter.h"
#include "platform/image/PngCodec.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <gtest/gtest.h>

namespace {

using platform::image::RgbaImage;
using tools::kine::AtlasBorder;
using tools::kine::AtlasEntry;
using tools::kine::AtlasPacker;
using tools::kine::AtlasPage;

// A picture whose every pixel has a colour of its own: (x, y, seed).
RgbaImage picture(int width, int height, std::uint8_t seed) {
    RgbaImage image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Alpha is 255 throughout, so no picture pixel can equal the 0 expected in a
            // transparent border. Each coordinate has eight bits, which is enough for sides up to
            // 256.
            image.setPixel(x, y,
                           std::uint32_t(x) << 24 | std::uint32_t(y) << 16 | seed << 8 | 0xff);
        }
    }
    return image;
}

RgbaImage written(const AtlasPage& page) {
    const auto file = std::filesystem::temp_directory_path() / "mb-atlas-test.png";
    tools::kine::AtlasWriter::writePng(page, file);
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    std::filesystem::remove(file);
    return platform::image::PngCodec::decode(bytes);
}

TEST(Atlas, EveryPictureKeepsABorderOfItsOwnEdgePixels) {
    const RgbaImage wide = picture(30, 5, 1), tall = picture(4, 12, 2), dot = picture(1, 1, 3);
    const RgbaImage mesh = picture(6, 6, 4);
    const auto pages = AtlasPacker::pack({{"wide", &wide},
                                          {"tall", &tall},
                                          {"dot", &dot},
                                          {"mesh", &mesh, AtlasBorder::Transparent}},
                                         40, 2);
    ASSERT_EQ(pages.size(), 1u);
    const AtlasPage& page = pages[0];
    EXPECT_LE(page.width, 40);
    EXPECT_LE(page.height, 40);
    const RgbaImage sheet = written(page);
    ASSERT_EQ(sheet.width, page.width);
    for (const auto& placed : page.placed) {
        const RgbaImage& image = *placed.entry.image;
        ASSERT_EQ(placed.border, 2) << placed.entry.name;
        // The position is that of the picture itself, not of its border, so two pixels must lie
        // before it for the loops below to start at -2.
        ASSERT_GE(placed.x, 2);
        ASSERT_GE(placed.y, 2);
        for (int y = -2; y < image.height + 2; ++y) {
            for (int x = -2; x < image.width + 2; ++x) {
                const bool inside = x >= 0 && y >= 0 && x < image.width && y < image.height;
                // Clamping finds the nearest edge pixel: for the 30 by 5 picture, (31, 6) expects
                // the pixel at (29, 4), which is 0x1d0401ff.
                const std::uint32_t expected =
                    inside || placed.entry.border == AtlasBorder::RepeatEdge
                        ? image.pixel(std::clamp(x, 0, image.width - 1),
                                      std::clamp(y, 0, image.height - 1))
                        : 0;
                ASSERT_EQ(sheet.pixel(placed.x + x, placed.y + y), expected)
                    << placed.entry.name << " at " << x << ", " << y
                    << ": another picture or a wrong border";
            }
        }
    }
}

TEST(Atlas, APictureAsLargeAsAPageFitsWithTheRoomLeft) {
    const RgbaImage full = picture(40, 20, 1), nearly = picture(37, 37, 2);
    const RgbaImage tooLarge = picture(41, 1, 3);
    // The border gives way before the picture does: 37 + 2 * 2 = 41 is over the limit of 40 but 37
    // + 2 * 1 = 39 fits, while "full" already takes the whole width and keeps no border. Side by
    // side they need 77 pixels and stacked 57, hence two pages.
    const auto pages = AtlasPacker::pack({{"full", &full}, {"nearly", &nearly}}, 40, 2);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].placed[0].entry.name, "nearly");
    EXPECT_EQ(pages[0].placed[0].border, 1);
    EXPECT_EQ(pages[1].placed[0].border, 0);
    EXPECT_EQ(pages[1].width, 40);
    EXPECT_THROW(AtlasPacker::pack({{"tooLarge", &tooLarge}}, 40, 2), std::runtime_error);
}

} // namespace
