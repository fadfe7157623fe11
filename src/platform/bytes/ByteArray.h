#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Raised when a read needs more bytes than remain after the position.
class EndOfDataError : public std::runtime_error {
public:
    EndOfDataError() : std::runtime_error("End of data was encountered.") {}
};

/// Raised when zlib data cannot be inflated (damaged, or larger than the cap).
class CompressionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class Endian { Big, Little };

/// A growable byte buffer with a read/write position.
///
/// Reads past the end throw EndOfDataError and leave the position where it
/// was. Writes at the position overwrite and grow the buffer as needed.
/// Multi-byte numbers follow `endian` (big-endian by default).
class ByteArray {
public:
    /// Inflating stops with a CompressionError beyond this many bytes, so a
    /// small hostile file cannot expand into gigabytes.
    static constexpr std::size_t DEFAULT_INFLATE_LIMIT = 256u << 20;

    ByteArray() = default;
    explicit ByteArray(std::vector<std::uint8_t> bytes) : _data(std::move(bytes)) {}
    ByteArray(const std::uint8_t* bytes, std::size_t count) : _data(bytes, bytes + count) {}

    std::size_t length() const { return _data.size(); }
    void setLength(std::size_t length);
    std::size_t position() const { return _position; }
    void setPosition(std::size_t position) { _position = position; }
    std::size_t bytesAvailable() const {
        return _position < _data.size() ? _data.size() - _position : 0;
    }
    Endian endian() const { return _endian; }
    void setEndian(Endian endian) { _endian = endian; }
    void clear();

    const std::vector<std::uint8_t>& data() const { return _data; }
    std::vector<std::uint8_t>& data() { return _data; }

    std::int8_t readByte();
    std::uint8_t readUnsignedByte();
    bool readBoolean();
    std::int16_t readShort();
    std::uint16_t readUnsignedShort();
    std::int32_t readInt();
    std::uint32_t readUnsignedInt();
    float readFloat();
    double readDouble();
    /// `count` bytes of UTF-8 text.
    std::string readUTFBytes(std::size_t count);
    /// A 16-bit length, then that many bytes of UTF-8 text.
    std::string readUTF();
    /// Copies `count` bytes (all that remain when 0) into `into` at `offset`.
    void readBytes(ByteArray& into, std::size_t offset = 0, std::size_t count = 0);
    /// Reads `count` raw bytes.
    void readRaw(std::uint8_t* out, std::size_t count);

    void writeByte(int value);
    void writeBoolean(bool value);
    void writeShort(int value);
    void writeInt(std::int32_t value);
    void writeUnsignedInt(std::uint32_t value);
    void writeFloat(float value);
    void writeDouble(double value);
    void writeUTFBytes(std::string_view text);
    /// Throws std::length_error for text longer than 65,535 bytes.
    void writeUTF(std::string_view text);
    /// Writes `count` bytes of `from` starting at `offset` (all after offset when 0).
    void writeBytes(const ByteArray& from, std::size_t offset = 0, std::size_t count = 0);
    void writeRaw(const std::uint8_t* bytes, std::size_t count);

    /// Replaces the whole content by its zlib stream; the position goes to the end.
    void compress();
    /// Replaces the whole content, a zlib stream, by its inflated bytes; the
    /// position goes to 0. On failure the content is left unchanged.
    void uncompress(std::size_t limit = DEFAULT_INFLATE_LIMIT);

    bool operator==(const ByteArray& other) const { return _data == other._data; }

private:
    void need(std::size_t count) const;
    std::uint64_t readNumber(std::size_t size);
    void writeNumber(std::uint64_t value, std::size_t size);

    std::vector<std::uint8_t> _data;
    std::size_t _position = 0;
    Endian _endian = Endian::Big;
};

using ByteArrayPtr = std::shared_ptr<ByteArray>;

} // namespace platform
