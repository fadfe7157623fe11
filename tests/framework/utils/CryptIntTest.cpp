/*
 * Checks that a CryptInt gives back the integer put in, through reads, writes and an AMF3 round
 * trip. The byte test needs registerClass() before it serialises, as it expects the class alias in
 * the output. The helper turns a number into an AMF3 value with the Mapper and then into bytes
 * with the Encoder.
 */
#include "framework/utils/CryptInt.h"

#include "platform/amf3/Decoder.h"
#include "platform/amf3/Encoder.h"
#include "platform/amf3/Mapper.h"
#include "platform/random/Random.h"

#include <limits>

#include <gtest/gtest.h>

using framework::CryptInt;
namespace amf3 = platform::amf3;

namespace {
std::vector<std::uint8_t> serialise(const CryptInt& number) {
    platform::ByteArray bytes;
    amf3::Encoder::write(bytes, amf3::Mapper().toValue(number));
    return bytes.data();
}
} // namespace

TEST(CryptInt, HoldsEveryIntegerThroughRepeatedReadsAndWrites) {
    EXPECT_EQ(CryptInt().value(), 0);
    // The two limits make sure that the sign bit and the full 32-bit range survive.
    for (std::int32_t n : {0, 7, -1, 42, std::numeric_limits<std::int32_t>::min(),
                           std::numeric_limits<std::int32_t>::max()}) {
        const CryptInt number(n);
        EXPECT_EQ(number.value(), n);
        EXPECT_EQ(number.value(), n) << "a read re-keys and must stay readable";
    }
    CryptInt counter(41);
    counter.setValue(counter.value() + 1);
    EXPECT_EQ(counter.value(), 42);
}

TEST(CryptInt, DrawsKeysFromItsOwnRandomSource) {
    platform::Random::shared().seed(3);
    const double expected = platform::Random::shared().next();
    // Seeding again replays the sequence, so the next shared draw differs from expected if
    // constructing, reading or writing the CryptInt took one from it.
    platform::Random::shared().seed(3);
    CryptInt number(5);
    number.setValue(number.value() + 1);
    EXPECT_EQ(platform::Random::shared().next(), expected);
}

TEST(CryptInt, SerialisesAsItsPlainNumberOnly) {
    CryptInt::registerClass();
    // Registering a second time must be harmless.
    CryptInt::registerClass();
    const auto bytes = serialise(CryptInt(42));
    EXPECT_EQ(bytes, serialise(CryptInt(42))) << "the key never reaches the bytes";
    const std::string alias = CryptInt::ALIAS;
    // AMF3 writes a string length as twice the length plus one, so the five letters of value give
    // 0x0B. One byte is enough for the alias while it stays under 64 characters.
    std::vector<std::uint8_t> expected = {0x0A, 0x13,
                                          static_cast<std::uint8_t>(alias.size() * 2 + 1)};
    expected.insert(expected.end(), alias.begin(), alias.end());
    expected.insert(expected.end(), {0x0B, 'v', 'a', 'l', 'u', 'e', 0x04, 42});
    EXPECT_EQ(bytes, expected);

    platform::ByteArray in(bytes);
    const CryptInt read = amf3::Mapper().fromValue<CryptInt>(amf3::Decoder::read(in));
    EXPECT_EQ(read.value(), 42);

    platform::ByteArray big;
    amf3::Encoder::write(big, amf3::Mapper().toValue(CryptInt(1 << 29)));
    // A double takes eight bytes after its marker, which puts the marker ninth from the end.
    EXPECT_EQ(big.data()[big.length() - 9], 0x05) << "beyond 29 bits the number is a double";
}
