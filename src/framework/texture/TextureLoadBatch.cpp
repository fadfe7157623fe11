/*
 * Walks a list of atlas names, handing one at a time to the manager's `loadAtlas` and gathering
 * the errors. Each answer either schedules the next name after a pause or, for the last, takes the
 * batch out of the manager and reports. The lambdas hold only weak pointers, so a batch that no
 * longer exists simply stops.
 */
#include "framework/texture/TextureLoadBatch.h"

#include "framework/texture/TextureManager.h"

namespace framework {

TextureLoadBatch::TextureLoadBatch(std::vector<std::string> names,
                                   TextureLoadCallback onLoadCallback, bool forcedAsync)
    : _names(std::move(names)), _forcedAsync(forcedAsync),
      _onLoadCallback(std::move(onLoadCallback)) {}

TextureLoadBatch::~TextureLoadBatch() {
    platform::Time::clearTimeout(_pause);
}

void TextureLoadBatch::loadNextTexture() {
    _pause = 0;
    const std::string name = _names[_next++];
    // The answer may come within this call and finish the batch: nothing follows it.
    TextureManager::loadAtlas(
        name,
        [weak = weak_from_this()](const TextureLoadResult& result) {
            if (const auto batch = weak.lock()) {
                batch->onLoadTexture(result);
            }
        },
        _forcedAsync);
}

void TextureLoadBatch::onLoadTexture(const TextureLoadResult& result) {
    _result.errors.insert(_result.errors.end(), result.errors.begin(), result.errors.end());
    if (_next < _names.size()) {
        _pause = platform::Time::setTimeout(PAUSE_MS, [weak = weak_from_this()] {
            if (const auto batch = weak.lock()) {
                batch->loadNextTexture();
            }
        });
        return;
    }
    // `self` may be the last reference: it keeps `_result` alive while the callback reads it.
    const auto self = TextureManager::removeBatch(this);
    const auto callback = std::move(_onLoadCallback);
    if (callback) {
        callback(_result);
    }
}

} // namespace framework
