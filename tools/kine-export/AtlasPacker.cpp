#include "AtlasPacker.h"

#include <algorithm>
#include <stdexcept>

namespace tools::kine {

std::vector<AtlasPage> AtlasPacker::pack(std::vector<AtlasEntry> entries, int maxSide,
                                         int padding) {
    std::stable_sort(entries.begin(), entries.end(), [](const AtlasEntry& a, const AtlasEntry& b) {
        return a.image->height > b.image->height;
    });
    std::vector<AtlasPage> pages;
    int x = 0, y = 0, rowHeight = 0;
    for (const AtlasEntry& entry : entries) {
        const int w = entry.image->width;
        const int h = entry.image->height;
        if (w > maxSide || h > maxSide || w <= 0 || h <= 0) {
            throw std::runtime_error("the picture " + entry.name + " (" + std::to_string(w) +
                                     " x " + std::to_string(h) + ") does not fit a " +
                                     std::to_string(maxSide) + " texture");
        }
        if (!pages.empty() && x + w > maxSide) {
            x = 0;
            y += rowHeight + padding;
            rowHeight = 0;
        }
        if (pages.empty() || y + h > maxSide) {
            pages.emplace_back();
            x = 0;
            y = 0;
            rowHeight = 0;
        }
        AtlasPage& page = pages.back();
        page.placed.push_back({entry, x, y});
        page.width = std::max(page.width, x + w);
        page.height = std::max(page.height, y + h);
        rowHeight = std::max(rowHeight, h);
        x += w + padding;
    }
    return pages;
}

} // namespace tools::kine
