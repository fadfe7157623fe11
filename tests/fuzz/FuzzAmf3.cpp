// Feeds arbitrary bytes to the AMF3 decoder. Whatever decodes must encode,
// and encoding is stable: decode(encode(v)) encodes to the same bytes.
#include "FuzzSupport.h"
#include "platform/amf3/Decoder.h"
#include "platform/amf3/Encoder.h"
#include "platform/amf3/Errors.h"

#include <cstddef>
#include <cstdint>

namespace {
std::vector<std::uint8_t> encode(const platform::amf3::Value& value) {
    platform::ByteArray bytes;
    platform::amf3::Encoder::write(bytes, value);
    return bytes.data();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > fuzz::LARGEST_INPUT) {
        return 0;
    }
    using namespace platform::amf3;
    platform::ByteArray input(data, size);
    Value value;
    try {
        value = Decoder::read(input);
    } catch (const DecodeError&) {
        return 0;
    }
    const std::vector<std::uint8_t> first = encode(value);
    platform::ByteArray again(first);
    const std::vector<std::uint8_t> second = encode(Decoder::read(again));
    if (first != second || again.bytesAvailable() != 0) {
        __builtin_trap();
    }
    return 0;
}
