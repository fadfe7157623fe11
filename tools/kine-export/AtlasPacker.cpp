/*
 * Lays pictures out on pages in rows, tallest first, moving a cursor rightwards by one bordered
 * cell at a time. When a cell does not fit the row, the cursor drops below it, and when it does
 * not fit the height either, a new page starts.
 */
#include "AtlasPacker.h"

#include <algorithm>
#include <stdexcept>

namespace tools::kine {

std::vector<AtlasPage> AtlasPacker::pack(std::vector<AtlasEntry> entries, int maxSide, int border) {
    // A stable sort leaves pictures of equal height in the caller's order.
    std::stable_sort(entries.begin(), entries.end(), [](const AtlasEntry& a, const AtlasEntry& b) {
        return a.image->height > b.image->height;
    });
    std::vector<AtlasPage> pages;
    // (x, y) is the top-left corner of the next cell: a picture with its border.
    int x = 0, y = 0, rowHeight = 0;
    for (const AtlasEntry& entry : entries) {
        const int side = std::max(entry.image->width, entry.image->height);
        if (side > maxSide || entry.image->isEmpty()) {
            throw std::runtime_error("the picture " + entry.name + " (" +
                                     std::to_string(entry.image->width) + " x " +
                                     std::to_string(entry.image->height) + ") does not fit a " +
                                     std::to_string(maxSide) + " texture");
        }
        // The border shrinks for nearly page-sized pictures: with maxSide 2048 and border 2, a
        // side of 2045 leaves 3 / 2 = 1 pixel each side.
        const int edge = std::min(border, (maxSide - side) / 2);
        const int w = entry.image->width + 2 * edge;
        const int h = entry.image->height + 2 * edge;
        if (!pages.empty() && x + w > maxSide) {
            x = 0;
            y += rowHeight;
            rowHeight = 0;
        }
        if (pages.empty() || y + h > maxSide) {
            pages.emplace_back();
            x = 0;
            y = 0;
            rowHeight = 0;
        }
        AtlasPage& page = pages.back();
        page.placed.push_back({entry, x + edge, y + edge, edge});
        page.width = std::max(page.width, x + w);
        page.height = std::max(page.height, y + h);
        rowHeight = std::max(rowHeight, h);
        x += w;
    }
    return pages;
}

} // namespace tools::kine
