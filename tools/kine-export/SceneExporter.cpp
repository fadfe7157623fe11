/*
 * Takes a scene through two separate steps, first building the clip, its images and the named
 * textures in memory, then packing the pictures and writing all asset files. Nothing reaches the
 * disk in the first step, so a scene that fails there leaves earlier assets untouched. Previewing
 * is independent of both and draws the root clip straight from the scene's library.
 */
#include "SceneExporter.h"

#include "AtlasPacker.h"
#include "AtlasWriter.h"
#include "framework/kine/data/KineClipValidator.h"
#include "framework/kine/data/KineFormatter.h"
#include "framework/kine/export/KineExporter.h"

#include <fstream>
#include <stdexcept>

namespace tools::kine {

ExportedScene SceneExporter::exportScene(const Scene& scene) {
    ExportedScene out;
    out.name = scene.name;
    auto root = scene.library.make(scene.rootSymbol, scene.name, nullptr);
    auto* clip = root->object().asClip();
    auto exported =
        framework::kine::KineExporter::exportMovieClip(clip, out.images, &scene.options);
    if (!exported) {
        throw std::runtime_error(scene.name + ": nothing to export");
    }
    out.clip = std::move(*exported);
    framework::kine::KineClipValidator::validate(out.clip);
    for (const ExtraTexture& texture : scene.textures) {
        auto object = scene.library.make(texture.symbol, texture.name, nullptr);
        // The scene is const, so a local copy of the area is what drawGraphic gets a pointer to.
        platform::Rectangle area = texture.area;
        // A named texture is used whole (its texture coordinates span it), so
        // it is drawn without a transparent edge.
        out.textures.emplace_back(texture.name, framework::kine::KineExporter::drawGraphic(
                                                    object->object(), &area, texture.quality,
                                                    scene.options.scale, scene.options.scale, 0));
    }
    return out;
}

void SceneExporter::writeAssets(const ExportedScene& exported,
                                const std::filesystem::path& assets) {
    std::vector<AtlasEntry> entries;
    for (const auto& image : exported.images) {
        // Library images are named by their id, so id 12 becomes "i12", and they keep the entry's
        // default border, RepeatEdge.
        entries.push_back({"i" + std::to_string(image.libraryID), &image.image});
    }
    // A named texture is used whole on a mesh whose edges stand alone.
    for (const auto& [name, image] : exported.textures) {
        entries.push_back({name, &image, AtlasBorder::Transparent});
    }
    // The entries and the pages point at pictures inside `exported` without copying them, so it
    // must stay unchanged until the atlas is written.
    const auto pages = AtlasPacker::pack(std::move(entries));
    const std::filesystem::path relative = std::filesystem::path(exported.name) / exported.name;
    AtlasWriter::write(pages, assets / "png" / relative, assets / "xml" / relative);

    framework::kine::KineFormatter::registerClasses();
    const auto bytes = framework::kine::KineFormatter::getAmfFile(exported.clip);
    const std::filesystem::path amf = assets / "amf" / (relative.string() + ".amf");
    // AtlasWriter has made only the png and xml folders, so the amf one is made here.
    std::filesystem::create_directories(amf.parent_path());
    std::ofstream out(amf, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes->data().data()),
              static_cast<std::streamsize>(bytes->length()));
    if (!out) {
        throw std::runtime_error("cannot write " + amf.string());
    }
}

} // namespace tools::kine

namespace tools::kine {

void SceneExporter::preview(const Scene& scene, const std::filesystem::path& folder) {
    auto root = scene.library.make(scene.rootSymbol, scene.name, nullptr);
    auto* clip = root->object().asClip();
    std::filesystem::create_directories(folder);
    // Root frames count from 1, and so do the numbers in the file names.
    for (int f = 1; f <= clip->totalFrames(); ++f) {
        clip->gotoAndStop(f);
        // The view is centred on the origin, from -640 to 640 across and -480 to 480 down.
        platform::Rectangle view{-640, -480, 1280, 960};
        platform::image::RgbaImage picture =
            framework::kine::KineExporter::drawGraphic(*clip, &view, 0.5, 1, 1, 0);
        // A page holding one picture at (0, 0) lets writePng save it as it is: the border stays 0,
        // so no edge is repeated, and the entry's name is not used.
        AtlasPage page;
        page.width = picture.width;
        page.height = picture.height;
        page.placed.push_back({{"frame", &picture}, 0, 0});
        AtlasWriter::writePng(page, folder / (scene.name + "-" + std::to_string(f) + ".png"));
    }
}

} // namespace tools::kine
