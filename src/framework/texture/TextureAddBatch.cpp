/*
 * Registers a list of atlases with TextureManager in timed slices, resuming at _next through a
 * timer until the list is done. It then takes itself out of the manager's batches and calls back.
 */
#include "framework/texture/TextureAddBatch.h"

#include "framework/texture/TextureManager.h"

namespace framework {

TextureAddBatch::TextureAddBatch(std::vector<std::string> names, std::vector<std::string> filenames,
                                 std::vector<std::vector<std::string>> prefixes,
                                 std::vector<double> scales, std::function<void()> onAddCallback,
                                 int timeAllowed)
    : _names(std::move(names)), _filenames(std::move(filenames)), _prefixes(std::move(prefixes)),
      _scales(std::move(scales)), _timeAllowed(timeAllowed),
      _onAddCallback(std::move(onAddCallback)) {}

TextureAddBatch::~TextureAddBatch() {
    platform::Time::clearTimeout(_pause);
}

void TextureAddBatch::addNextTexture() {
    _pause = 0;
    const std::int64_t start = platform::Time::millis();
    // The clock is read before each atlas, so a slice can overrun: with 10 ms allowed and 4 ms per
    // atlas, it adds at 0, 4 and 8 and stops at 12.
    while (platform::Time::millis() - start < _timeAllowed) {
        TextureManager::addAtlas(_names[_next], _filenames[_next], _prefixes[_next],
                                 _scales[_next]);
        if (++_next == _names.size()) {
            // Kept alive until this call returns; the callback may start new batches.
            const auto self = TextureManager::removeBatch(this);
            const auto callback = std::move(_onAddCallback);
            if (callback) {
                callback();
            }
            return;
        }
    }
    // The weak pointer keeps the pending timer from prolonging the batch's life.
    _pause = platform::Time::setTimeout(PAUSE_MS, [weak = weak_from_this()] {
        if (const auto batch = weak.lock()) {
            batch->addNextTexture();
        }
    });
}

} // namespace framework
