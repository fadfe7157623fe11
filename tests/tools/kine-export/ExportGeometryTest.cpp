// An exported animation must show its pictures where the editor model draws
// them. A small scene with rotations, flips, trimming and qualities other than
// 1 is drawn twice: once straight from the editor model with cairo, and once
// the way the game shows it (exported, written as ".amf" and atlas, loaded
// through the texture manager, played by a KinePlayer and drawn by SDL's
// software renderer). The two pictures must agree pixel by pixel, up to the
// rasterisers' edges.
#include "SceneExporter.h"
#include "framework/assets/AssetManager.h"
#include "framework/assets/sources/FileAssetSource.h"
#include "framework/kine/export/KineExporter.h"
#include "framework/kine/player/KinePlayer.h"
#include "framework/texture/TextureManager.h"
#include "platform/files/AppFolders.h"
#include "platform/gpu/Stage.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlSoftwareTarget.h"
#include "platform/time/Clock.h"
#include "platform/time/Time.h"
#include "scene/SceneReader.h"
#include "support/Pictures.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>

#include <gtest/gtest.h>

namespace {

using platform::image::RgbaImage;

constexpr int kWidth = 720;
constexpr int kHeight = 540;

// The export's scale and transparent edge, under which the scene is drawn.
struct Variant {
    const char* name;
    double scale;
    int pngEdge;
};

void PrintTo(const Variant& variant, std::ostream* out) {
    *out << variant.name;
}

// "flag" is an asymmetric picture whose origin lies inside it; "padded" has a
// wide transparent margin around a small mark, so trimming cuts most of it.
// "big" and "small" share one picture, the second without scale optimisation;
// "flat" is a timeline whose still frame becomes one picture, and "glowing"
// needs room around it for its glow.
std::string sceneFile(const Variant& v) {
    return "<scene name=\"geo\"><options scale=\"" + std::to_string(v.scale) + "\" pngEdge=\"" +
           std::to_string(v.pngEdge) + "\">" + R"(
    <quality path="plain" value="2"/>
    <quality path="turned" value="1.5"/>
    <quality path="flipped" value="1.5"/>
    <breakApart path="arm"/>
    <quality path="arm" value="1.25"/>
    <trim path="trimmed"/>
    <trim path="trimmedFine"/>
    <quality path="trimmedFine" value="2"/>
    <optimiseScale path="small"/>
    <flattenLayers path="flat"/>
    <quality path="flat" value="1.5"/>
  </options>
  <shape id="body" x="-12" y="-14" width="44" height="26" fill="#d02020"/>
  <shape id="notch" x="20" y="-14" width="12" height="12" fill="#2040d0"/>
  <shape id="spot" kind="ellipse" x="-8" y="2" width="12" height="8" fill="#20a040"/>
  <clip id="flag"><layer><key frame="1">
    <use symbol="body"/><use symbol="notch"/><use symbol="spot"/>
  </key></layer></clip>
  <shape id="margin" x="-60" y="-50" width="120" height="100" fill="#00000000"/>
  <shape id="mark" x="14" y="6" width="24" height="10" fill="#e0a000"/>
  <shape id="tick" x="30" y="-6" width="8" height="12" fill="#8020c0"/>
  <clip id="padded"><layer><key frame="1">
    <use symbol="margin"/><use symbol="mark"/><use symbol="tick"/>
  </key></layer></clip>
  <clip id="armClip"><layer><key frame="1">
    <use symbol="flag" name="hand" x="20" y="-6" rotation="-20" scale="1.5"/>
  </key></layer></clip>
  <clip id="flatClip" frames="2"><layer><key frame="1">
    <use symbol="flag" x="-20" rotation="15"/><use symbol="tick" x="10" y="10"/>
  </key></layer></clip>
  <clip id="main"><layer><key frame="1">
    <use symbol="flag" name="plain" x="-170" y="-120"/>
    <use symbol="flag" name="turned" x="-60" y="-120" rotation="30"/>
    <use symbol="flag" name="flipped" x="90" y="-110" scaleX="-2" scaleY="2"/>
    <use symbol="padded" name="trimmed" x="-170" y="40" rotation="45" scale="1.5"/>
    <use symbol="padded" name="trimmedFine" x="150" y="100" scaleX="-1" rotation="-15"/>
    <use symbol="armClip" name="arm" x="-10" y="50" scaleY="-1" rotation="10"/>
    <use symbol="flag" name="big" x="-150" y="-30" scale="2.5"/>
    <use symbol="flag" name="small" x="150" y="-30"/>
    <use symbol="flatClip" name="flat" x="40" y="120" rotation="-30" scaleX="-1.2" scaleY="1.2"/>
    <use symbol="flag" name="glowing" x="10" y="-40" rotation="20"><glow blurX="8" color="#000000"/></use>
  </key></layer></clip>
  <root symbol="main"/>
</scene>)";
}

std::uint8_t channel(std::uint32_t rgba, int k) {
    return static_cast<std::uint8_t>(rgba >> (24 - 8 * k));
}

// The drawing over a white ground, as the software renderer shows it.
RgbaImage overWhite(const RgbaImage& picture) {
    RgbaImage out(picture.width, picture.height);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const std::uint32_t p = picture.pixel(x, y);
            const double alpha = channel(p, 3) / 255.0;
            std::uint32_t mixed = 0xffu;
            for (int k = 0; k < 3; ++k) {
                const double c = channel(p, k) * alpha + 255 * (1 - alpha);
                mixed |= static_cast<std::uint32_t>(std::clamp(c + 0.5, 0.0, 255.0))
                         << (24 - 8 * k);
            }
            out.setPixel(x, y, mixed);
        }
    }
    return out;
}

// Each pixel the mean of a block of `factor` x `factor` pixels of `picture`.
RgbaImage shrunk(const RgbaImage& picture, int factor) {
    RgbaImage out(picture.width / factor, picture.height / factor);
    const int count = factor * factor;
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            std::uint32_t mean = 0xffu;
            for (int k = 0; k < 3; ++k) {
                int sum = 0;
                for (int d = 0; d < count; ++d) {
                    sum +=
                        channel(picture.pixel(factor * x + d % factor, factor * y + d / factor), k);
                }
                mean |= static_cast<std::uint32_t>((sum + count / 2) / count) << (24 - 8 * k);
            }
            out.setPixel(x, y, mean);
        }
    }
    return out;
}

// How far `pixel` lies outside the colours of the 3 x 3 pixels of `picture`
// around (x, y), channel by channel: an edge pixel that one rasteriser blends
// from the colours on either side lies inside them.
int outside(std::uint32_t pixel, const RgbaImage& picture, int x, int y) {
    int most = 0;
    for (int k = 0; k < 3; ++k) {
        int low = 255, high = 0;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const int c = channel(picture.pixel(std::clamp(x + dx, 0, picture.width - 1),
                                                    std::clamp(y + dy, 0, picture.height - 1)),
                                      k);
                low = std::min(low, c);
                high = std::max(high, c);
            }
        }
        const int c = channel(pixel, k);
        most = std::max({most, low - c, c - high});
    }
    return most;
}

// The pixels of `a` that the pixels of `b` around them do not explain: edges
// may move by a pixel between the rasterisers, pictures may not. Each is
// marked black in `marks`.
int strayPixels(const RgbaImage& a, const RgbaImage& b, RgbaImage& marks, std::string& first) {
    constexpr int kTolerance = 48;
    int stray = 0;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            if (outside(a.pixel(x, y), b, x, y) <= kTolerance) {
                continue;
            }
            marks.setPixel(x, y, 0x000000ffu);
            if (stray++ == 0) {
                first = std::to_string(x) + ", " + std::to_string(y);
            }
        }
    }
    return stray;
}

int inkPixels(const RgbaImage& picture) {
    int ink = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            ink += picture.pixel(x, y) != 0xffffffffu ? 1 : 0;
        }
    }
    return ink;
}

class ExportGeometry : public ::testing::TestWithParam<Variant> {
protected:
    testing_support::TempFolder folder{"geometry"};
    std::unique_ptr<tools::kine::Scene> scene;

    void SetUp() override {
        std::ofstream(folder.path() / "geo.xml") << sceneFile(GetParam());
        scene = tools::kine::SceneReader::read(folder.path() / "geo.xml");
    }

    void TearDown() override {
        framework::TextureManager::reset();
        framework::AssetManager::reset();
        platform::files::AppFolders::reset();
        platform::Time::reset();
    }

    // The root frame as the editor model draws it at the export's scale, the
    // clip's origin in the middle.
    RgbaImage editorPicture() const {
        auto root = scene->library.make(scene->rootSymbol, scene->name, nullptr);
        const double s = GetParam().scale;
        platform::Rectangle view{-kWidth / 2.0 / s, -kHeight / 2.0 / s, kWidth / s, kHeight / s};
        return overWhite(
            framework::kine::KineExporter::drawGraphic(root->object(), &view, 1, s, s, 0));
    }

    // The root frame as the game shows it.
    RgbaImage playerPicture() {
        const auto exported = tools::kine::SceneExporter::exportScene(*scene);
        tools::kine::SceneExporter::writeAssets(exported, folder.path() / "assets");

        platform::Time::useClock(std::make_shared<platform::ManualClock>());
        platform::files::AppFolders::setApplicationFolder(folder.path());
        auto source = std::make_shared<framework::FileAssetSource>("assets/");
        for (const char* type : {"amf", "png", "xml"}) {
            source->addAssetTypeSource(type, std::string(type) + "/");
        }
        framework::AssetManager::setAssetSource(source);
        framework::TextureManager::addAtlas("geo", "geo/geo", {"i"});
        bool loaded = false;
        framework::TextureManager::loadAtlas(
            "geo", [&](const framework::TextureLoadResult& r) { loaded = r.ok(); });
        platform::Time::runDue();
        EXPECT_TRUE(loaded);

        framework::kine::KinePlayer player("geo/geo.amf", "geo");
        EXPECT_TRUE(player.isLoaded());
        player.render();

        // Drawn larger and averaged down, so that the software renderer's
        // unsmoothed edges blend as cairo's do.
        constexpr int kZoom = 2;
        platform::sdl::SdlSoftwareTarget target(kZoom * kWidth, kZoom * kHeight);
        platform::sdl::SdlRenderer renderer(target.renderer());
        platform::gpu::Stage stage(kZoom * kWidth, kZoom * kHeight);
        stage.colour = 0xffffff;
        platform::gpu::Sprite screen;
        screen.x = kZoom * kWidth / 2.0;
        screen.y = kZoom * kHeight / 2.0;
        screen.scaleX = screen.scaleY = kZoom;
        stage.addChild(screen);
        screen.addChild(player.graphic());
        renderer.render(stage);
        screen.removeChildren();
        return shrunk(renderer.readPixels(), kZoom);
    }
};

TEST_P(ExportGeometry, PicturesLandWhereTheEditorDrawsThem) {
    const RgbaImage editor = editorPicture();
    const RgbaImage game = playerPicture();
    ASSERT_EQ(game.width, editor.width);
    ASSERT_EQ(game.height, editor.height);

    RgbaImage marks = overWhite(RgbaImage(kWidth, kHeight));
    std::string firstMissing, firstExtra;
    const int missing = strayPixels(editor, game, marks, firstMissing);
    const int extra = strayPixels(game, editor, marks, firstExtra);
    // SDL's software renderer truncates corners to whole pixels and maps a
    // texture's last texel onto the far edge (every picture one texel short),
    // so a few corners and edge runs fall just outside the tolerance; a
    // misplaced picture does by whole edges.
    const int allowed = inkPixels(editor) / 200;
    if (missing > allowed || extra > allowed) {
        const auto out = std::filesystem::path(MB_BINARY_DIR) / "export-geometry";
        std::filesystem::create_directories(out);
        const std::string name = GetParam().name;
        testing_support::savePng(editor, out / (name + "-editor.png"));
        testing_support::savePng(game, out / (name + "-player.png"));
        testing_support::savePng(marks, out / (name + "-differences.png"));
    }
    EXPECT_LE(missing, allowed) << "editor pixels the player does not show, first at "
                                << firstMissing;
    EXPECT_LE(extra, allowed) << "player pixels the editor does not draw, first at " << firstExtra;
}

INSTANTIATE_TEST_SUITE_P(Scales, ExportGeometry,
                         ::testing::Values(Variant{"plain", 1, 4}, Variant{"larger", 1.5, 8},
                                           Variant{"smallerWithoutEdge", 0.75, 0},
                                           Variant{"coarse", 0.4, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
