#pragma once

#include "platform/amf3/Value.h"
#include "platform/bytes/ByteArray.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform::amf3 {

/// Bounds that keep a hostile input from exhausting the stack or memory.
struct DecodeLimits {
    /// Containers nested deeper than this are refused.
    std::size_t maxDepth = 128;
    /// Text that references copy (repeated strings, member names of shared
    /// traits) may add up to this many bytes for one value.
    std::size_t maxCopiedTextBytes = 64u << 20;
};

/// Reads one AMF3 value.
///
/// The input is untrusted: every count, length and reference index is checked
/// against the bytes that remain and the tables read so far, a reference to a
/// value still being read (a cycle) is refused, and every failure, including
/// the end of the data, raises DecodeError. Nothing is allocated for a count
/// before the bytes it promises are known to be there.
class Decoder {
public:
    /// Reads one value at the position of `bytes`, with reference tables of its
    /// own. On success the position is after the value; on failure it is left
    /// where it was.
    static Value read(ByteArray& bytes, const DecodeLimits& limits = {});

private:
    struct Traits {
        std::string alias;
        bool dynamic = false;
        std::vector<std::string> sealedNames;
        std::size_t textBytes = 0;
    };
    struct TableEntry {
        Value value;
        bool complete = false;
    };

    Decoder(ByteArray& bytes, const DecodeLimits& limits) : _bytes(bytes), _limits(limits) {}

    Value readValue();
    Value readMarked(std::uint8_t marker);
    std::uint32_t readU29();
    std::int32_t readInt29();
    double readDouble();
    std::uint32_t readUInt32();
    std::string readString();
    /// Reads a U29 header; a reference yields its table entry, an inline value
    /// yields nothing and the header's payload in `payload`.
    const Value* readReference(std::uint32_t& payload);
    std::size_t remember(Value value, bool complete);
    void complete(std::size_t index) { _objects[index].complete = true; }
    /// Refuses a count of items that each need at least `itemBytes` bytes.
    void checkCount(std::uint64_t count, std::uint64_t itemBytes) const;
    void chargeCopiedText(std::size_t bytes);

    Value readXml(bool document);
    Value readDate();
    Value readArray();
    Value readObject();
    const Traits& readTraits(std::uint32_t header);
    Value readByteArray();
    template <typename T> Value readNumberVector();
    Value readObjectVector();
    Value readDictionary();

    ByteArray& _bytes;
    const DecodeLimits& _limits;
    std::vector<std::string> _strings;
    std::vector<Traits> _traits;
    std::vector<TableEntry> _objects;
    std::size_t _depth = 0;
    std::size_t _copiedText = 0;
};

} // namespace platform::amf3
