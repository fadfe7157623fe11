#pragma once

#include "framework/assets/AssetManager.h"
#include "framework/assets/sources/FileAssetSource.h"
#include "framework/kine/data/KineClipBuilder.h"
#include "framework/kine/data/KineFormatter.h"
#include "framework/texture/TextureManager.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace screentest {

/// An asset folder for a Kine screen named "quads": the atlas "quads/quads"
/// (sub-textures "i0" and "i1") and the animation "quads/quads.amf", whose
/// root (10 frames) shows image 0 as "bg" and a one-frame button "btn" holding image 1.
/// The folder is the asset source, with the game's type folders, while the
/// object lives.
class KineScreenAssets {
public:
    static constexpr const char* NAME = "quads";

    KineScreenAssets() {
        namespace fs = std::filesystem;
        const fs::path data = fs::path(MB_TEST_DATA_DIR) / "assets";
        for (const char* file : {"xml/quads/quads.xml", "png/quads/quads.png"}) {
            fs::create_directories((folder.path() / file).parent_path());
            fs::copy_file(data / file, folder.path() / file);
        }
        auto button = std::make_shared<framework::kine::KineSymbol>(1);
        button->image(1, "face", 1);
        framework::kine::KineSymbol root(10);
        root.image({1, 10}, "bg", 0).timeline({1, 10}, "btn", button);
        const auto bytes = framework::kine::KineFormatter::getAmfFile(
            framework::kine::KineClipBuilder::build(root));
        const fs::path amf = folder.path() / "amf/quads/quads.amf";
        fs::create_directories(amf.parent_path());
        std::ofstream(amf, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes->data().data()),
                   static_cast<std::streamsize>(bytes->length()));

        source = std::make_shared<framework::FileAssetSource>(folder.path().string() + "/", false);
        for (const char* type : {"amf", "png", "xml"}) {
            source->addAssetTypeSource(type, std::string(type) + "/");
        }
        framework::AssetManager::setAssetSource(source);
    }
    ~KineScreenAssets() {
        framework::TextureManager::reset();
        framework::AssetManager::reset();
    }
    KineScreenAssets(const KineScreenAssets&) = delete;
    KineScreenAssets& operator=(const KineScreenAssets&) = delete;

    testing_support::TempFolder folder{"screens"};
    std::shared_ptr<framework::FileAssetSource> source;
};

} // namespace screentest
