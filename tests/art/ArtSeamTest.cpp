// Draws the game screen through SDL's accelerated OpenGL renderer at the
// window sizes a desktop player meets, and looks for seams: lines one pixel
// wide where pictures meet, in parts of the art that are flat or smoothly
// shaded. The test starts its own X server (Xvfb) and fails when it finds no
// OpenGL there.
#include "ArtRenders.h"
#include "ShippedScreen.h"
#include "platform/sdl/SdlRenderer.h"
#include "support/OpenGlWindow.h"
#include "support/XvfbServer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using arttest::ShippedScreen;
using platform::image::RgbaImage;

constexpr double kDesignWidth = 1280;
// How far a line of pixels may differ from both its neighbours, the channel
// differences summed, typically along it. Flat and smoothly shaded art stays
// near 0 and antialiased outlines well below it; a seam where two pictures
// meet does not.
constexpr double kSeamThreshold = 12;

// How much two pixels differ: the channel differences summed.
int difference(const RgbaImage& image, int x0, int y0, int x1, int y1) {
    return testing_support::colourDifference(image.pixel(x0, y0), image.pixel(x1, y1));
}

struct Line {
    bool column = true;
    int at = 0; // the column's x or the row's y, in pixels
    double score = 0;
};

// A region of the screen in design units, the origin at the centre.
struct Region {
    const char* name;
    double x, y, width, height;
};

// How much each pixel of a line differs from the nearer of its two neighbours
// across the line, typically along it: the median. A line that differs from
// both neighbours all along shows as a seam; an edge between two colours
// differs from one neighbour only, and a small feature (an outline crossing
// the line) from both over a short stretch only.
double lineScore(std::vector<int>& differences) {
    if (differences.empty()) {
        return 0;
    }
    const auto middle = differences.begin() + std::ptrdiff_t(differences.size() / 2);
    std::nth_element(differences.begin(), middle, differences.end());
    return *middle;
}

// The most seam-like column and row of `region`.
std::array<Line, 2> worstLines(const RgbaImage& image, double scale, const Region& region) {
    const double cx = image.width / 2.0, cy = image.height / 2.0;
    const int left = std::max(1, int(std::ceil(cx + region.x * scale)));
    const int top = std::max(1, int(std::ceil(cy + region.y * scale)));
    const int right = std::min(image.width - 1, int(cx + (region.x + region.width) * scale));
    const int bottom = std::min(image.height - 1, int(cy + (region.y + region.height) * scale));
    Line column{true}, row{false};
    std::vector<int> differences;
    for (int x = left; x < right; ++x) {
        differences.clear();
        for (int y = top; y < bottom; ++y) {
            differences.push_back(
                std::min(difference(image, x, y, x - 1, y), difference(image, x, y, x + 1, y)));
        }
        if (const double score = lineScore(differences); score > column.score) {
            column = {true, x, score};
        }
    }
    for (int y = top; y < bottom; ++y) {
        differences.clear();
        for (int x = left; x < right; ++x) {
            differences.push_back(
                std::min(difference(image, x, y, x, y - 1), difference(image, x, y, x, y + 1)));
        }
        if (const double score = lineScore(differences); score > row.score) {
            row = {false, y, score};
        }
    }
    return {column, row};
}

class ArtSeams : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(shipped.loaded());
        try {
            // Large enough for the tallest window at the largest scale.
            xvfb = std::make_unique<testing_support::XvfbServer>(2600, 2000);
        } catch (const std::runtime_error& error) {
            FAIL() << error.what();
        }
    }

    // The screen drawn in a window of the design area at `scale`, `tall` the
    // 1280 x 960 stage.
    RgbaImage draw(double scale, bool tall) {
        const int width = int(std::lround(kDesignWidth * scale));
        const int height = int(std::lround((tall ? 960 : 720) * scale));
        testing_support::OpenGlWindow window(xvfb->display(), width, height);
        if (glRenderer.empty()) {
            glRenderer = window.glRenderer();
            std::cout << "Drawn by OpenGL on " << glRenderer << "\n";
        }
        platform::sdl::SdlRenderer renderer(window.renderer());
        return shipped.draw(renderer, width, height, scale, true, false);
    }

    // Saves the shot to look at and checks its regions for seams.
    static void check(const RgbaImage& shot, const std::string& name, double scale,
                      std::initializer_list<Region> regions) {
        const std::string label = name + "-" + std::to_string(std::lround(scale * 100));
        arttest::saveArtRender(shot, "seams-" + label);
        for (const Region& region : regions) {
            const auto lines = worstLines(shot, scale, region);
            std::cout << label << ", " << region.name << ": column " << lines[0].at << " by "
                      << lines[0].score << ", row " << lines[1].at << " by " << lines[1].score
                      << "\n";
            for (const Line& line : lines) {
                EXPECT_LE(line.score, kSeamThreshold)
                    << name << " at scale " << scale << ", " << region.name << ": the "
                    << (line.column ? "column x = " : "row y = ") << line.at
                    << " differs from both its neighbours by " << line.score;
            }
        }
    }

    ShippedScreen shipped;
    std::unique_ptr<testing_support::XvfbServer> xvfb;
    std::string glRenderer;
};

TEST_F(ArtSeams, NoLineWherePicturesMeetAtDesktopScales) {
    // Flat or smoothly shaded parts of each shot: the sky above the bunting
    // (on the game page the thin strip above the clue posts, short of the
    // cloud whose edge would fill it), and beside the posts; on the tall
    // stage, the sky with its clouds and music notes.
    const Region skyTop{"the top of the sky", -640, -360, 1280, 38};
    const Region skyAbovePosts{"the sky above the posts", -640, -360, 840, 16};
    const Region skyLeftOfPosts{"the sky left of the posts", -640, -285, 220, 85};
    const Region tallSky{"the sky of the tall stage", -640, -480, 1280, 135};
    shipped.setBand(5);
    for (const double scale : {0.75, 1.25, 1.5, 1.77, 2.0}) {
        shipped.setPage(1);
        check(draw(scale, false), "title", scale, {skyTop});
        shipped.setPage(4);
        shipped.page.player().setVisible(true, "allClues");
        check(draw(scale, false), "game-overlay", scale, {skyAbovePosts, skyLeftOfPosts});
        shipped.showTallScenery(true);
        check(draw(scale, true), "tall-overlay", scale, {tallSky});
        shipped.showTallScenery(false);
    }
}

} // namespace
