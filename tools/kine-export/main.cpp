// mb_kine_export SCENE.xml ASSETS_DIR [--verbose]: exports one animation scene
// into the asset folder (its ".amf" file and its atlas).
// mb_kine_export SCENE.xml --preview FOLDER: draws every root frame of the scene
// straight from the editor model, as <scene>-<frame>.png, to look at the art.
#include "SceneExporter.h"
#include "framework/kine/export/KineExporter.h"
#include "scene/SceneReader.h"

#include <cstring>
#include <exception>
#include <iostream>

int main(int argc, char** argv) {
    bool verbose = false;
    if (argc == 4 && std::strcmp(argv[2], "--preview") == 0) {
        try {
            tools::kine::SceneExporter::preview(*tools::kine::SceneReader::read(argv[1]), argv[3]);
        } catch (const std::exception& error) {
            std::cerr << "mb_kine_export: " << error.what() << "\n";
            return 1;
        }
        return 0;
    }
    if (argc == 4 && std::strcmp(argv[3], "--verbose") == 0) {
        verbose = true;
    } else if (argc != 3) {
        std::cerr << "usage: mb_kine_export SCENE.xml ASSETS_DIR [--verbose]\n";
        return 2;
    }
    if (verbose) {
        framework::kine::KineExporter::log = [](const std::string& line) {
            std::cerr << line << "\n";
        };
    }
    try {
        const auto scene = tools::kine::SceneReader::read(argv[1]);
        const auto exported = tools::kine::SceneExporter::exportScene(*scene);
        tools::kine::SceneExporter::writeAssets(exported, argv[2]);
        std::cout << scene->name << ": " << exported.images.size() << " images, "
                  << exported.clip.timelineLibrary.size() << " timelines, "
                  << exported.clip.pathLibrary.size() << " paths\n";
    } catch (const std::exception& error) {
        std::cerr << "mb_kine_export: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
