/*
 * Posts the whole decode as one callback and turns a PngError into the result's error text.
 */
#include "platform/image/AsyncImageDecoder.h"

#include "platform/image/PngCodec.h"

namespace platform::image {

Time::Id AsyncImageDecoder::decode(std::vector<std::uint8_t> bytes, Callback onDecoded) {
    return Time::post([bytes = std::move(bytes), onDecoded = std::move(onDecoded)] {
        DecodeResult result;
        try {
            result.image = PngCodec::decode(bytes);
        } catch (const PngError& e) {
            result.error = e.what();
        }
        // Outside the try, so a PngError from the callback is not reported as a failed decode.
        onDecoded(std::move(result));
    });
}

} // namespace platform::image
