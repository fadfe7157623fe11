#pragma once

#include "platform/bytes/ByteArray.h"

namespace platform::amf3 {

/// Sets a byte array's endian for as long as it lives: AMF3 fixes network
/// order for its numbers whatever the array is marked with.
class EndianScope {
public:
    EndianScope(ByteArray& bytes, Endian endian) : _bytes(bytes), _saved(bytes.endian()) {
        _bytes.setEndian(endian);
    }
    ~EndianScope() { _bytes.setEndian(_saved); }
    EndianScope(const EndianScope&) = delete;
    EndianScope& operator=(const EndianScope&) = delete;

private:
    ByteArray& _bytes;
    Endian _saved;
};

} // namespace platform::amf3
