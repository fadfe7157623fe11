#pragma once

#include <cstdint>

namespace platform::amf3 {

/// The type markers of AMF3 and the range of its 29-bit integers.
enum class Marker : std::uint8_t {
    Undefined = 0x00,
    Null = 0x01,
    False = 0x02,
    True = 0x03,
    Integer = 0x04,
    Double = 0x05,
    String = 0x06,
    XmlDocument = 0x07,
    Date = 0x08,
    Array = 0x09,
    Object = 0x0A,
    Xml = 0x0B,
    ByteArray = 0x0C,
    VectorInt = 0x0D,
    VectorUInt = 0x0E,
    VectorDouble = 0x0F,
    VectorObject = 0x10,
    Dictionary = 0x11,
};

inline constexpr std::int32_t INT29_MIN = -(1 << 28);
inline constexpr std::int32_t INT29_MAX = (1 << 28) - 1;
/// The largest count, length or reference index that a U29 header can carry.
inline constexpr std::uint32_t U28_MAX = (1u << 28) - 1;

} // namespace platform::amf3
