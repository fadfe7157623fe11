#pragma once

#include "platform/bytes/ByteArray.h"
#include "platform/image/RgbaImage.h"
#include "platform/sound/Sound.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace framework {

/// Turns asset ids into bytes and decoded images, with two optional
/// in-memory caches. A subclass supplies `getAssetPath`, `hasAsset`,
/// `getByteArray` and `listAssetsInPath`; the rest builds on those four.
///
/// An asset id is a relative path with an extension ("puzzles6-5.puz"); the
/// extension may choose a type folder ("puz/"). A missing asset is no error:
/// reads give none. Cached byte arrays are handed out as the cached object itself.
class AbstractAssetSource {
public:
    using Bytes = std::shared_ptr<platform::ByteArray>;
    using Cache = std::map<std::string, Bytes, std::less<>>;
    using Image = std::shared_ptr<platform::image::RgbaImage>;
    using Sound = platform::SoundPtr;
    /// An image, or null when the asset is missing or cannot be decoded, with its list name.
    using ImageCallback = std::function<void(Image image, const std::string& name)>;
    using ImageListCallback = std::function<void(std::map<std::string, Image> images)>;

    virtual ~AbstractAssetSource() = default;

    const std::optional<Cache>& assetCache() const { return _assetCache; }
    const std::optional<Cache>& specialCache() const { return _specialCache; }

    virtual std::string getAssetPath(std::string_view id) const { return std::string(id); }
    virtual bool hasAsset(std::string_view id) const;
    /// The asset's bytes at position 0, or null.
    virtual Bytes getByteArray(std::string_view id) const;
    /// The ids below a folder, relative to it.
    virtual std::vector<std::string> listAssetsInPath(std::string_view path,
                                                      bool useType = false) const;

    void cacheAsset(std::string_view id);
    void uncacheAsset(std::string_view id);
    void clearAssetCache() { _assetCache.reset(); }
    void setAssetCache(Cache cache) { _assetCache = std::move(cache); }
    void setSpecialCache(Cache cache) { _specialCache = std::move(cache); }
    void cacheAllAssetsInPath(std::string_view path, bool useType = false);

    /// One AMF3 dictionary of asset ids to byte arrays, zlib-compressed when
    /// asked: the asset-cache format.
    static platform::ByteArray getCacheBytes(const Cache& cache, bool compressed = false);
    /// Makes the cache held in `bytes` (the asset-cache format) the asset cache;
    /// data that is not such a cache leaves none, with a trace line.
    void setAssetCacheBytes(platform::ByteArray bytes, bool compressed = false);
    /// The same with the bytes of the asset `id`; a missing asset changes nothing.
    void loadAssetCache(std::string_view id, bool compressed = false);
    /// Makes the uncompressed asset cache held by the asset `id` the special cache.
    void loadSpecialCache(std::string_view id);

    /// Ids with the extension `type` are looked for in the folder `source` ("png/").
    void addAssetTypeSource(std::string_view type, std::string_view source);

    /// The asset decoded as a sound, or null when it is missing or cannot be
    /// decoded. WAV, OGG/Vorbis and MP3 are told apart by their bytes, whatever
    /// the id's extension, so a WAV's header is never taken for samples.
    virtual Sound loadSound(std::string_view id) const;
    /// Every sound of the list (name to id), by name; missing ones as null.
    std::map<std::string, Sound>
    loadSoundList(const std::map<std::string, std::string>& list) const;

    /// Decodes the asset as an image and answers once: on a later turn when it
    /// exists (null if it cannot be decoded), at once with null when it is missing.
    void loadImage(std::string_view id, ImageCallback onLoad, std::string name = {}) const;
    /// Loads every image of the list (name to id) and answers once with all of
    /// them, missing and undecodable ones as null. An empty list never answers.
    void loadImageList(const std::map<std::string, std::string>& list,
                       ImageListCallback onLoad) const;

protected:
    /// The type folder for the id's extension, or "" when none is registered.
    std::string typeFolderFor(std::string_view id) const;
    const std::map<std::string, std::string, std::less<>>& typeFolders() const {
        return _typeFolders;
    }
    /// The cached array for `id` (special cache first) at position 0, or null.
    Bytes cachedBytes(std::string_view id) const;

private:
    std::optional<Cache> _assetCache;
    std::optional<Cache> _specialCache;
    std::map<std::string, std::string, std::less<>> _typeFolders;
};

} // namespace framework
