#pragma once

#include "platform/image/RgbaImage.h"

#include <cstdint>
#include <memory>

namespace platform::gpu {

/// Pixels a renderer can upload and sample.
///
/// A texture's size in points is its size in pixels divided by `scale`, so a
/// half-size texture made with scale 0.5 covers the same area on screen as
/// the full-size one. The pixels never change after construction; a renderer
/// may therefore upload them once and keep the upload until `dispose` or the
/// texture's destruction (it watches `lifetime`).
class Texture {
public:
    explicit Texture(image::RgbaImage pixels, double scale = 1, bool mipMaps = false);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// Unique in the process, never reused: a key for renderer caches.
    std::uint64_t id() const { return _id; }
    int pixelWidth() const { return _pixels.width; }
    int pixelHeight() const { return _pixels.height; }
    double scale() const { return _scale; }
    double width() const { return _pixels.width / _scale; }
    double height() const { return _pixels.height / _scale; }
    bool mipMaps() const { return _mipMaps; }
    const image::RgbaImage& pixels() const { return _pixels; }

    /// Releases the pixels and every renderer's upload; the texture draws nothing afterwards.
    void dispose();
    bool isDisposed() const { return _lifetime == nullptr; }
    /// Expires when the texture is disposed or destroyed.
    std::weak_ptr<const void> lifetime() const { return _lifetime; }

private:
    std::uint64_t _id;
    image::RgbaImage _pixels;
    double _scale;
    bool _mipMaps;
    std::shared_ptr<const int> _lifetime = std::make_shared<const int>(0);
};

} // namespace platform::gpu
