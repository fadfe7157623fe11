#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace game::logic {

/// Appends the primitives of puzzle records to a growing byte buffer.
class ByteWriter {
public:
    /// Writes the value as one signed byte; a value outside -128 to 127 would
    /// not read back and raises RecordError instead.
    void writeByte(std::int32_t value);
    void writeBoolean(bool value);
    /// Four bytes, most significant first.
    void writeInt(std::int32_t value);

    const std::vector<std::uint8_t>& bytes() const { return _bytes; }
    std::vector<std::uint8_t> take() { return std::move(_bytes); }

private:
    std::vector<std::uint8_t> _bytes;
};

} // namespace game::logic
