/*
 * Keeps the atlases and running batches in one shared state and forwards each request to the atlas
 * found by name. For an unknown name the queries give null or false, `loadAtlas` answers with an
 * error, and unloading or destroying does nothing. A batch is held here while it runs and is taken
 * out through `removeBatch` when it has finished.
 */
#include "framework/texture/TextureManager.h"

#include "framework/texture/TextureAddBatch.h"
#include "framework/texture/TextureLoadBatch.h"

#include <algorithm>
#include <stdexcept>

namespace framework {

TextureManager::State& TextureManager::state() {
    // Built on the first call and shared by every static method, so use does not depend on the
    // order in which other globals are initialised.
    static State instance;
    return instance;
}

void TextureManager::addAtlas(const std::string& name, const std::string& filename,
                              std::vector<std::string> prefixes, double atlasScale) {
    auto& atlases = state().atlases;
    // A known name with the same file returns here and keeps its textures, prefixes and scale:
    // adding it again with scale 2 after scale 1 leaves it at 1. A different file name replaces
    // the atlas.
    if (const auto it = atlases.find(name);
        it != atlases.end() && it->second->filename == filename) {
        return;
    }
    // A replaced atlas goes without disposing its textures: images made from
    // them may still be on screen.
    atlases.insert_or_assign(
        name, std::make_unique<TextureData>(name, filename, std::move(prefixes), atlasScale));
}

// The map keeps ownership. The pointer survives the adding of other names, but not the replacing
// or destroying of this one, nor `reset`.
TextureData* TextureManager::getAtlas(std::string_view name) {
    auto& atlases = state().atlases;
    const auto it = atlases.find(name);
    return it == atlases.end() ? nullptr : it->second.get();
}

bool TextureManager::hasAddedAtlas(std::string_view name) {
    return getAtlas(name) != nullptr;
}

// False for an unregistered name as well as for an atlas that is not loaded, so it cannot tell the
// two apart.
bool TextureManager::hasLoadedAtlas(std::string_view name) {
    const TextureData* atlas = getAtlas(name);
    return atlas && atlas->hasLoaded();
}

void TextureManager::loadAtlas(std::string_view name, TextureLoadCallback onLoad,
                               bool forcedAsync) {
    if (TextureData* atlas = getAtlas(name)) {
        atlas->load(std::move(onLoad), forcedAsync);
    } else if (onLoad) {
        onLoad({{"No atlas \"" + std::string(name) + "\" is added"}});
    }
}

// The atlas stays registered, so a later `loadAtlas` can load it again under the same name.
void TextureManager::unloadAtlas(std::string_view name) {
    if (TextureData* atlas = getAtlas(name)) {
        atlas->unload();
    }
}

void TextureManager::destroyAtlas(std::string_view name) {
    auto& atlases = state().atlases;
    if (const auto it = atlases.find(name); it != atlases.end()) {
        // Moved out and erased before `unload`, so the name is already unregistered while the
        // textures are released; the local pointer then frees the atlas on leaving the block.
        const auto atlas = std::move(it->second);
        atlases.erase(it);
        atlas->unload();
    }
}

void TextureManager::addAtlasBatch(std::vector<std::string> names,
                                   std::vector<std::string> filenames,
                                   std::vector<std::vector<std::string>> prefixes,
                                   std::vector<double> scales, std::function<void()> onAddCallback,
                                   int timeAllowed) {
    // Checked before a batch exists, so a refused call registers nothing. Three names with two
    // scales throw, for example, even if the other lists fit.
    if (names.empty() || filenames.size() != names.size() || prefixes.size() != names.size() ||
        scales.size() != names.size() || timeAllowed < 1) {
        throw std::invalid_argument("An atlas add batch needs four equally long, non-empty lists "
                                    "and at least 1 ms per slice");
    }
    auto batch = std::make_shared<TextureAddBatch>(std::move(names), std::move(filenames),
                                                   std::move(prefixes), std::move(scales),
                                                   std::move(onAddCallback), timeAllowed);
    state().addBatches.push_back(batch);
    batch->addNextTexture();
}

void TextureManager::loadAtlasBatch(std::vector<std::string> names,
                                    TextureLoadCallback onLoadCallback, bool forcedAsync) {
    if (names.empty()) {
        throw std::invalid_argument("An atlas load batch needs at least one atlas");
    }
    auto batch = std::make_shared<TextureLoadBatch>(std::move(names), std::move(onLoadCallback),
                                                    forcedAsync);
    // Listed before it starts: the whole batch may finish within `loadNextTexture`, and
    // `removeBatch` must find it then. The local `batch` also keeps it alive until that call
    // returns.
    state().loadBatches.push_back(batch);
    batch->loadNextTexture();
}

namespace {
// Finds a batch by address and moves its pointer out before erasing the slot, so that erasing does
// not destroy the batch. Gives null when the batch is no longer listed, as after `reset`.
template <typename Batch>
std::shared_ptr<Batch> takeOut(std::vector<std::shared_ptr<Batch>>& batches, const Batch* batch) {
    const auto it = std::find_if(batches.begin(), batches.end(),
                                 [batch](const auto& held) { return held.get() == batch; });
    if (it == batches.end()) {
        return nullptr;
    }
    auto taken = std::move(*it);
    batches.erase(it);
    return taken;
}
} // namespace

std::shared_ptr<TextureAddBatch> TextureManager::removeBatch(const TextureAddBatch* batch) {
    return takeOut(state().addBatches, batch);
}

std::shared_ptr<TextureLoadBatch> TextureManager::removeBatch(const TextureLoadBatch* batch) {
    return takeOut(state().loadBatches, batch);
}

// A load batch leaves its list before its callback runs, so a count taken in that callback no
// longer includes it.
std::size_t TextureManager::batchCount() {
    return state().addBatches.size() + state().loadBatches.size();
}

// Null may mean an unregistered atlas as well as a texture that is not available; `hasAddedAtlas`
// tells the first case apart. The lookups below treat an unregistered name the same way.
std::shared_ptr<const platform::gpu::SubTexture>
TextureManager::getTextureByName(std::string_view atlasName, std::string_view textureName) {
    const TextureData* atlas = getAtlas(atlasName);
    return atlas ? atlas->getTextureByName(textureName) : nullptr;
}

std::shared_ptr<const TextureData::TextureList>
TextureManager::getTextureList(std::string_view atlasName, std::string_view prefix) {
    const TextureData* atlas = getAtlas(atlasName);
    return atlas ? atlas->getTextureList(prefix) : nullptr;
}

std::shared_ptr<TextureData::ImageList> TextureManager::getImageList(std::string_view atlasName,
                                                                     std::string_view prefix) {
    const TextureData* atlas = getAtlas(atlasName);
    return atlas ? atlas->getImageList(prefix) : nullptr;
}

std::shared_ptr<const platform::gpu::SubTexture>
TextureManager::getTextureByPrefixID(std::string_view atlasName, std::string_view prefix, int id) {
    const TextureData* atlas = getAtlas(atlasName);
    return atlas ? atlas->getTextureByPrefixID(prefix, id) : nullptr;
}

std::shared_ptr<const platform::gpu::SubTexture>
TextureManager::getTextureByID(std::string_view atlasName, int id) {
    const TextureData* atlas = getAtlas(atlasName);
    return atlas ? atlas->getTextureByID(id) : nullptr;
}

void TextureManager::reset() {
    State& s = state();
    // Batches go before the atlases, so an answer arriving afterwards finds its weak pointer
    // expired and starts no further load.
    s.addBatches.clear();
    s.loadBatches.clear();
    s.atlases.clear();
    scale = 1;
    useMipMaps = false;
    maxAutoSizedTexture = TEXTURE_SIZE_NONE;
    defaultTextureType = TEXTURE_TYPE_ATF;
}

} // namespace framework
