/*
 * Provides the parts of asset loading that don't depend on where assets are stored. The base
 * lookups find nothing, and a subclass overrides them; caching, sound decoding and image decoding
 * all reach their data through the virtual getByteArray. Two optional caches, the special one and
 * the asset one, are filled from single assets or from a serialized AMF3 dictionary, and
 * cachedBytes lets a subclass consult them before its own storage. Sounds are decoded before the
 * call returns, while images are handed to an asynchronous decoder and come back through
 * callbacks.
 */
#include "framework/assets/sources/AbstractAssetSource.h"

#include "platform/amf3/Decoder.h"
#include "platform/amf3/Encoder.h"
#include "platform/image/AsyncImageDecoder.h"
#include "platform/trace/Trace.h"

namespace framework {

bool AbstractAssetSource::hasAsset(std::string_view) const {
    return false;
}

AbstractAssetSource::Bytes AbstractAssetSource::getByteArray(std::string_view) const {
    return nullptr;
}

std::vector<std::string> AbstractAssetSource::listAssetsInPath(std::string_view, bool) const {
    return {};
}

AbstractAssetSource::Bytes AbstractAssetSource::cachedBytes(std::string_view id) const {
    // The special cache comes first, so its entry hides one with the same id in the asset cache. A
    // null entry counts as absent here and the search goes on.
    for (const auto* cache : {&_specialCache, &_assetCache}) {
        if (*cache) {
            if (const auto it = (*cache)->find(id); it != (*cache)->end() && it->second) {
                // Callers share this one array and its read position, so a lookup also rewinds it
                // for whoever is still reading it.
                it->second->setPosition(0);
                return it->second;
            }
        }
    }
    return nullptr;
}

void AbstractAssetSource::cacheAsset(std::string_view id) {
    if (!_assetCache) {
        _assetCache.emplace();
    }
    // An id already present is left alone, so changed data is picked up only after uncacheAsset or
    // clearAssetCache.
    if (_assetCache->find(id) != _assetCache->end()) {
        return;
    }
    // A missing asset leaves no entry, so a later call tries again. Where getByteArray answers
    // from the special cache, as in FileAssetSource, the same array object ends up in both caches.
    if (Bytes bytes = getByteArray(id)) {
        _assetCache->emplace(std::string(id), std::move(bytes));
    }
}

void AbstractAssetSource::uncacheAsset(std::string_view id) {
    if (_assetCache) {
        if (const auto it = _assetCache->find(id); it != _assetCache->end()) {
            _assetCache->erase(it);
        }
    }
}

void AbstractAssetSource::cacheAllAssetsInPath(std::string_view path, bool useType) {
    for (const std::string& id : listAssetsInPath(path, useType)) {
        cacheAsset(id);
    }
}

namespace {

/// The cache held in `bytes`, or none (reported) when they hold no asset cache.
std::optional<AbstractAssetSource::Cache> readCache(platform::ByteArray& bytes, bool compressed) {
    try {
        // The position is moved and the data may be uncompressed in place, so callers pass an
        // array they can afford to have changed.
        bytes.setPosition(0);
        if (compressed) {
            bytes.uncompress();
        }
        const auto dictionary = platform::amf3::Decoder::read(bytes).dictionary();
        if (!dictionary) {
            platform::Trace::line("[AssetManager] An asset cache must be one dictionary");
            return std::nullopt;
        }
        AbstractAssetSource::Cache cache;
        for (const auto& [key, value] : dictionary->entries) {
            // Entries that aren't a string key with a byte array are skipped without failing the
            // rest. If a key is repeated, the first entry stays, because emplace does not replace.
            // An empty dictionary gives an empty cache, which differs from none.
            if (key.string() && value.byteArray()) {
                cache.emplace(*key.string(), value.byteArray());
            }
        }
        return cache;
    } catch (const std::exception& error) {
        platform::Trace::line(std::string("[AssetManager] Unreadable asset cache: ") +
                              error.what());
        return std::nullopt;
    }
}

} // namespace

platform::ByteArray AbstractAssetSource::getCacheBytes(const Cache& cache, bool compressed) {
    auto dictionary = std::make_shared<platform::amf3::Dictionary>();
    for (const auto& [id, bytes] : cache) {
        dictionary->entries.emplace_back(platform::amf3::Value(id), platform::amf3::Value(bytes));
    }
    platform::ByteArray out;
    platform::amf3::Encoder::write(out, platform::amf3::Value(dictionary));
    if (compressed) {
        out.compress();
    }
    // Writing leaves the position behind the data; the caller gets the array ready to be read from
    // the start.
    out.setPosition(0);
    return out;
}

void AbstractAssetSource::setAssetCacheBytes(platform::ByteArray bytes, bool compressed) {
    _assetCache = readCache(bytes, compressed);
}

void AbstractAssetSource::loadAssetCache(std::string_view id, bool compressed) {
    if (const Bytes bytes = getByteArray(id)) {
        setAssetCacheBytes(*bytes, compressed);
    }
}

void AbstractAssetSource::loadSpecialCache(std::string_view id) {
    if (const Bytes bytes = getByteArray(id)) {
        // getByteArray may return the cached object itself, and readCache moves its position, so
        // the reading is done on a copy. A missing asset keeps the present special cache, but
        // unreadable data clears it.
        platform::ByteArray copy = *bytes;
        _specialCache = readCache(copy, false);
    }
}

void AbstractAssetSource::addAssetTypeSource(std::string_view type, std::string_view source) {
    _typeFolders.insert_or_assign(std::string(type), std::string(source));
}

std::string AbstractAssetSource::typeFolderFor(std::string_view id) const {
    const auto dot = id.rfind('.');
    // The text after the last dot is looked up as it stands, case included: "puzzles6-5.puz" has
    // its dot at index 10, so "puz" is the key. An id without a dot is looked up whole.
    const std::string_view extension = dot == std::string_view::npos ? id : id.substr(dot + 1);
    const auto it = _typeFolders.find(extension);
    return it == _typeFolders.end() ? std::string() : it->second;
}

AbstractAssetSource::Sound AbstractAssetSource::loadSound(std::string_view id) const {
    const Bytes bytes = getByteArray(id);
    if (!bytes) {
        return nullptr;
    }
    // Only a decoding error becomes a null sound; other exceptions pass on to the caller.
    try {
        return platform::Sound::decode(*bytes);
    } catch (const platform::SoundDecodeError& error) {
        platform::Trace::line("[AssetManager] Cannot decode sound " + std::string(id) + ": " +
                              error.what());
        return nullptr;
    }
}

std::map<std::string, AbstractAssetSource::Sound>
AbstractAssetSource::loadSoundList(const std::map<std::string, std::string>& list) const {
    std::map<std::string, Sound> sounds;
    for (const auto& [name, id] : list) {
        sounds[name] = loadSound(id);
    }
    return sounds;
}

void AbstractAssetSource::loadImage(std::string_view id, ImageCallback onLoad,
                                    std::string name) const {
    const Bytes bytes = getByteArray(id);
    if (!bytes) {
        onLoad(nullptr, name);
        return;
    }
    // The callback owns its copies of the id and the name, since the view passed in may be gone
    // when decoding ends. It doesn't capture this source, so the source need not live that long.
    platform::image::AsyncImageDecoder::decode(
        bytes->data(), [onLoad = std::move(onLoad), name = std::move(name),
                        id = std::string(id)](platform::image::DecodeResult result) {
            if (!result.ok()) {
                platform::Trace::line("[AssetManager] Cannot decode image " + id + ": " +
                                      result.error);
                onLoad(nullptr, name);
                return;
            }
            onLoad(std::make_shared<platform::image::RgbaImage>(std::move(result.image)), name);
        });
}

void AbstractAssetSource::loadImageList(const std::map<std::string, std::string>& list,
                                        ImageListCallback onLoad) const {
    struct Gathering {
        std::size_t left;
        std::map<std::string, Image> images;
        ImageListCallback onLoad;
    };
    // The count is set to the full list size before the first load, because missing images answer
    // inside the loop below. With three images and one missing, the loop takes it from 3 to 2 and
    // the two decodes take it to 0. Counting up while walking could reach 0 early and answer with
    // part of the list.
    auto gathering = std::make_shared<Gathering>(Gathering{list.size(), {}, std::move(onLoad)});
    // A list of missing assets is answered within the last call, and the
    // answer may change or free the caller's list (a screen's own, say): the
    // walk goes through a copy.
    const std::map<std::string, std::string> walked = list;
    for (const auto& [name, id] : walked) {
        loadImage(
            id,
            [gathering](Image image, const std::string& imageName) {
                // Names are unique map keys, so each answer fills its own slot, and a null image
                // still counts as an answer.
                gathering->images[imageName] = std::move(image);
                if (--gathering->left == 0) {
                    gathering->onLoad(std::move(gathering->images));
                }
            },
            name);
    }
}

} // namespace framework
