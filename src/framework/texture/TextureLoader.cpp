/*
 * Turns one asset's bytes into a texture, or into an error, and hands either to the callback
 * through `finish`. A missing asset posts its error and a present one goes to the decoder; both
 * keep their id in `_pending`. The destructor clears that id, which matters because both tasks
 * capture a bare `this`.
 */
#include "framework/texture/TextureLoader.h"

#include "framework/assets/AssetManager.h"
#include "framework/texture/TextureManager.h"
#include "platform/image/AsyncImageDecoder.h"
#include "platform/trace/Trace.h"

namespace framework {

TextureLoader::TextureLoader(std::string assetId, double scale, Callback onDone)
    : _assetId(std::move(assetId)), _scale(scale), _onDone(std::move(onDone)) {
    const auto bytes = AssetManager::getByteArray(_assetId);
    if (!bytes) {
        // Posting lets the constructor return before `_onDone` runs, as that callback may destroy
        // the loader.
        _pending = platform::Time::post(
            [this] { finish(nullptr, "Texture file " + _assetId + " is missing"); });
        return;
    }
    _pending = platform::image::AsyncImageDecoder::decode(
        bytes->data(), [this](platform::image::DecodeResult result) {
            if (!result.ok()) {
                platform::Trace::line(std::string("[TextureLoader] ") + DECODE_ERROR + " " +
                                      _assetId + ": " + result.error);
                finish(nullptr, DECODE_ERROR);
                return;
            }
            // The decoded pixels move into the texture; nothing else keeps a copy.
            finish(std::make_shared<platform::gpu::Texture>(std::move(result.image),
                                                            TextureManager::scale * _scale,
                                                            TextureManager::useMipMaps),
                   {});
        });
}

TextureLoader::~TextureLoader() {
    platform::Time::clearTimeout(_pending);
}

void TextureLoader::finish(std::shared_ptr<platform::gpu::Texture> texture, std::string error) {
    // Reset before the callback: the task has already run, so a destructor reached from there has
    // no stale id to clear.
    _pending = 0;
    // The answer may destroy this loader: nothing of it is used afterwards.
    const Callback onDone = std::move(_onDone);
    onDone(std::move(texture), std::move(error));
}

} // namespace framework
