#pragma once

#include "framework/kine/data/KineClip.h"
#include "framework/kine/data/KineImage.h"
#include "scene/Scene.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace tools::kine {

/// A scene turned into what the game loads: the clip, its image library and
/// the atlas's extra named textures.
struct ExportedScene {
    std::string name;
    framework::kine::KineClip clip;
    std::vector<framework::kine::KineImage> images;
    std::vector<std::pair<std::string, platform::image::RgbaImage>> textures;
};

/// Runs the framework's exporter over a scene's root clip and writes the
/// animation and its atlas into the asset folder's type folders:
/// amf/<name>/<name>.amf, png/<name>/<name>.png and xml/<name>/<name>.xml.
class SceneExporter {
public:
    /// Throws on a scene that cannot be exported or a clip that does not hold together.
    static ExportedScene exportScene(const Scene& scene);
    static void writeAssets(const ExportedScene& exported, const std::filesystem::path& assets);
    /// Draws each root frame as the editor shows it, into `folder`.
    static void preview(const Scene& scene, const std::filesystem::path& folder);

private:
    SceneExporter() = delete;
};

} // namespace tools::kine
