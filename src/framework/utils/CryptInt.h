#pragma once

#include <cstdint>
#include <string>

namespace framework {

/// An integer that never stands in memory as its plain number.
///
/// The object holds the number's decimal text with each character shifted by
/// a character of a key text, the key repeating along the text. Every read
/// and every write draws a new key and shifts the text again. Keys are drawn
/// at run time from a random source of this class's own, so scrambling never
/// moves any other random sequence (a seeded puzzle, for one).
///
/// In AMF3 the object is a typed object of ALIAS with the one member "value",
/// so saves hold plain numbers.
class CryptInt {
public:
    static constexpr const char* ALIAS = "com.zarrow.utils.CryptInt";

    explicit CryptInt(std::int32_t value = 0) { setValue(value); }

    /// The held number. Reading re-keys the object, hence the mutable state.
    std::int32_t value() const;
    void setValue(std::int32_t value) const;

    /// Draws a new key without shifting the held text again; only a store
    /// that follows at once keeps the object readable.
    void randomiseKey() const;

    /// Registers ALIAS with the shared AMF3 class registry; later calls do nothing.
    static void registerClass();

private:
    mutable std::string _key;
    mutable std::size_t _keyLength = 0;
    mutable std::u16string _value;
};

} // namespace framework
