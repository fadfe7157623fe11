/*
 * Implements a byte buffer whose reads and writes share one position. Multi-byte numbers pass
 * through readNumber and writeNumber, which apply the byte order, while signed and floating types
 * only reinterpret the resulting bits. Reads check the remaining length before they move the
 * position, and writes end in writeRaw, which grows the buffer. Compression replaces the whole
 * content in one step, after zlib has succeeded.
 */
#include "platform/bytes/ByteArray.h"

#include <bit>
#include <cstring>

#include <zlib.h>

namespace platform {

// Growing fills the new bytes with zeros. Shrinking pulls the position back to the new end if it
// lay beyond it.
void ByteArray::setLength(std::size_t length) {
    _data.resize(length);
    if (_position > length) {
        _position = length;
    }
}

void ByteArray::clear() {
    _data.clear();
    _position = 0;
}

void ByteArray::need(std::size_t count) const {
    // Comparing with the remaining length avoids adding `count` to the position, a sum that could
    // wrap for a huge `count`.
    if (count > bytesAvailable()) {
        throw EndOfDataError();
    }
}

// Builds the value from the most significant byte down, whichever end that is stored at. Bytes 01
// 02 give 0x0102 in big-endian order and 0x0201 in little-endian order. `size` may be at most 8.
std::uint64_t ByteArray::readNumber(std::size_t size) {
    need(size);
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < size; ++i) {
        const std::size_t index = _endian == Endian::Big ? i : size - 1 - i;
        value = (value << 8) | _data[_position + index];
    }
    _position += size;
    return value;
}

// Takes the lowest byte of `value` first and places it last for big-endian, first for
// little-endian. `size` must not exceed 8, the room in `bytes`.
void ByteArray::writeNumber(std::uint64_t value, std::size_t size) {
    std::uint8_t bytes[8];
    for (std::size_t i = 0; i < size; ++i) {
        const std::size_t index = _endian == Endian::Big ? size - 1 - i : i;
        bytes[index] = static_cast<std::uint8_t>(value >> (8 * i));
    }
    writeRaw(bytes, size);
}

std::int8_t ByteArray::readByte() {
    return static_cast<std::int8_t>(readUnsignedByte());
}

std::uint8_t ByteArray::readUnsignedByte() {
    need(1);
    return _data[_position++];
}

bool ByteArray::readBoolean() {
    return readUnsignedByte() != 0;
}

std::int16_t ByteArray::readShort() {
    // The cast restores the sign: bytes FF FE in big-endian order read as -2.
    return static_cast<std::int16_t>(readNumber(2));
}

std::uint16_t ByteArray::readUnsignedShort() {
    return static_cast<std::uint16_t>(readNumber(2));
}

std::int32_t ByteArray::readInt() {
    return static_cast<std::int32_t>(readNumber(4));
}

std::uint32_t ByteArray::readUnsignedInt() {
    return static_cast<std::uint32_t>(readNumber(4));
}

float ByteArray::readFloat() {
    return std::bit_cast<float>(static_cast<std::uint32_t>(readNumber(4)));
}

double ByteArray::readDouble() {
    return std::bit_cast<double>(readNumber(8));
}

std::string ByteArray::readUTFBytes(std::size_t count) {
    need(count);
    std::string text(reinterpret_cast<const char*>(_data.data() + _position), count);
    _position += count;
    return text;
}

std::string ByteArray::readUTF() {
    const std::size_t start = _position;
    const std::size_t count = readUnsignedShort();
    // The length prefix has already been consumed here, so the position is put back before
    // throwing. With a prefix of 5 and only 3 bytes left, the caller finds the position at the
    // prefix again.
    if (count > bytesAvailable()) {
        _position = start;
        throw EndOfDataError();
    }
    return readUTFBytes(count);
}

void ByteArray::readBytes(ByteArray& into, std::size_t offset, std::size_t count) {
    if (count == 0) {
        count = bytesAvailable();
    }
    need(count);
    // The target only grows: bytes outside the copied range stay, and its own position does not
    // move.
    if (into._data.size() < offset + count) {
        into._data.resize(offset + count);
    }
    std::memcpy(into._data.data() + offset, _data.data() + _position, count);
    _position += count;
}

void ByteArray::readRaw(std::uint8_t* out, std::size_t count) {
    need(count);
    std::memcpy(out, _data.data() + _position, count);
    _position += count;
}

void ByteArray::writeByte(int value) {
    // Only the low 8 bits are kept, so 300 is written as 44 and -1 as 255.
    const auto byte = static_cast<std::uint8_t>(value);
    writeRaw(&byte, 1);
}

void ByteArray::writeBoolean(bool value) {
    writeByte(value ? 1 : 0);
}

void ByteArray::writeShort(int value) {
    // Only the low 16 bits are kept, so signed and unsigned shorts share this method: -1 and 65535
    // both write FF FF.
    writeNumber(static_cast<std::uint16_t>(value), 2);
}

void ByteArray::writeInt(std::int32_t value) {
    writeNumber(static_cast<std::uint32_t>(value), 4);
}

void ByteArray::writeUnsignedInt(std::uint32_t value) {
    writeNumber(value, 4);
}

void ByteArray::writeFloat(float value) {
    writeNumber(std::bit_cast<std::uint32_t>(value), 4);
}

void ByteArray::writeDouble(double value) {
    writeNumber(std::bit_cast<std::uint64_t>(value), 8);
}

void ByteArray::writeUTFBytes(std::string_view text) {
    writeRaw(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

void ByteArray::writeUTF(std::string_view text) {
    // Checked before anything is written, because writeShort would silently cut a longer length to
    // 16 bits and leave a prefix that disagrees with the text.
    if (text.size() > 0xFFFF) {
        throw std::length_error("ByteArray::writeUTF: text longer than 65535 bytes");
    }
    writeShort(static_cast<int>(text.size()));
    writeUTFBytes(text);
}

void ByteArray::writeBytes(const ByteArray& from, std::size_t offset, std::size_t count) {
    if (offset > from._data.size()) {
        return;
    }
    const std::size_t available = from._data.size() - offset;
    // A count beyond the end is cut, not refused: with 10 bytes, offset 7 and count 5, three bytes
    // are written.
    if (count == 0 || count > available) {
        count = available;
    }
    // Copy first: `from` may be this very array.
    const std::vector<std::uint8_t> chunk(from._data.begin() + static_cast<std::ptrdiff_t>(offset),
                                          from._data.begin() +
                                              static_cast<std::ptrdiff_t>(offset + count));
    writeRaw(chunk.data(), chunk.size());
}

void ByteArray::writeRaw(const std::uint8_t* bytes, std::size_t count) {
    if (count == 0) {
        return;
    }
    // The position may lie past the end, and the gap is then filled with zeros. With length 2 and
    // position 5, writing one byte gives length 6 with bytes 2 to 4 zero.
    if (_data.size() < _position + count) {
        _data.resize(_position + count);
    }
    std::memcpy(_data.data() + _position, bytes, count);
    _position += count;
}

void ByteArray::compress() {
    // `size` goes in as the capacity of `out` and comes back as the length actually used, hence
    // the resize after the call.
    uLongf size = compressBound(static_cast<uLong>(_data.size()));
    std::vector<std::uint8_t> out(size);
    if (::compress2(out.data(), &size, _data.data(), static_cast<uLong>(_data.size()),
                    Z_DEFAULT_COMPRESSION) != Z_OK) {
        throw CompressionError("zlib compression failed");
    }
    out.resize(size);
    _data = std::move(out);
    _position = _data.size();
}

void ByteArray::uncompress(std::size_t limit) {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) {
        throw CompressionError("zlib could not start inflating");
    }
    stream.next_in = _data.data();
    stream.avail_in = static_cast<uInt>(_data.size());

    std::vector<std::uint8_t> out;
    std::uint8_t chunk[64 * 1024];
    int status = Z_OK;
    // Inflates one chunk at a time because the final size is not known beforehand. The loop ends
    // only at the stream's own end mark, so input that stops early is an error, and bytes after
    // the mark are dropped.
    while (status != Z_STREAM_END) {
        stream.next_out = chunk;
        stream.avail_out = sizeof chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        // When the input runs out, inflate can make no progress and returns Z_BUF_ERROR, which
        // tells a short stream from a damaged one.
        if (status != Z_OK && status != Z_STREAM_END) {
            inflateEnd(&stream);
            throw CompressionError(status == Z_BUF_ERROR ? "zlib stream ends early"
                                                         : "zlib stream is damaged");
        }
        const std::size_t produced = sizeof chunk - stream.avail_out;
        // Tested before appending, so `out` never holds more than `limit` bytes; a result of
        // exactly `limit` bytes is accepted.
        if (out.size() + produced > limit) {
            inflateEnd(&stream);
            throw CompressionError("inflated data exceeds the size limit");
        }
        out.insert(out.end(), chunk, chunk + produced);
    }
    inflateEnd(&stream);
    // `_data` also serves as zlib's input, so it can be replaced only once inflating is over.
    _data = std::move(out);
    _position = 0;
}

} // namespace platform
