#pragma once

#include "framework/kine/player/KinePlayer.h"
#include "platform/gpu/MeshBatch.h"
#include "platform/gpu/Texture.h"

#include <memory>
#include <vector>

namespace kinetest {

/// An image list whose image k has a texture of its own, so that a batch item
/// tells which image it draws.
class TestImages {
public:
    explicit TestImages(int count) {
        for (int k = 0; k < count; ++k) {
            auto texture =
                std::make_shared<platform::gpu::Texture>(platform::image::RgbaImage(k + 1, 1));
            _textures.push_back(texture);
            list->push_back(std::make_shared<platform::gpu::Image>(
                std::make_shared<platform::gpu::SubTexture>(texture)));
        }
    }

    /// The image number an item draws, or -1 for anything else (a swap mesh).
    int imageOf(const platform::gpu::MeshBatch::Item& item) const {
        for (std::size_t k = 0; k < _textures.size(); ++k) {
            if (item.texture.get() == _textures[k].get()) {
                return static_cast<int>(k);
            }
        }
        return -1;
    }

    /// The image numbers of the batch, in drawing order.
    std::vector<int> drawn(const platform::gpu::MeshBatch& batch) const {
        std::vector<int> order;
        for (const auto& item : batch.items()) {
            order.push_back(imageOf(item));
        }
        return order;
    }

    std::shared_ptr<framework::kine::KinePlayer::ImageList> list =
        std::make_shared<framework::kine::KinePlayer::ImageList>();

private:
    std::vector<std::shared_ptr<platform::gpu::Texture>> _textures;
};

} // namespace kinetest
