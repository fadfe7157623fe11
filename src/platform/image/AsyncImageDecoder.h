#pragma once

#include "platform/image/RgbaImage.h"
#include "platform/time/Time.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform::image {

/// What a decode gives: the pixels, or the reason there are none.
struct DecodeResult {
    RgbaImage image;
    /// Empty on success.
    std::string error;

    bool ok() const { return error.empty(); }
};

/// Decodes image files off the caller's turn: the answer always comes on a
/// later turn of the loop, never inside `decode`.
class AsyncImageDecoder {
public:
    using Callback = std::function<void(DecodeResult result)>;

    /// Decodes PNG `bytes` on a later turn and calls `onDecoded` once with the
    /// result. The returned id cancels the answer through `Time::clearTimeout`.
    static Time::Id decode(std::vector<std::uint8_t> bytes, Callback onDecoded);
};

} // namespace platform::image
