#pragma once

#include "framework/assets/AssetManager.h"
#include "framework/assets/sources/FileAssetSource.h"
#include "platform/files/AppFolders.h"

#include <memory>
#include <string>

namespace testing_support {

/// Makes tests/data the application folder and its assets/ the asset source,
/// with the game's type folders, for the lifetime of the object.
class FixtureAssets {
public:
    FixtureAssets() : source(std::make_shared<framework::FileAssetSource>("assets/")) {
        platform::files::AppFolders::setApplicationFolder(MB_TEST_DATA_DIR);
        for (const char* type : {"amf", "png", "puz", "xml"}) {
            source->addAssetTypeSource(type, std::string(type) + "/");
        }
        framework::AssetManager::setAssetSource(source);
    }
    ~FixtureAssets() {
        framework::AssetManager::reset();
        platform::files::AppFolders::reset();
    }
    FixtureAssets(const FixtureAssets&) = delete;
    FixtureAssets& operator=(const FixtureAssets&) = delete;

    const std::shared_ptr<framework::FileAssetSource> source;
};

} // namespace testing_support
