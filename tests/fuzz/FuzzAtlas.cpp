// Feeds an atlas descriptor and its PNG texture to the texture manager: the
// bytes up to the first zero byte are the descriptor, the rest the texture.
// Whatever the files hold, the load answers exactly once, and a loaded atlas
// has a live texture behind every entry of its number-ordered lists.
#include "FuzzSupport.h"
#include "framework/assets/AssetManager.h"
#include "framework/texture/TextureManager.h"
#include "platform/time/Clock.h"
#include "support/MemoryAssetSource.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

/// Loop turns a load may take; a PNG load answers on the second.
constexpr int MAX_TURNS = 8;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using framework::TextureManager;
    if (size > fuzz::LARGEST_INPUT) {
        return 0;
    }
    fuzz::silenceTraces();
    const std::uint8_t* end = data + size;
    const std::uint8_t* zero = std::find(data, end, 0);
    auto source = std::make_shared<testing_support::MemoryAssetSource>();
    source->put("fuzz/fuzz.xml", {data, zero});
    if (zero != end) {
        source->put("fuzz/fuzz.png", {zero + 1, end});
    }
    framework::AssetManager::setAssetSource(source);
    platform::Time::useClock(std::make_shared<platform::ManualClock>());

    TextureManager::addAtlas("fuzz", "fuzz/fuzz", {"i", ""});
    int answers = 0;
    bool ok = false;
    TextureManager::loadAtlas("fuzz", [&](const framework::TextureLoadResult& result) {
        ++answers;
        ok = result.ok();
    });
    for (int turn = 0; turn < MAX_TURNS && answers == 0; ++turn) {
        platform::Time::runDue();
    }
    fuzz::check(answers == 1 && ok == TextureManager::hasLoadedAtlas("fuzz"));
    if (ok) {
        const auto images = TextureManager::getImageList("fuzz", "i");
        const auto textures = TextureManager::getTextureList("fuzz", "i");
        fuzz::check(images && textures && images->size() == textures->size());
        for (std::size_t k = 0; k < textures->size(); ++k) {
            fuzz::check((*textures)[k] && (*textures)[k]->root() && (*images)[k]);
            fuzz::check(TextureManager::getTextureByPrefixID("fuzz", "i", static_cast<int>(k)) ==
                        (*textures)[k]);
        }
        for (const auto& texture : *TextureManager::getTextureList("fuzz", "")) {
            fuzz::check(texture && texture->root() && !texture->root()->isDisposed());
        }
        TextureManager::unloadAtlas("fuzz");
    }
    TextureManager::reset();
    platform::Time::reset();
    framework::AssetManager::reset();
    return 0;
}
