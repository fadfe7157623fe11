#pragma once

#include "platform/amf3/Value.h"
#include "platform/bytes/ByteArray.h"

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace platform::amf3 {

/// Writes one AMF3 value.
///
/// Each call has reference tables of its own: within the value, a repeated
/// non-empty string, a repeated traits layout and a repeated shared pointer
/// are written as references. An `int32` outside the 29-bit range is written
/// as a double. Cycles and lengths beyond 2^28 - 1 raise EncodeError.
class Encoder {
public:
    /// Writes `value` at the position of `bytes`.
    static void write(ByteArray& bytes, const Value& value);

private:
    using TraitsKey = std::tuple<std::string, bool, std::vector<std::string>>;

    explicit Encoder(ByteArray& bytes) : _bytes(bytes) {}

    void writeValue(const Value& value);
    void writeMarker(std::uint8_t marker) { _bytes.writeByte(marker); }
    void writeU29(std::uint32_t value);
    /// Writes a U29 header carrying `payload` inline (low bit set).
    void writeInlineHeader(std::size_t payload);
    void writeString(const std::string& text);
    /// Writes a reference when `pointer` was written before and returns true;
    /// otherwise enters it in the table and returns false.
    bool writeReference(const void* pointer);
    void writeMembers(const Members& members);

    void write(const std::string& text);
    void write(std::int32_t number);
    void write(const Date& date);
    void write(const Xml& xml);
    void write(const Array& array);
    void write(const Object& object);
    void write(const ByteArray& bytes);
    template <typename T> void write(const NumberVector<T>& vector);
    void write(const ObjectVector& vector);
    void write(const Dictionary& dictionary);

    ByteArray& _bytes;
    std::unordered_map<std::string, std::uint32_t> _strings;
    std::map<TraitsKey, std::uint32_t> _traits;
    std::unordered_map<const void*, std::uint32_t> _objects;
    std::uint32_t _objectCount = 0;
    std::unordered_set<const void*> _inProgress;
};

} // namespace platform::amf3
