#pragma once

#include "framework/assets/sources/AbstractAssetSource.h"
#include "platform/amf3/ClassRegistry.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace framework {

/// The process's packaged assets, read through one current asset source.
///
/// Every operation forwards to the source set with `setAssetSource`; calling
/// one before a source is set throws std::logic_error.
class AssetManager {
public:
    using Bytes = AbstractAssetSource::Bytes;

    /// The aliases under which the asset cache's kinds travel in AMF3.
    static constexpr const char* DICTIONARY_ALIAS = "flash.utils.Dictionary";
    static constexpr const char* BYTE_ARRAY_ALIAS = "flash.utils.ByteArray";
    static constexpr const char* STRING_ALIAS = "String";

    static void setAssetSource(std::shared_ptr<AbstractAssetSource> source);
    /// Forgets the source and that the classes were registered (for tests).
    static void reset() {
        setAssetSource(nullptr);
        _registeredClasses = false;
    }

    /// The first call registers the dictionary, byte-array and text kinds
    /// under their aliases; later calls do nothing.
    static void registerClasses(
        platform::amf3::ClassRegistry& registry = platform::amf3::ClassRegistry::shared());

    static std::string getAssetPath(std::string_view id) { return source().getAssetPath(id); }
    static bool hasAsset(std::string_view id) { return source().hasAsset(id); }
    static Bytes getByteArray(std::string_view id) { return source().getByteArray(id); }
    /// The asset's whole content as UTF-8 text, or none when it is missing.
    static std::optional<std::string> getStringFromBytes(std::string_view id);
    static std::vector<std::string> listAssetsInPath(std::string_view path, bool useType = false) {
        return source().listAssetsInPath(path, useType);
    }

    static const std::optional<AbstractAssetSource::Cache>& assetCache() {
        return source().assetCache();
    }
    static void cacheAsset(std::string_view id) { source().cacheAsset(id); }
    static void uncacheAsset(std::string_view id) { source().uncacheAsset(id); }
    static void clearAssetCache() { source().clearAssetCache(); }
    static void setAssetCache(AbstractAssetSource::Cache cache) {
        source().setAssetCache(std::move(cache));
    }
    static void cacheAllAssetsInPath(std::string_view path, bool useType = false) {
        source().cacheAllAssetsInPath(path, useType);
    }
    static platform::ByteArray getCacheBytes(const AbstractAssetSource::Cache& cache,
                                             bool compressed = false) {
        return AbstractAssetSource::getCacheBytes(cache, compressed);
    }
    static void setAssetCacheBytes(platform::ByteArray bytes, bool compressed = false) {
        source().setAssetCacheBytes(std::move(bytes), compressed);
    }
    static void loadAssetCache(std::string_view id, bool compressed = false) {
        source().loadAssetCache(id, compressed);
    }
    static void loadSpecialCache(std::string_view id) { source().loadSpecialCache(id); }
    static void addAssetTypeSource(std::string_view type, std::string_view folder) {
        source().addAssetTypeSource(type, folder);
    }

    static AbstractAssetSource::Sound loadSound(std::string_view id) {
        return source().loadSound(id);
    }

    static void loadImage(std::string_view id, AbstractAssetSource::ImageCallback onLoad,
                          std::string name = {}) {
        source().loadImage(id, std::move(onLoad), std::move(name));
    }
    static void loadImageList(const std::map<std::string, std::string>& list,
                              AbstractAssetSource::ImageListCallback onLoad) {
        source().loadImageList(list, std::move(onLoad));
    }

private:
    static inline bool _registeredClasses = false;

    static AbstractAssetSource& source();
    static std::shared_ptr<AbstractAssetSource>& current();
};

} // namespace framework
