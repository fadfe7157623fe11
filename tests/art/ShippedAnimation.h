#pragma once

#include "framework/kine/player/KinePlayer.h"
#include "framework/texture/TextureAtlas.h"

#include <memory>
#include <string>
#include <vector>

namespace arttest {

/// One of the game's built animations, read from the build's asset folder as
/// the game reads it: the ".amf" file through KineFormatter and the atlas
/// descriptor with its PNG texture, the player drawing from the "i" images.
class ShippedAnimation {
public:
    /// Fails the calling test (ADD_FAILURE) when a file is missing or refused.
    explicit ShippedAnimation(const std::string& name);

    framework::kine::KinePlayer& player() { return *_player; }
    /// The atlas's sub-texture `name`, or null.
    std::shared_ptr<const platform::gpu::SubTexture> texture(const std::string& name) const;
    bool loaded() const { return _player && _player->isLoaded() && !_images->empty(); }

private:
    std::vector<std::unique_ptr<framework::TextureAtlas>> _atlases;
    std::shared_ptr<framework::kine::KinePlayer::ImageList> _images =
        std::make_shared<framework::kine::KinePlayer::ImageList>();
    std::unique_ptr<framework::kine::KinePlayer> _player;
};

} // namespace arttest
