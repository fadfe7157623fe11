/*
 * Writes a value tree as AMF3: writeValue emits the marker and picks the write overload, and
 * containers come back to it for their contents. Strings, traits and objects are numbered in the
 * order they are written, which must match the order in which Decoder fills its tables. A change
 * to when an index is taken here needs the same change there.
 */
#include "platform/amf3/Encoder.h"

#include "platform/amf3/EndianScope.h"
#include "platform/amf3/Errors.h"
#include "platform/amf3/Marker.h"

namespace platform::amf3 {

namespace {
std::uint8_t marker(Marker m) {
    return static_cast<std::uint8_t>(m);
}

// Any item type other than the two 32-bit integers is taken as double.
template <typename T> constexpr Marker vectorMarker() {
    if constexpr (std::is_same_v<T, std::int32_t>) {
        return Marker::VectorInt;
    } else if constexpr (std::is_same_v<T, std::uint32_t>) {
        return Marker::VectorUInt;
    } else {
        return Marker::VectorDouble;
    }
}

/// Marks a shared value as being written, so that a path back to it is caught.
class InProgress {
public:
    InProgress(std::unordered_set<const void*>& set, const void* pointer)
        : _set(set), _pointer(pointer) {
        _set.insert(pointer);
    }
    // Removing the pointer on exit lets the same array appear twice side by side; only a path from
    // a value back to itself is an error.
    ~InProgress() { _set.erase(_pointer); }
    InProgress(const InProgress&) = delete;
    InProgress& operator=(const InProgress&) = delete;

private:
    std::unordered_set<const void*>& _set;
    const void* _pointer;
};
} // namespace

// The tables live in a local Encoder, so no reference reaches back into an earlier call. When
// EncodeError is thrown, the byte order is restored but the bytes written so far stay.
void Encoder::write(ByteArray& bytes, const Value& value) {
    EndianScope bigEndian(bytes, Endian::Big);
    Encoder encoder(bytes);
    encoder.writeValue(value);
}

// Alternatives that have a get() are shared pointers and may become references; the others go
// straight to their bytes or to a write overload that emits its own marker.
void Encoder::writeValue(const Value& value) {
    std::visit(
        [this](const auto& held) {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, Undefined>) {
                writeMarker(marker(Marker::Undefined));
            } else if constexpr (std::is_same_v<T, Null>) {
                writeMarker(marker(Marker::Null));
            } else if constexpr (std::is_same_v<T, bool>) {
                writeMarker(marker(held ? Marker::True : Marker::False));
            } else if constexpr (std::is_same_v<T, double>) {
                writeMarker(marker(Marker::Double));
                _bytes.writeDouble(held);
            } else if constexpr (requires { held.get(); }) {
                using Pointee = std::decay_t<decltype(*held)>;
                if constexpr (std::is_same_v<Pointee, Array>) {
                    writeMarker(marker(Marker::Array));
                } else if constexpr (std::is_same_v<Pointee, Object>) {
                    writeMarker(marker(Marker::Object));
                } else if constexpr (std::is_same_v<Pointee, ByteArray>) {
                    writeMarker(marker(Marker::ByteArray));
                } else if constexpr (std::is_same_v<Pointee, ObjectVector>) {
                    writeMarker(marker(Marker::VectorObject));
                } else if constexpr (std::is_same_v<Pointee, Dictionary>) {
                    writeMarker(marker(Marker::Dictionary));
                } else {
                    writeMarker(
                        marker(vectorMarker<typename decltype(Pointee::items)::value_type>()));
                }
                // Comes after the marker, because a reference is also preceded by the marker of
                // its kind.
                if (writeReference(held.get())) {
                    return;
                }
                // Set only after writeReference, which would otherwise find the pointer in
                // progress and throw on its first use.
                InProgress guard(_inProgress, held.get());
                write(*held);
            } else {
                write(held);
            }
        },
        value.storage());
}

// Uses the shortest of four forms, for values below 2^29. 300 becomes 0x82 0x2C: 300 >> 7 is 2
// with the high bit set, and 44 remains.
void Encoder::writeU29(std::uint32_t value) {
    if (value < 0x80) {
        _bytes.writeByte(static_cast<int>(value));
    } else if (value < 0x4000) {
        _bytes.writeByte(static_cast<int>((value >> 7) | 0x80));
        _bytes.writeByte(static_cast<int>(value & 0x7F));
    } else if (value < 0x200000) {
        _bytes.writeByte(static_cast<int>((value >> 14) | 0x80));
        _bytes.writeByte(static_cast<int>(((value >> 7) & 0x7F) | 0x80));
        _bytes.writeByte(static_cast<int>(value & 0x7F));
    } else {
        // The last byte carries eight bits instead of seven, which is why the shifts are 22, 15
        // and 8 and not multiples of seven.
        _bytes.writeByte(static_cast<int>((value >> 22) | 0x80));
        _bytes.writeByte(static_cast<int>(((value >> 15) & 0x7F) | 0x80));
        _bytes.writeByte(static_cast<int>(((value >> 8) & 0x7F) | 0x80));
        _bytes.writeByte(static_cast<int>(value & 0xFF));
    }
}

void Encoder::writeInlineHeader(std::size_t payload) {
    // The flag bit takes one of the 29 bits and leaves 28 for the payload. A length of 3 is
    // written as 7.
    if (payload > U28_MAX) {
        throw EncodeError("AMF3: a count or length exceeds 2^28 - 1");
    }
    writeU29((static_cast<std::uint32_t>(payload) << 1) | 1);
}

void Encoder::writeString(const std::string& text) {
    // Empty text is always written inline as the single byte 0x01 and never gets an index, as the
    // decoder expects.
    if (!text.empty()) {
        if (auto known = _strings.find(text); known != _strings.end()) {
            writeU29(known->second << 1);
            return;
        }
    }
    writeInlineHeader(text.size());
    _bytes.writeUTFBytes(text);
    if (!text.empty()) {
        // The table size before insertion is the new index: the first string gets 0, and its
        // repeat is written as header 0.
        _strings.emplace(text, static_cast<std::uint32_t>(_strings.size()));
    }
}

bool Encoder::writeReference(const void* pointer) {
    // Checked before the table, where an open container is already listed; a reference to it would
    // be one that the decoder refuses.
    if (_inProgress.contains(pointer)) {
        throw EncodeError("AMF3: a value contains itself");
    }
    if (auto known = _objects.find(pointer); known != _objects.end()) {
        writeU29(known->second << 1);
        return true;
    }
    // Counted apart from the map's size, because dates and XML take an index without having a
    // pointer. In an array holding a date and then a byte array, the indices are 0, 1 and 2, so a
    // repeat of the byte array is written as 4.
    _objects.emplace(pointer, _objectCount++);
    return false;
}

void Encoder::writeMembers(const Members& members) {
    for (const Member& member : members) {
        // An empty name marks the end of the list, so a member with one would cut the list short
        // for the reader.
        if (member.name.empty()) {
            throw EncodeError("AMF3: a dynamic member or array key is empty");
        }
        writeString(member.name);
        writeValue(member.value);
    }
    writeString({});
}

void Encoder::write(const std::string& text) {
    writeMarker(marker(Marker::String));
    writeString(text);
}

void Encoder::write(std::int32_t number) {
    if (number < INT29_MIN || number > INT29_MAX) {
        writeMarker(marker(Marker::Double));
        _bytes.writeDouble(number);
        return;
    }
    writeMarker(marker(Marker::Integer));
    // Keeps the low 29 bits of the two's complement form: -1 becomes 0x1FFFFFFF, which readInt29
    // turns back into -1.
    writeU29(static_cast<std::uint32_t>(number) & 0x1FFFFFFFu);
}

void Encoder::write(const Date& date) {
    writeMarker(marker(Marker::Date));
    ++_objectCount; // the reader enters every inline date in its table
    // Header 1 means inline; dates are never written as references.
    writeU29(1);
    _bytes.writeDouble(date.millis);
}

void Encoder::write(const Xml& xml) {
    writeMarker(marker(xml.document ? Marker::XmlDocument : Marker::Xml));
    // XML is written in full each time, but the reader still gives it a table entry, so the index
    // must be used up here.
    ++_objectCount;
    writeInlineHeader(xml.text.size());
    _bytes.writeUTFBytes(xml.text);
}

// The dense count goes first, then the keyed members, then the dense items, as readArray takes
// them. An empty array is two bytes, 0x01 0x01.
void Encoder::write(const Array& array) {
    writeInlineHeader(array.dense.size());
    writeMembers(array.associative);
    for (const Value& item : array.dense) {
        writeValue(item);
    }
}

void Encoder::write(const Object& object) {
    // The names are compared in order, so objects with the same members in another order get
    // traits of their own.
    TraitsKey key{object.alias, object.dynamic, {}};
    std::get<2>(key).reserve(object.sealed.size());
    for (const Member& member : object.sealed) {
        std::get<2>(key).push_back(member.name);
    }
    // Traits index 1 gives (1 << 2) | 1 = 5: the low bit says the object is inline, and the clear
    // bit above it says its traits are a reference.
    if (auto known = _traits.find(key); known != _traits.end()) {
        // Inline object, traits by reference.
        writeU29((known->second << 2) | 1);
    } else {
        const std::size_t sealedCount = object.sealed.size();
        // Four flag bits sit below the count, which leaves 25 of the 29 bits for it.
        if (sealedCount > (U28_MAX >> 3)) {
            throw EncodeError("AMF3: too many sealed members");
        }
        // One sealed member on an object that is not dynamic gives 16 | 3 = 0x13.
        writeU29(static_cast<std::uint32_t>(sealedCount << 4) | (object.dynamic ? 0x08 : 0) | 0x03);
        writeString(object.alias);
        for (const Member& member : object.sealed) {
            writeString(member.name);
        }
        // Must come before the member values are written, as a nested object of the same layout
        // may already refer to these traits.
        _traits.emplace(std::move(key), static_cast<std::uint32_t>(_traits.size()));
    }
    for (const Member& member : object.sealed) {
        writeValue(member.value);
    }
    if (object.dynamic) {
        writeMembers(object.dynamicMembers);
    }
}

void Encoder::write(const ByteArray& bytes) {
    writeInlineHeader(bytes.length());
    // Copies the whole array from its start, wherever its own position stands.
    _bytes.writeRaw(bytes.data().data(), bytes.length());
}

template <typename T> void Encoder::write(const NumberVector<T>& vector) {
    writeInlineHeader(vector.items.size());
    _bytes.writeBoolean(vector.fixed);
    for (T item : vector.items) {
        if constexpr (std::is_same_v<T, double>) {
            _bytes.writeDouble(item);
        } else {
            // The cast keeps the bit pattern, so -1 is written as 0xFFFFFFFF and the reader's cast
            // restores it.
            _bytes.writeUnsignedInt(static_cast<std::uint32_t>(item));
        }
    }
}

void Encoder::write(const ObjectVector& vector) {
    writeInlineHeader(vector.items.size());
    _bytes.writeBoolean(vector.fixed);
    writeString(vector.typeName);
    for (const Value& item : vector.items) {
        writeValue(item);
    }
}

// The count is of pairs, so two entries are followed by four values, each key just before its
// value.
void Encoder::write(const Dictionary& dictionary) {
    writeInlineHeader(dictionary.entries.size());
    _bytes.writeBoolean(dictionary.weakKeys);
    for (const auto& [key, value] : dictionary.entries) {
        writeValue(key);
        writeValue(value);
    }
}

} // namespace platform::amf3
