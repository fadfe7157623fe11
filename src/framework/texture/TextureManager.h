#pragma once

#include "framework/texture/TextureData.h"
#include "framework/texture/TextureLoadResult.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace framework {

class TextureAddBatch;
class TextureLoadBatch;

/// The process's texture atlases by name.
///
/// A screen adds its atlases (descriptors are read at once), loads them
/// (textures are found, decoded and uploaded), later unloads them and may
/// destroy them. Batches spread adding and loading over frames and call back
/// exactly once, possibly before the starting call returns.
class TextureManager {
public:
    static constexpr int TEXTURE_TYPE_ATF = 1;
    static constexpr int TEXTURE_TYPE_PNG = 2;
    static constexpr int TEXTURE_SIZE_NONE = 0;
    static constexpr int TEXTURE_SIZE_FULL = 1;
    static constexpr int TEXTURE_SIZE_HALF = 2;
    static constexpr int TEXTURE_SIZE_QURT = 3;

    /// Global factor in the scale of every texture made.
    static inline double scale = 1;
    static inline bool useMipMaps = false;
    /// The largest size the probe may pick (a TEXTURE_SIZE_ value; NONE: no limit).
    static inline int maxAutoSizedTexture = TEXTURE_SIZE_NONE;
    /// Kept for configuration; the probe alone decides the format.
    static inline int defaultTextureType = TEXTURE_TYPE_ATF;

    /// Registers an atlas; the same name with the same file name changes nothing.
    static void addAtlas(const std::string& name, const std::string& filename,
                         std::vector<std::string> prefixes = {}, double atlasScale = 1);
    static bool hasAddedAtlas(std::string_view name);
    static bool hasLoadedAtlas(std::string_view name);
    /// The atlas's load; a name that is not registered answers at once with an error.
    static void loadAtlas(std::string_view name, TextureLoadCallback onLoad = {},
                          bool forcedAsync = false);
    static void unloadAtlas(std::string_view name);
    static void destroyAtlas(std::string_view name);
    /// The registered atlas, or null.
    static TextureData* getAtlas(std::string_view name);

    /// Adds atlas k of the four equally long, non-empty lists in slices of
    /// `timeAllowed` ms with 20 ms pauses; the first slice runs within the call.
    /// Throws std::invalid_argument for lists that break these conditions.
    static void addAtlasBatch(std::vector<std::string> names, std::vector<std::string> filenames,
                              std::vector<std::vector<std::string>> prefixes,
                              std::vector<double> scales, std::function<void()> onAddCallback,
                              int timeAllowed = 10);
    /// Loads the atlases one at a time, 20 ms apart, and answers once with
    /// every error met. Throws std::invalid_argument for an empty list.
    static void loadAtlasBatch(std::vector<std::string> names, TextureLoadCallback onLoadCallback,
                               bool forcedAsync = false);

    static std::shared_ptr<const platform::gpu::SubTexture>
    getTextureByName(std::string_view atlasName, std::string_view textureName);
    static std::shared_ptr<const TextureData::TextureList>
    getTextureList(std::string_view atlasName, std::string_view prefix);
    static std::shared_ptr<TextureData::ImageList> getImageList(std::string_view atlasName,
                                                                std::string_view prefix);
    static std::shared_ptr<const platform::gpu::SubTexture>
    getTextureByPrefixID(std::string_view atlasName, std::string_view prefix, int id);
    static std::shared_ptr<const platform::gpu::SubTexture>
    getTextureByID(std::string_view atlasName, int id);

    /// Batches under way.
    static std::size_t batchCount();
    /// Forgets every atlas and batch and restores the settings (for tests).
    static void reset();

private:
    friend class TextureAddBatch;
    friend class TextureLoadBatch;

    struct State {
        std::map<std::string, std::unique_ptr<TextureData>, std::less<>> atlases;
        std::vector<std::shared_ptr<TextureAddBatch>> addBatches;
        std::vector<std::shared_ptr<TextureLoadBatch>> loadBatches;
    };
    static State& state();
    /// Takes a finished batch out of the manager; the caller keeps it alive until it returns.
    static std::shared_ptr<TextureAddBatch> removeBatch(const TextureAddBatch* batch);
    static std::shared_ptr<TextureLoadBatch> removeBatch(const TextureLoadBatch* batch);
};

} // namespace framework
