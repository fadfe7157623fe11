#pragma once

#include "framework/assets/sources/AbstractAssetSource.h"

namespace framework {

/// Assets as files of the application folder: an id's file is the asset path,
/// then the type folder of its extension, then the id ("puzzles6-5.puz" is
/// app:/assets/puz/puzzles6-5.puz with the game's set-up).
class FileAssetSource : public AbstractAssetSource {
public:
    static constexpr std::string_view appPrefix = "app:/";

    /// `assetPath` ends with "/" ("assets/"). Without `escapePath` ids are used
    /// unescaped and without the prefix, so `assetPath` must be a whole address.
    explicit FileAssetSource(std::string assetPath = "", bool escapePath = true);

    std::string getAssetPath(std::string_view id) const override;
    bool hasAsset(std::string_view id) const override;
    Bytes getByteArray(std::string_view id) const override;
    std::vector<std::string> listAssetsInPath(std::string_view path,
                                              bool useType = false) const override;

    /// ECMAScript's escape() over UTF-8 bytes: letters, digits and @*_+-./ stay,
    /// every other byte becomes %XX.
    static std::string escape(std::string_view text);

private:
    std::string address(std::string_view relative) const;

    std::string _assetPath;
    bool _escapePath;
};

} // namespace framework
