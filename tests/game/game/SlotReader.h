/*
 * Turns serialized AMF3 bytes into readable text that a test can compare with an expected string.
 * next() clears the reference tables and calls value(), which reads a marker byte and calls itself
 * for array elements and object members, while text() and u29() read the strings and the
 * variable-length integers. The read position moves forward only, so values come out in the order
 * they were written. Running out of data or meeting an unsupported form throws.
 */
#pragma once

// A deliberately small AMF3 reader, written from the format description and
// sharing no code with the platform codec, so tests can check what the game
// writes independently. It renders each value as text:
//   null, true, false, 5 (integer), d:2.5 (double), "text",
//   [a, b] (dense array), <int>[1, 2] (Vector.<int>),
//   Alias{name=value, ...} (typed object, sealed members in order).

#include <cstdint>
#include <cstring>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace testing_support {

class SlotReader {
public:
    // Keeps a reference to the bytes and no copy, so the vector must outlive the reader; a
    // temporary would dangle.
    explicit SlotReader(const std::vector<std::uint8_t>& bytes) : _bytes(bytes) {}

    // Worth checking after the last next(), which does not notice bytes left over.
    bool atEnd() const { return _at == _bytes.size(); }

    /// The next value as text; each value has reference tables of its own.
    std::string next() {
        _strings.clear();
        _traits.clear();
        return value();
    }

private:
    struct Traits {
        std::string alias;
        std::vector<std::string> names;
    };

    std::uint8_t byte() {
        if (_at >= _bytes.size()) {
            throw std::runtime_error("SlotReader: out of data");
        }
        return _bytes[_at++];
    }

    std::uint32_t u29() {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            const std::uint8_t b = byte();
            // The first three bytes carry 7 bits each, and a set high bit means another follows; a
            // fourth byte gives all 8, which makes 29. So 0x81 0x00 reads as (1 << 7) | 0 = 128.
            if (i == 3) {
                return (v << 8) | b;
            }
            v = (v << 7) | (b & 0x7F);
            if (!(b & 0x80)) {
                return v;
            }
        }
        return v;
    }

    std::string text() {
        const std::uint32_t h = u29();
        // A clear low bit marks a reference to an earlier string, otherwise the rest is the length
        // in bytes: 7 means three bytes follow, 2 means table entry 1.
        if (!(h & 1)) {
            return _strings.at(h >> 1);
        }
        std::string s;
        for (std::uint32_t i = 0; i < (h >> 1); ++i) {
            s += static_cast<char>(byte());
        }
        // Empty strings are never entered in the table; storing one would shift the index of each
        // later string.
        if (!s.empty()) {
            _strings.push_back(s);
        }
        return s;
    }

    std::string value() {
        std::ostringstream out;
        switch (byte()) {
        case 0x01:
            return "null";
        case 0x02:
            return "false";
        case 0x03:
            return "true";
        case 0x04: {
            std::uint32_t v = u29();
            // Integers are 29-bit two's complement, so bit 28 is the sign: 0x1FFFFFFF becomes
            // 536870911 - 536870912 = -1.
            return std::to_string((v & 0x10000000u) ? static_cast<std::int64_t>(v) - (1 << 29)
                                                    : static_cast<std::int64_t>(v));
        }
        case 0x05: {
            std::uint64_t bits = 0;
            for (int i = 0; i < 8; ++i) {
                bits = (bits << 8) | byte();
            }
            double d;
            std::memcpy(&d, &bits, sizeof d);
            // The stream prints six significant digits, so 1234567 appears as d:1.23457e+06.
            out << "d:" << d;
            return out.str();
        }
        case 0x06:
            return "\"" + text() + "\"";
        case 0x09: {
            const std::uint32_t h = u29();
            // The empty string read here ends the part with named keys; a non-empty one means the
            // array has such keys.
            if (!(h & 1) || !text().empty()) {
                throw std::runtime_error("SlotReader: only inline dense arrays");
            }
            out << "[";
            for (std::uint32_t i = 0; i < (h >> 1); ++i) {
                out << (i ? ", " : "") << value();
            }
            out << "]";
            return out.str();
        }
        case 0x0D: {
            const std::uint32_t h = u29();
            byte(); // fixed-length flag
            out << "<int>[";
            for (std::uint32_t i = 0; i < (h >> 1); ++i) {
                std::uint32_t v = 0;
                for (int k = 0; k < 4; ++k) {
                    v = (v << 8) | byte();
                }
                out << (i ? ", " : "") << static_cast<std::int32_t>(v);
            }
            out << "]";
            return out.str();
        }
        case 0x0A: {
            const std::uint32_t h = u29();
            if (!(h & 1)) {
                throw std::runtime_error("SlotReader: object references are not expected");
            }
            Traits traits;
            // Bit 1 says that the traits follow inline, and the bits from 4 up count the members:
            // 0x23 is a new class with two. Without it, the bits from 2 up index a class seen
            // earlier in this value.
            if (h & 2) {
                if (h & 0x0C) {
                    throw std::runtime_error("SlotReader: only sealed, non-externalizable objects");
                }
                traits.alias = text();
                for (std::uint32_t i = 0; i < (h >> 4); ++i) {
                    traits.names.push_back(text());
                }
                // Entered before the members are read, so a nested object's class gets the next
                // index. The local copy stays valid when that makes the table grow.
                _traits.push_back(traits);
            } else {
                traits = _traits.at(h >> 2);
            }
            out << traits.alias << "{";
            for (std::size_t i = 0; i < traits.names.size(); ++i) {
                out << (i ? ", " : "") << traits.names[i] << "=" << value();
            }
            out << "}";
            return out.str();
        }
        default:
            throw std::runtime_error("SlotReader: unexpected marker");
        }
    }

    const std::vector<std::uint8_t>& _bytes;
    std::size_t _at = 0;
    std::vector<std::string> _strings;
    std::vector<Traits> _traits;
};

} // namespace testing_support
