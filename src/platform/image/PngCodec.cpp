/*
 * Converts between PNG bytes and RGBA pixels with libpng's simplified interface. Both directions
 * keep their png_image in a guard that frees it on every exit, exceptions included. Decoding
 * checks the size in the header before allocating pixels; encoding measures first, then writes.
 */
#include "platform/image/PngCodec.h"

#include <string>

#include <png.h>

namespace platform::image {

namespace {

// The simplified libpng interface keeps its error jumps inside libpng and
// reports failure through its return value and `message`.
struct PngImage {
    png_image image{};
    // libpng rejects an image whose version is not set.
    PngImage() { image.version = PNG_IMAGE_VERSION; }
    ~PngImage() { png_image_free(&image); }
    PngImage(const PngImage&) = delete;
    PngImage& operator=(const PngImage&) = delete;

    [[noreturn]] void fail(const char* what) const {
        throw PngError(std::string(what) + ": " + image.message);
    }
};

} // namespace

RgbaImage PngCodec::decode(std::span<const std::uint8_t> bytes) {
    PngImage png;
    if (!png_image_begin_read_from_memory(&png.image, bytes.data(), bytes.size())) {
        png.fail("Not a readable PNG file");
    }
    // Also keeps the casts to int in range and bounds the pixel buffer at 8192 * 8192 * 4 bytes.
    if (png.image.width == 0 || png.image.height == 0 || png.image.width > MAX_SIDE ||
        png.image.height > MAX_SIDE) {
        throw PngError("PNG image size " + std::to_string(png.image.width) + "x" +
                       std::to_string(png.image.height) + " is out of range");
    }
    // Set between the two read calls, this makes libpng convert palette, grey or 16-bit files to
    // four 8-bit channels.
    png.image.format = PNG_FORMAT_RGBA;
    RgbaImage result(static_cast<int>(png.image.width), static_cast<int>(png.image.height));
    if (!png_image_finish_read(&png.image, nullptr, result.pixels.data(), 0, nullptr)) {
        png.fail("Damaged PNG file");
    }
    return result;
}

std::vector<std::uint8_t> PngCodec::encode(const RgbaImage& image) {
    // libpng reads as many bytes as width and height imply, so a shorter buffer would be read past
    // its end.
    if (image.isEmpty() || image.pixels.size() != static_cast<std::size_t>(image.width) *
                                                      static_cast<std::size_t>(image.height) * 4) {
        throw PngError("Cannot encode an empty or malformed image");
    }
    PngImage png;
    png.image.width = static_cast<png_uint_32>(image.width);
    png.image.height = static_cast<png_uint_32>(image.height);
    png.image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With a null buffer libpng only reports the size needed; a row stride of 0 means tightly
    // packed rows.
    if (!png_image_write_to_memory(&png.image, nullptr, &size, 0, image.pixels.data(), 0,
                                   nullptr)) {
        png.fail("Cannot encode PNG");
    }
    std::vector<std::uint8_t> bytes(size);
    if (!png_image_write_to_memory(&png.image, bytes.data(), &size, 0, image.pixels.data(), 0,
                                   nullptr)) {
        png.fail("Cannot encode PNG");
    }
    // The second call sets size to the bytes it wrote.
    bytes.resize(size);
    return bytes;
}

} // namespace platform::image
