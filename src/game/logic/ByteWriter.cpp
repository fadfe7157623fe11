/*
 * Encodes primitives in the layout ByteReader reads back; a value out of range throws before
 * anything is appended.
 */
#include "game/logic/ByteWriter.h"

#include "game/logic/RecordError.h"

#include <string>

namespace game::logic {

void ByteWriter::writeByte(std::int32_t value) {
    if (value < -128 || value > 127) {
        throw RecordError(std::string("value ") + std::to_string(value) +
                          " does not fit in a signed byte");
    }
    // Keeps the low eight bits: -1 is stored as 255.
    _bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
}

void ByteWriter::writeBoolean(bool value) {
    _bytes.push_back(value ? 1 : 0);
}

void ByteWriter::writeInt(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    // Takes the highest byte first: 258 becomes 0, 0, 1, 2.
    for (int shift = 24; shift >= 0; shift -= 8) {
        _bytes.push_back(static_cast<std::uint8_t>((bits >> shift) & 0xFF));
    }
}

} // namespace game::logic
