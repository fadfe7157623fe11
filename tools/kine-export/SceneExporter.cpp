#include "SceneExporter.h"

#include "AtlasPacker.h"
#include "AtlasWriter.h"
#include "framework/kine/data/KineClipValidator.h"
#include "framework/kine/export/KineExporter.h"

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
        // A named texture is used whole (its texture coordinates span it), so
        // it is drawn without a transparent edge.
        out.textures.emplace_back(texture.name, framework::kine::KineExporter::drawGraphic(
                                                    object->object(), nullptr, texture.quality,
                                                    scene.options.scale, scene.options.scale, 0));
    }
    return out;
}

void SceneExporter::writeAssets(const ExportedScene& exported,
                                const std::filesystem::path& assets) {
    std::vector<AtlasEntry> entries;
    for (const auto& image : exported.images) {
        entries.push_back({"i" + std::to_string(image.libraryID), &image.image});
    }
    for (const auto& [name, image] : exported.textures) {
        entries.push_back({name, &image});
    }
    const auto pages = AtlasPacker::pack(std::move(entries));
    const std::filesystem::path relative = std::filesystem::path(exported.name) / exported.name;
    AtlasWriter::write(pages, assets / "png" / relative, assets / "xml" / relative);
}

} // namespace tools::kine
