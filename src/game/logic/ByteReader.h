#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace game::logic {

/// Reads the primitives of puzzle records from a byte buffer with a read
/// position: signed bytes, boolean bytes and big-endian 32-bit integers.
/// Running out of bytes raises RecordError; the buffer must outlive the reader.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : _bytes(bytes) {}

    /// One byte, sign-extended: 0x80 to 0xFF read as -128 to -1.
    std::int32_t readByte();
    /// One byte; anything but 0 is true.
    bool readBoolean();
    /// Four bytes, most significant first.
    std::int32_t readInt();

    std::size_t position() const { return _position; }
    std::size_t bytesAvailable() const { return _bytes.size() - _position; }

private:
    void require(std::size_t count) const;

    std::span<const std::uint8_t> _bytes;
    std::size_t _position = 0;
};

} // namespace game::logic
