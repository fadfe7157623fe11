/*
 * Decodes primitives from a borrowed buffer; each read checks its full width before it moves the
 * position, so one that throws consumes nothing.
 */
#include "game/logic/ByteReader.h"

#include "game/logic/RecordError.h"

#include <string>

namespace game::logic {

void ByteReader::require(std::size_t count) const {
    if (bytesAvailable() < count) {
        throw RecordError(std::string("unexpected end of data at byte ") +
                          std::to_string(_position) + ": " + std::to_string(count) +
                          " more needed, " + std::to_string(bytesAvailable()) + " left");
    }
}

std::int32_t ByteReader::readByte() {
    require(1);
    return static_cast<std::int8_t>(_bytes[_position++]);
}

bool ByteReader::readBoolean() {
    require(1);
    return _bytes[_position++] != 0;
}

std::int32_t ByteReader::readInt() {
    require(4);
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
        // Shifts earlier bytes up to make room: 0, 0, 1, 2 gives 258. Unsigned, so the top bit
        // shifts without overflow.
        value = (value << 8) | _bytes[_position++];
    }
    return static_cast<std::int32_t>(value);
}

} // namespace game::logic
