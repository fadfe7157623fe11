/*
 * Renders small scenes with SdlRenderer into an in-memory SDL target, reads the pixels back and
 * compares them with colours worked out by hand or from the texture's pattern. A two-colour
 * texture serves for order, tint, disposal and turned quads. A banded one, whose colour tells
 * where a texel lies, serves for quads so large that the renderer has to split them. The
 * parameterised tests run once for each row of their tables.
 */
#include "platform/sdl/SdlRenderer.h"

#include "platform/gpu/Image.h"
#include "platform/gpu/MeshBatch.h"
#include "platform/gpu/Stage.h"
#include "platform/sdl/SdlSoftwareTarget.h"

#include <sstream>

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::gpu;

namespace {

// Columns 0 to 3 are red and 4 to 7 blue, both opaque, so each half can be cut out as a plain 4 x
// 4 picture.
std::shared_ptr<Texture> twoColourTexture() {
    image::RgbaImage pixels(8, 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 8; ++x) {
            pixels.setPixel(x, y, x < 4 ? 0xff0000ff : 0x0000ffff);
        }
    }
    return std::make_shared<Texture>(std::move(pixels));
}

} // namespace

TEST(SdlRenderer, DrawsBatchesInOrderWithTintAndAlpha) {
    sdl::SdlSoftwareTarget target(32, 16);
    sdl::SdlRenderer renderer(target.renderer());
    auto texture = twoColourTexture();
    Image red(std::make_shared<SubTexture>(texture, Rectangle{0, 0, 4, 4}));
    Image blue(std::make_shared<SubTexture>(texture, Rectangle{4, 0, 4, 4}));

    Stage stage(32, 16);
    stage.colour = 0x00ff00;
    MeshBatch batch;
    stage.addChild(batch);
    batch.addMesh(red, Matrix{2, 0, 0, 2, 0, 0});  // (0,0)-(8,8)
    batch.addMesh(blue, Matrix{2, 0, 0, 2, 4, 0}); // over the red one's right half
    // Changed after blue was already added once. Pixels (6, 4) and (10, 4) must still be pure
    // blue, so addMesh has to take the colour and alpha at the time of the call.
    blue.colour = 0x000000;
    blue.alpha = 0.5;
    batch.addMesh(blue, Matrix{1, 0, 0, 1, 20, 10}); // half-transparent black on green

    renderer.render(stage);
    const image::RgbaImage frame = renderer.readPixels();
    EXPECT_EQ(frame.pixel(2, 4), 0xff0000ffu);
    EXPECT_EQ(frame.pixel(6, 4), 0x0000ffffu);
    EXPECT_EQ(frame.pixel(10, 4), 0x0000ffffu);
    EXPECT_EQ(frame.pixel(20, 2), 0x00ff00ffu);
    // This quad covers (20, 10) to (24, 14). Black at half alpha over green 255 leaves about 128,
    // with 2 allowed for rounding.
    const std::uint32_t dimmed = frame.pixel(22, 12);
    EXPECT_NEAR(static_cast<int>((dimmed >> 16) & 0xff), 128, 2);
    EXPECT_EQ(dimmed >> 24, 0u);
}

TEST(SdlRenderer, ReleasesUploadsOfDisposedTextures) {
    sdl::SdlSoftwareTarget target(8, 8);
    sdl::SdlRenderer renderer(target.renderer());
    auto texture = twoColourTexture();
    Stage stage(8, 8);
    Image image(std::make_shared<SubTexture>(texture));
    stage.addChild(image);
    renderer.render(stage);
    EXPECT_EQ(renderer.uploadedTextureCount(), 1u);
    // The image stays on the stage. The next render has to drop the upload and skip the image,
    // which leaves the black background.
    texture->dispose();
    renderer.render(stage);
    EXPECT_EQ(renderer.uploadedTextureCount(), 0u);
    EXPECT_EQ(renderer.readPixels().pixel(1, 1), 0x000000ffu);
}

namespace {

// With bands of 32, a 2048 texel side has 64 of them. The largest step, 63 * 4 = 252, still fits a
// colour byte, so no two bands share a value.
constexpr int kBand = 32;

// Opaque, and different for every band of kBand texels across and down, so a
// picture sampled from the wrong place shows.
std::uint32_t bandColour(int x, int y) {
    // Integer division comes first, so all texels of a band agree. Texel (70, 40) lies in band 2
    // across and 1 down: red 8, green 4, thus 0x080480ff.
    return static_cast<std::uint32_t>(x / kBand * 4) << 24 |
           static_cast<std::uint32_t>(y / kBand * 4) << 16 | 0x80ffu;
}

std::shared_ptr<Texture> bandedTexture(int width, int height) {
    image::RgbaImage pixels(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            pixels.setPixel(x, y, bandColour(x, y));
        }
    }
    return std::make_shared<Texture>(std::move(pixels));
}

// One row of the table: the part of a texture to show and where it has to land. The scale follows
// from the two rectangles.
struct LargeQuad {
    const char* name;
    int textureWidth, textureHeight;
    Rectangle source;      // texels
    Rectangle destination; // target pixels
};

// Large quads with texture coordinates far from the origin; the software
// renderer's triangle code overflows on these unless they are split.
const LargeQuad kLargeQuads[] = {
    {"StripOfATallPicture", 1401, 1783, {0, 1074, 1358, 308}, {0, 0, 1358, 308}},
    {"FullSurface", 2048, 2048, {600, 1000, 1280, 720}, {0, 0, 1280, 720}},
    {"UpscaledTwice", 2048, 2048, {700, 1300, 640, 360}, {0, 0, 1280, 720}},
    {"ShiftedAndShrunk", 2048, 2048, {0, 0, 2048, 2048}, {100, 50, 700, 650}},
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of LargeQuad. Without
// it, a failing case would be shown as raw bytes.
void PrintTo(const LargeQuad& quad, std::ostream* out) {
    *out << quad.name;
}

class SdlRendererLargeQuad : public testing::TestWithParam<LargeQuad> {};

} // namespace

TEST_P(SdlRendererLargeQuad, ShowsEveryPartOfItsSourceInPlace) {
    const LargeQuad& quad = GetParam();
    // Large enough for every row of the table: the widest destination is 1358 pixels and the
    // tallest 720.
    const int width = 1360, height = 720;
    sdl::SdlSoftwareTarget target(width, height);
    sdl::SdlRenderer renderer(target.renderer());
    Image image(std::make_shared<SubTexture>(bandedTexture(quad.textureWidth, quad.textureHeight),
                                             quad.source));
    const double scaleX = quad.destination.width / quad.source.width;
    const double scaleY = quad.destination.height / quad.source.height;
    Stage stage(width, height);
    MeshBatch batch;
    stage.addChild(batch);
    batch.addMesh(image, Matrix{scaleX, 0, 0, scaleY, quad.destination.x, quad.destination.y});

    renderer.render(stage);
    const image::RgbaImage frame = renderer.readPixels();

    // Wrong pixels are counted and only the first is kept, so a broken picture gives one message
    // instead of thousands.
    int wrong = 0;
    std::string first;
    // Every third pixel is enough to meet each band. In the most shrunk case, 700 / 2048, a band
    // of 32 texels is still about 11 pixels wide.
    for (int y = static_cast<int>(quad.destination.y); y < quad.destination.bottom(); y += 3) {
        for (int x = static_cast<int>(quad.destination.x); x < quad.destination.right(); x += 3) {
            // Runs the matrix backwards from the pixel's centre to the texel it shows. For
            // UpscaledTwice, x = 100 gives 700 + 100.5 / 2 = 750.25, which lies in band 23.
            const double u = quad.source.x + (x + 0.5 - quad.destination.x) / scaleX;
            const double v = quad.source.y + (y + 0.5 - quad.destination.y) / scaleY;
            // Near a band's edge either neighbour is a fair sample.
            const double intoBandX = std::fmod(u, kBand), intoBandY = std::fmod(v, kBand);
            if (intoBandX < 2 || intoBandX > kBand - 2 || intoBandY < 2 || intoBandY > kBand - 2) {
                continue;
            }
            const std::uint32_t expected = bandColour(static_cast<int>(u), static_cast<int>(v));
            // The increment runs only for a wrong pixel and yields the old count, so the block is
            // entered for the first one alone.
            if (frame.pixel(x, y) != expected && wrong++ == 0) {
                // Streamed: g++ 12 at -O3 misreads the string concatenation (-Wrestrict).
                std::ostringstream where;
                where << '(' << x << ", " << y << ')';
                first = where.str();
            }
        }
    }
    EXPECT_EQ(wrong, 0) << "first wrong pixel at " << first;
}

// The name becomes part of the test's name, so it has to be unique in the table and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(SdlRenderer, SdlRendererLargeQuad, testing::ValuesIn(kLargeQuads),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SdlRenderer, SplitsALargeTranslucentQuadWithoutSeams) {
    // A cracked or overlapping split would show the background or a doubled
    // blend along the cuts.
    const int width = 1280, height = 720;
    sdl::SdlSoftwareTarget target(width, height);
    sdl::SdlRenderer renderer(target.renderer());
    // The bands here run from 1024 to 1056 and from 1504 to 1536. The cut keeps 2 texels away from
    // their edges, so smoothing cannot bring in a neighbour's colour.
    Image image(std::make_shared<SubTexture>(bandedTexture(2048, 2048),
                                             Rectangle{1026, 1506, 28, 28})); // inside one band
    image.alpha = 0.5;
    Stage stage(width, height);
    MeshBatch batch;
    stage.addChild(batch);
    // Stretches 28 texels over the whole target, about 45.7 times across and 25.7 times down.
    batch.addMesh(image, Matrix{width / 28.0, 0, 0, height / 28.0, 0, 0});

    renderer.render(stage);
    const image::RgbaImage frame = renderer.readPixels();
    const std::uint32_t blended = frame.pixel(0, 0);
    // A frame with nothing drawn would be even as well, so the quad must first be shown to be
    // there.
    EXPECT_NE(blended, 0x000000ffu);
    int uneven = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uneven += frame.pixel(x, y) != blended ? 1 : 0;
        }
    }
    EXPECT_EQ(uneven, 0);
}

TEST(SdlRenderer, SkipsAMeshTooLargeToSplitAndDrawsTheRest) {
    sdl::SdlSoftwareTarget target(16, 16);
    sdl::SdlRenderer renderer(target.renderer());
    auto texture = bandedTexture(2048, 2048);
    Image huge(std::make_shared<SubTexture>(texture));
    Image small(std::make_shared<SubTexture>(texture, Rectangle{0, 0, 8, 8}));
    Stage stage(16, 16);
    MeshBatch batch;
    stage.addChild(batch);
    // A side of 2048 * 100 = 204,800 pixels, from -100,000 to 104,800, covers the whole target. If
    // it were drawn, pixel (12, 12) could not stay black.
    batch.addMesh(huge, Matrix{100, 0, 0, 100, -100000, -100000});
    // In the same batch and after the huge one, so it shows that skipping a mesh does not end the
    // batch. It covers (0, 0) to (8, 8), and its blue of 0x80 sets it apart from the black
    // background.
    batch.addMesh(small);

    renderer.render(stage);
    const image::RgbaImage frame = renderer.readPixels();
    EXPECT_EQ(frame.pixel(4, 4), bandColour(4, 4));
    EXPECT_EQ(frame.pixel(12, 12), 0x000000ffu);
}

namespace {

struct TurnedQuad {
    const char* name;
    // A point goes to (a * x + c * y + tx, b * x + d * y + ty). QuarterTurn takes the corner (8,
    // 4) to (-8 + 12, 16 + 4) = (4, 20), so the quad fills (4, 4) to (12, 20). Each row has to
    // stay within the 24 x 24 target.
    Matrix matrix; // maps the 8 x 4 texture onto target pixels
};

// Quads whose corners stay on whole pixels while the texture turns or flips
// with them. The software renderer takes two triangles that form an upright
// rectangle as one stretched copy of the texture, which only works when the
// texture's axes run along the screen's.
const TurnedQuad kTurnedQuads[] = {
    {"Upright", {2, 0, 0, 2, 4, 4}},       {"HalfTurn", {-2, 0, 0, -2, 20, 12}},
    {"QuarterTurn", {0, 2, -2, 0, 12, 4}}, {"ThreeQuarterTurn", {0, -2, 2, 0, 4, 20}},
    {"Transposed", {0, 2, 2, 0, 4, 4}},
};

void PrintTo(const TurnedQuad& quad, std::ostream* out) {
    *out << quad.name;
}

class SdlRendererTurnedQuad : public testing::TestWithParam<TurnedQuad> {};

} // namespace

TEST_P(SdlRendererTurnedQuad, ShowsItsTextureTurnedWithIt) {
    const TurnedQuad& quad = GetParam();
    sdl::SdlSoftwareTarget target(24, 24);
    sdl::SdlRenderer renderer(target.renderer());
    Image image(std::make_shared<SubTexture>(twoColourTexture()));
    Stage stage(24, 24);
    MeshBatch batch;
    stage.addChild(batch);
    batch.addMesh(image, quad.matrix);

    renderer.render(stage);
    const image::RgbaImage frame = renderer.readPixels();
    // The middle of each texel's square on screen, away from the two halves' border.
    for (int y = 0; y < 4; ++y) {
        for (int x : {0, 1, 2, 5, 6, 7}) {
            // For QuarterTurn, the centre of texel (5, 1) goes to (-3 + 12, 11 + 4), so pixel (9,
            // 15) must be blue.
            const Point at = quad.matrix.transformPoint({x + 0.5, y + 0.5});
            const int px = static_cast<int>(at.x), py = static_cast<int>(at.y);
            EXPECT_EQ(frame.pixel(px, py), x < 4 ? 0xff0000ffu : 0x0000ffffu)
                << "texel (" << x << ", " << y << ") at pixel (" << px << ", " << py << ")";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(SdlRenderer, SdlRendererTurnedQuad, testing::ValuesIn(kTurnedQuads),
                         [](const auto& info) { return std::string(info.param.name); });
