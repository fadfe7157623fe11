/*
 * Decodes AMF3 by recursive descent: a marker byte picks the reader, and containers call back into
 * readValue for their contents. Strings, traits and objects each have a table filled in stream
 * order, and a reference is an index into one of them. Every reader must therefore enter its value
 * at the same point where the writer counted it, or later references resolve to the wrong entry.
 * Containers enter their table before their contents and are marked complete after them.
 */
#include "platform/amf3/Decoder.h"

#include "platform/amf3/EndianScope.h"
#include "platform/amf3/Errors.h"
#include "platform/amf3/Marker.h"

#include <algorithm>

namespace platform::amf3 {

namespace {
/// Counts one level of container nesting for as long as it lives.
class DepthGuard {
public:
    // With a limit of 128, the 129th open container throws. The count is put back by hand first,
    // because a destructor does not run for an object whose constructor threw.
    DepthGuard(std::size_t& depth, std::size_t limit) : _depth(depth) {
        if (++_depth > limit) {
            --_depth;
            throw DecodeError("AMF3: values are nested too deeply");
        }
    }
    ~DepthGuard() { --_depth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

private:
    std::size_t& _depth;
};
} // namespace

// The endian scope sits outside the try block, so the caller's byte order comes back on success
// and on failure alike. Running out of data is turned into DecodeError here, which lets the
// readers below fetch bytes without checking for the end themselves.
Value Decoder::read(ByteArray& bytes, const DecodeLimits& limits) {
    const std::size_t start = bytes.position();
    EndianScope bigEndian(bytes, Endian::Big);
    try {
        Decoder decoder(bytes, limits);
        return decoder.readValue();
    } catch (const EndOfDataError&) {
        bytes.setPosition(start);
        throw DecodeError("AMF3: the data ends inside a value");
    } catch (...) {
        bytes.setPosition(start);
        throw;
    }
}

Value Decoder::readValue() {
    return readMarked(_bytes.readUnsignedByte());
}

// The switch has no default, so a byte that matches no case drops out to the throw at the end.
Value Decoder::readMarked(std::uint8_t marker) {
    switch (static_cast<Marker>(marker)) {
    case Marker::Undefined:
        return Undefined{};
    case Marker::Null:
        return Null{};
    case Marker::False:
        return false;
    case Marker::True:
        return true;
    case Marker::Integer:
        return readInt29();
    case Marker::Double:
        return readDouble();
    case Marker::String:
        return readString();
    case Marker::XmlDocument:
        return readXml(true);
    case Marker::Date:
        return readDate();
    case Marker::Array:
        return readArray();
    case Marker::Object:
        return readObject();
    case Marker::Xml:
        return readXml(false);
    case Marker::ByteArray:
        return readByteArray();
    case Marker::VectorInt:
        return readNumberVector<std::int32_t>();
    case Marker::VectorUInt:
        return readNumberVector<std::uint32_t>();
    case Marker::VectorDouble:
        return readNumberVector<double>();
    case Marker::VectorObject:
        return readObjectVector();
    case Marker::Dictionary:
        return readDictionary();
    }
    throw DecodeError("AMF3: unknown type marker " + std::to_string(marker));
}

// Gathers seven bits from each byte while the high bit is set, most significant group first. The
// bytes 0x82 0x2C give (2 << 7) | 44 = 300.
std::uint32_t Decoder::readU29() {
    std::uint32_t value = 0;
    for (int i = 0; i < 3; ++i) {
        const std::uint8_t byte = _bytes.readUnsignedByte();
        value = (value << 7) | (byte & 0x7F);
        if ((byte & 0x80) == 0) {
            return value;
        }
    }
    // A fourth byte has no continuation flag and gives all eight bits, which makes 3 * 7 + 8 = 29.
    return (value << 8) | _bytes.readUnsignedByte();
}

// Bit 28 is the sign. Raw 0x1FFFFFFF is 536870911, and taking away 2^29 gives -1.
std::int32_t Decoder::readInt29() {
    const std::uint32_t raw = readU29();
    // Sign-extend from 29 bits.
    return (raw & 0x10000000u) ? static_cast<std::int32_t>(raw) - (1 << 29)
                               : static_cast<std::int32_t>(raw);
}

double Decoder::readDouble() {
    return _bytes.readDouble();
}

std::uint32_t Decoder::readUInt32() {
    return _bytes.readUnsignedInt();
}

void Decoder::checkCount(std::uint64_t count, std::uint64_t itemBytes) const {
    // The product is taken in 64 bits, so a 28-bit count times an item size of up to 8 cannot
    // wrap. Three doubles need 24 remaining bytes.
    if (count * itemBytes > _bytes.bytesAvailable()) {
        throw DecodeError("AMF3: a count or length runs past the end of the data");
    }
}

// The total runs over the whole decode and never goes down. A reference takes a few bytes of input
// yet copies the full text, so input size alone does not bound it: at the default limit, 64
// references to a 1 MiB string pass and the 65th throws.
void Decoder::chargeCopiedText(std::size_t bytes) {
    _copiedText += bytes;
    if (_copiedText > _limits.maxCopiedTextBytes) {
        throw DecodeError("AMF3: references repeat too much text");
    }
}

// The low bit of the header tells inline text from a reference: 0x07 is three inline bytes, 0x02
// is table entry 1.
std::string Decoder::readString() {
    const std::uint32_t header = readU29();
    if ((header & 1) == 0) {
        const std::uint32_t index = header >> 1;
        if (index >= _strings.size()) {
            throw DecodeError("AMF3: string reference out of range");
        }
        chargeCopiedText(_strings[index].size());
        return _strings[index];
    }
    const std::uint32_t length = header >> 1;
    checkCount(length, 1);
    std::string text = _bytes.readUTFBytes(length);
    // Empty text takes no table index, and Encoder::writeString skips it too. Entering it on one
    // side only would shift every later string reference.
    if (!text.empty()) {
        _strings.push_back(text);
    }
    return text;
}

// The result points into _objects, which moves when it grows, so callers copy the value at once,
// before reading anything else.
const Value* Decoder::readReference(std::uint32_t& payload) {
    const std::uint32_t header = readU29();
    payload = header >> 1;
    if (header & 1) {
        return nullptr;
    }
    if (payload >= _objects.size()) {
        throw DecodeError("AMF3: object reference out of range");
    }
    // An array that refers to itself from one of its own items is stopped here, since its entry is
    // completed only after its last item.
    if (!_objects[payload].complete) {
        throw DecodeError("AMF3: reference to a value that is still being read");
    }
    return &_objects[payload].value;
}

// Returns an index and not a pointer, because values read in between may reallocate the table.
std::size_t Decoder::remember(Value value, bool complete) {
    _objects.push_back({std::move(value), complete});
    return _objects.size() - 1;
}

Value Decoder::readXml(bool document) {
    std::uint32_t length = 0;
    if (const Value* known = readReference(length)) {
        return *known;
    }
    checkCount(length, 1);
    Value xml(Xml{_bytes.readUTFBytes(length), document});
    remember(xml, true);
    return xml;
}

// Only the low bit of an inline date's header matters; the remaining bits are ignored.
Value Decoder::readDate() {
    std::uint32_t unused = 0;
    if (const Value* known = readReference(unused)) {
        return *known;
    }
    Value date(Date{readDouble()});
    remember(date, true);
    return date;
}

Value Decoder::readArray() {
    std::uint32_t denseCount = 0;
    if (const Value* known = readReference(denseCount)) {
        return *known;
    }
    DepthGuard depth(_depth, _limits.maxDepth);
    auto array = std::make_shared<Array>();
    // The slot is taken before any child is read, so an outer array gets a lower index than the
    // values inside it. The table shares the array through its pointer and sees the items added
    // later.
    const std::size_t index = remember(array, false);
    // Keyed members come first and end at an empty name, so an array without any still has that
    // one empty string.
    for (std::string key = readString(); !key.empty(); key = readString()) {
        Value value = readValue();
        array->associative.push_back({std::move(key), std::move(value)});
    }
    // Each item takes at least its marker byte, so this check bounds the reserve below by the size
    // of the input.
    checkCount(denseCount, 1);
    array->dense.reserve(denseCount);
    for (std::uint32_t i = 0; i < denseCount; ++i) {
        array->dense.push_back(readValue());
    }
    complete(index);
    return array;
}

// From the low end the bits mean inline traits, externalizable and dynamic, and the rest is the
// sealed count. An object header of 0x2B arrives here as 0x15: inline, dynamic, two sealed names.
const Decoder::Traits& Decoder::readTraits(std::uint32_t header) {
    // `header` is the object header without its inline-object bit.
    if ((header & 1) == 0) {
        const std::uint32_t index = header >> 1;
        if (index >= _traits.size()) {
            throw DecodeError("AMF3: traits reference out of range");
        }
        // Each object that shares these traits copies the alias and all the names, so their
        // combined length is charged on every reuse.
        chargeCopiedText(_traits[index].textBytes);
        return _traits[index];
    }
    if (header & 2) {
        throw DecodeError("AMF3: externalizable objects are not supported");
    }
    Traits traits;
    traits.dynamic = (header & 4) != 0;
    const std::uint32_t sealedCount = header >> 3;
    traits.alias = readString();
    checkCount(sealedCount, 1);
    traits.sealedNames.reserve(sealedCount);
    traits.textBytes = traits.alias.size();
    for (std::uint32_t i = 0; i < sealedCount; ++i) {
        traits.sealedNames.push_back(readString());
        traits.textBytes += traits.sealedNames.back().size();
    }
    // Entered before the object's member values are read, so a nested object of the same layout
    // can already refer to it.
    _traits.push_back(std::move(traits));
    return _traits.back();
}

Value Decoder::readObject() {
    std::uint32_t header = 0;
    if (const Value* known = readReference(header)) {
        return *known;
    }
    DepthGuard depth(_depth, _limits.maxDepth);
    auto object = std::make_shared<Object>();
    const std::size_t index = remember(object, false);
    // Copied, not referenced: reading members may add traits and move the table.
    const Traits traits = readTraits(header);
    object->alias = traits.alias;
    object->dynamic = traits.dynamic;
    // Needed again for shared traits: a short reference may bring many names, and each of them
    // still needs a value of at least one byte.
    checkCount(traits.sealedNames.size(), 1);
    object->sealed.reserve(traits.sealedNames.size());
    for (const std::string& name : traits.sealedNames) {
        Value value = readValue();
        object->sealed.push_back({name, std::move(value)});
    }
    // Dynamic members follow the sealed values as name and value pairs, up to an empty name.
    if (traits.dynamic) {
        for (std::string name = readString(); !name.empty(); name = readString()) {
            Value value = readValue();
            object->dynamicMembers.push_back({std::move(name), std::move(value)});
        }
    }
    complete(index);
    return object;
}

Value Decoder::readByteArray() {
    std::uint32_t length = 0;
    if (const Value* known = readReference(length)) {
        return *known;
    }
    checkCount(length, 1);
    auto bytes = std::make_shared<ByteArray>();
    if (length > 0) {
        // Sizes the buffer first, since readRaw copies straight into its storage.
        bytes->setLength(length);
        _bytes.readRaw(bytes->data().data(), length);
    }
    remember(bytes, true);
    return bytes;
}

template <typename T> Value Decoder::readNumberVector() {
    std::uint32_t count = 0;
    if (const Value* known = readReference(count)) {
        return *known;
    }
    auto vector = std::make_shared<NumberVector<T>>();
    vector->fixed = _bytes.readUnsignedByte() != 0;
    // Checked after the fixed flag is consumed, so only the bytes left for items count.
    checkCount(count, sizeof(T));
    vector->items.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        if constexpr (std::is_same_v<T, double>) {
            vector->items.push_back(readDouble());
        } else {
            vector->items.push_back(static_cast<T>(readUInt32()));
        }
    }
    // Entering the vector last keeps the indices right, because plain numbers add nothing to the
    // object table in between.
    remember(vector, true);
    return vector;
}

Value Decoder::readObjectVector() {
    std::uint32_t count = 0;
    if (const Value* known = readReference(count)) {
        return *known;
    }
    DepthGuard depth(_depth, _limits.maxDepth);
    auto vector = std::make_shared<ObjectVector>();
    const std::size_t index = remember(vector, false);
    vector->fixed = _bytes.readUnsignedByte() != 0;
    // The type name is only stored; items are read by their own markers and not compared with it.
    vector->typeName = readString();
    checkCount(count, 1);
    vector->items.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        vector->items.push_back(readValue());
    }
    complete(index);
    return vector;
}

Value Decoder::readDictionary() {
    std::uint32_t count = 0;
    if (const Value* known = readReference(count)) {
        return *known;
    }
    DepthGuard depth(_depth, _limits.maxDepth);
    auto dictionary = std::make_shared<Dictionary>();
    const std::size_t index = remember(dictionary, false);
    dictionary->weakKeys = _bytes.readUnsignedByte() != 0;
    // A key and a value take at least one marker byte each, hence two per entry.
    checkCount(count, 2);
    dictionary->entries.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        Value key = readValue();
        Value value = readValue();
        dictionary->entries.emplace_back(std::move(key), std::move(value));
    }
    complete(index);
    return dictionary;
}

} // namespace platform::amf3
