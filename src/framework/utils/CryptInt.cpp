/*
 * Turns an integer into shifted text and back. A store draws a new key and adds its characters to
 * the decimal digits; a read subtracts them, parses the result and stores the number again under a
 * newly drawn key. Both directions index the key the same way, so key and text must change
 * together.
 */
#include "framework/utils/CryptInt.h"

#include "platform/amf3/Mapper.h"
#include "platform/random/Random.h"

#include <charconv>
#include <random>

namespace framework {

namespace {
platform::Random& keySource() {
    // Built on first use, so a CryptInt with static storage can draw its key during program start,
    // whatever the order of source files.
    static platform::Random source(std::random_device{}());
    return source;
}
} // namespace

void CryptInt::randomiseKey() const {
    // The shortest text that reads back as the drawn number: "0" for a zero
    // draw, "1234.5678", or an exponent form for tiny numbers; all ASCII.
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof text, keySource().next() * 10000);
    _key.assign(text, error == std::errc() ? end : text + 1);
    _keyLength = _key.size();
}

void CryptInt::setValue(std::int32_t value) const {
    randomiseKey();
    const std::string plain = std::to_string(value);
    _value.resize(plain.size());
    for (std::size_t i = 0; i < plain.size(); ++i) {
        // With the key "1234.5678", 42 is held as 52 + 49 = 101 and 50 + 50 = 100; a text longer
        // than the key wraps to its start.
        _value[i] = static_cast<char16_t>(plain[i] + _key[i % _keyLength]);
    }
}

std::int32_t CryptInt::value() const {
    std::string plain(_value.size(), '\0');
    for (std::size_t i = 0; i < _value.size(); ++i) {
        plain[i] = static_cast<char>(_value[i] - _key[i % _keyLength]);
    }
    std::int32_t number = 0;
    std::from_chars(plain.data(), plain.data() + plain.size(), number);
    // Must follow the decoding, as it replaces both the key and the text just read.
    setValue(number);
    return number;
}

void CryptInt::registerClass() {
    platform::amf3::ClassRegistry& registry = platform::amf3::ClassRegistry::shared();
    if (registry.has(ALIAS)) {
        return;
    }
    registry.add<CryptInt>(
        ALIAS,
        [](const CryptInt& number, platform::amf3::Object& out, platform::amf3::Mapper&) {
            out.sealed.set("value", number.value());
        },
        [](const platform::amf3::Object& in, CryptInt& number, platform::amf3::Mapper&) {
            std::int32_t value = 0;
            platform::amf3::readMember(in, "value", value);
            number.setValue(value);
        });
}

} // namespace framework
