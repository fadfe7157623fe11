#pragma once

#include "platform/gpu/Texture.h"
#include "platform/time/Time.h"

#include <functional>
#include <memory>
#include <string>

namespace framework {

/// Loads one PNG texture of an atlas: the asset's bytes are decoded on a
/// later turn and made into a texture. Answers once, unless destroyed first.
class TextureLoader {
public:
    /// A texture, or null with the error that stopped it.
    using Callback =
        std::function<void(std::shared_ptr<platform::gpu::Texture> texture, std::string error)>;

    /// The message of every texture that cannot be decoded.
    static constexpr const char* DECODE_ERROR = "Couldn't load texture";

    /// Starts loading the asset `assetId`; the texture gets `scale` times the global scale.
    TextureLoader(std::string assetId, double scale, Callback onDone);
    ~TextureLoader();
    TextureLoader(const TextureLoader&) = delete;
    TextureLoader& operator=(const TextureLoader&) = delete;

private:
    void finish(std::shared_ptr<platform::gpu::Texture> texture, std::string error);

    std::string _assetId;
    double _scale;
    Callback _onDone;
    platform::Time::Id _pending = 0;
};

} // namespace framework
