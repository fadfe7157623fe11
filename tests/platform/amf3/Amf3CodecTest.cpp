/*
 * Pins the AMF3 encoder and decoder to exact bytes and checks that values survive the way there
 * and back. The helpers encode one value into a fresh array and decode one that must use up its
 * input; tests of positions, endianness or consecutive values work on a ByteArray directly. Later
 * tests feed in values that cannot be written, malformed bytes and input just past a limit,
 * expecting the codec's own error types.
 */
#include "platform/amf3/Decoder.h"
#include "platform/amf3/Encoder.h"
#include "platform/amf3/Errors.h"

#include <cmath>

#include <gtest/gtest.h>

using namespace platform::amf3;
using platform::ByteArray;
using Bytes = std::vector<std::uint8_t>;

namespace {

Bytes encode(const Value& value) {
    ByteArray out;
    Encoder::write(out, value);
    return out.data();
}

// The leftover check makes a decoder that stops early fail here, even when the value it returned
// looks right. Input that is meant to throw at a checked position goes to Decoder::read directly,
// since this array is out of the caller's reach.
Value decode(const Bytes& bytes, const DecodeLimits& limits = {}) {
    ByteArray in(bytes);
    Value value = Decoder::read(in, limits);
    EXPECT_EQ(in.bytesAvailable(), 0u) << "the decoder should consume exactly one value";
    return value;
}

ObjectPtr typedObject(std::string alias, Members sealed) {
    auto object = std::make_shared<Object>();
    object->alias = std::move(alias);
    object->sealed = std::move(sealed);
    return object;
}

ArrayPtr arrayOf(std::vector<Value> items) {
    auto array = std::make_shared<Array>();
    array->dense = std::move(items);
    return array;
}

} // namespace

TEST(Amf3Codec, IntegersUseTheShortestU29FormAndFallBackToDoubles) {
    struct Case {
        std::int32_t number;
        Bytes bytes;
    };
    // Up to three bytes carry seven bits each behind a continuation bit, and a fourth carries
    // eight: 128 is 0x81 0x00, or 1 * 128 + 0. Negative numbers are 29-bit two's complement, so -1
    // is all ones. The range ends at 2^28 - 1 and -2^28; one step beyond on either side switches
    // to marker 0x05 and a double.
    const Case cases[] = {
        {0, {0x04, 0x00}},
        {127, {0x04, 0x7F}},
        {128, {0x04, 0x81, 0x00}},
        {16383, {0x04, 0xFF, 0x7F}},
        {16384, {0x04, 0x81, 0x80, 0x00}},
        {-1, {0x04, 0xFF, 0xFF, 0xFF, 0xFF}},
        {(1 << 28) - 1, {0x04, 0xBF, 0xFF, 0xFF, 0xFF}},
        {-(1 << 28), {0x04, 0xC0, 0x80, 0x80, 0x00}},
        {1 << 28, {0x05, 0x41, 0xB0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
        {-(1 << 28) - 1, {0x05, 0xC1, 0xB0, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(encode(c.number), c.bytes);
        EXPECT_EQ(decode(c.bytes).number(), static_cast<double>(c.number));
        EXPECT_EQ(decode(c.bytes).int32(), c.number);
    }
}

TEST(Amf3Codec, RepeatedStringsAreWrittenAsReferencesButEmptyStringsNever) {
    // The low bit tells inline text from a reference: 0x05 is length 2 inline (2 * 2 + 1), and
    // 0x00 is reference 0. The empty string is 0x01 both times and takes no place in the table, or
    // later indexes would shift.
    const Bytes bytes = encode(arrayOf({"ab", "", "ab", ""}));
    EXPECT_EQ(bytes,
              (Bytes{0x09, 0x09, 0x01, 0x06, 0x05, 'a', 'b', 0x06, 0x01, 0x06, 0x00, 0x06, 0x01}));
    EXPECT_EQ(decode(bytes), Value(arrayOf({"ab", "", "ab", ""})));
}

TEST(Amf3Codec, RepeatedTraitsAndSharedObjectsAreWrittenAsReferences) {
    const ObjectPtr first = typedObject("P", {{"x", 1}});
    const ObjectPtr second = typedObject("P", {{"x", 2}});
    // 0x13 announces inline traits with one sealed member (1 * 16 + 3). The second object repeats
    // just the traits as reference 0, in 0x01. The third is the first object again, as 0x02: index
    // 1, because the enclosing array already holds index 0.
    const Bytes bytes = encode(arrayOf({first, second, first}));
    EXPECT_EQ(bytes, (Bytes{0x09, 0x07, 0x01,                             // array of 3
                            0x0A, 0x13, 0x03, 'P', 0x03, 'x', 0x04, 0x01, // traits inline
                            0x0A, 0x01, 0x04, 0x02,                       // traits ref 0
                            0x0A, 0x02}));                                // object ref 1

    const Value read = decode(bytes);
    const ArrayPtr array = read.array();
    ASSERT_TRUE(array);
    ASSERT_EQ(array->dense.size(), 3u);
    // Compares pointers, to show that the reference gave back the same object and not an equal
    // copy. The next check compares contents.
    EXPECT_EQ(array->dense[0].object(), array->dense[2].object()) << "a reference is one object";
    EXPECT_EQ(*array->dense[1].object(), *second);
}

// Several values can stand one after another in the same bytes and still be read one by one. With
// a table kept across calls, the second "same" would be a reference to the first.
TEST(Amf3Codec, ReferenceTablesStartAfreshForEachTopLevelValue) {
    ByteArray bytes;
    Encoder::write(bytes, "same");
    Encoder::write(bytes, "same");
    EXPECT_EQ(bytes.data(),
              (Bytes{0x06, 0x09, 's', 'a', 'm', 'e', 0x06, 0x09, 's', 'a', 'm', 'e'}));
    bytes.setPosition(0);
    EXPECT_EQ(*Decoder::read(bytes).string(), "same");
    EXPECT_EQ(*Decoder::read(bytes).string(), "same");
}

TEST(Amf3Codec, DynamicAnonymousObjectsCarryTheirOwnMembers) {
    auto object = std::make_shared<Object>();
    object->dynamic = true;
    object->dynamicMembers.set("a", 1);
    const Bytes bytes = encode(object);
    // 0x0B marks inline, dynamic traits without sealed members, and the 0x01 after it is the empty
    // class name. The last 0x01 is an empty key, which ends the member list.
    EXPECT_EQ(bytes, (Bytes{0x0A, 0x0B, 0x01, 0x03, 'a', 0x04, 0x01, 0x01}));
    EXPECT_EQ(decode(bytes), Value(object));
}

TEST(Amf3Codec, EveryKindSurvivesARoundTrip) {
    auto ints = std::make_shared<NumberVector<std::int32_t>>();
    ints->fixed = true;
    // 1 << 30 does not fit the 29-bit integer form, so the items of a vector must keep their full
    // 32 bits.
    ints->items = {-5, 0, 1 << 30};
    auto uints = std::make_shared<NumberVector<std::uint32_t>>();
    uints->items = {0xFFFFFFFFu, 7};
    auto doubles = std::make_shared<NumberVector<double>>();
    doubles->items = {0.5, -1e300};
    auto strings = std::make_shared<ObjectVector>();
    strings->typeName = "String";
    strings->items = {"", "leader.inner", "leader.inner"};
    auto dictionary = std::make_shared<Dictionary>();
    dictionary->entries = {{"walk", 3}, {7, Null{}}};
    auto blob = std::make_shared<ByteArray>(Bytes{0, 1, 2, 255});
    auto mixed = arrayOf({Undefined{}, Null{}, true, false, 2.25, Date{1.5e12}, Xml{"<a/>", false},
                          Xml{"<b/>", true}});
    mixed->associative.set("key", "value");
    auto dynamic = std::make_shared<Object>();
    dynamic->alias = "Typed";
    dynamic->dynamic = true;
    dynamic->sealed.set("blob", blob);
    dynamic->dynamicMembers.set("extra", ints);

    // `ints` appears twice in this list and once more inside `dynamic`, and `blob` also appears
    // twice, so the round trip has to carry references as well as contents.
    const Value value =
        arrayOf({ints, uints, doubles, strings, dictionary, blob, mixed, dynamic, ints});
    const Bytes bytes = encode(value);
    const Value read = decode(bytes);
    EXPECT_EQ(read, value);
    // Equality of values ignores sharing, so this is the stricter test: the bytes match again only
    // if the decoded graph shares its parts in the same places.
    EXPECT_EQ(encode(read), bytes) << "decoding then encoding reproduces the bytes";
    EXPECT_EQ(read.array()->dense[0].intVector(), read.array()->dense[8].intVector());
}

// The array's own endian mark must neither change the bytes of a double nor be changed by the
// codec: it is still Little after the write.
TEST(Amf3Codec, NumbersKeepNetworkOrderWhateverTheArrayIsMarkedWith) {
    ByteArray little;
    little.setEndian(platform::Endian::Little);
    Encoder::write(little, 1.0);
    EXPECT_EQ(little.data(), encode(1.0));
    EXPECT_EQ(little.endian(), platform::Endian::Little);
    little.setPosition(0);
    EXPECT_EQ(Decoder::read(little).number(), 1.0);
}

TEST(Amf3Codec, DoublesAssignedToIntsWrapLikeActionScript) {
    // Fractions are cut towards zero and the rest wraps modulo 2^32: 4294967297 is 2^32 + 1 and
    // gives 1, while 2^31 becomes the lowest int. NaN and infinity give 0, but a string gives no
    // number at all, even if it holds digits.
    EXPECT_EQ(Value(3.9).int32(), 3);
    EXPECT_EQ(Value(-3.9).int32(), -3);
    EXPECT_EQ(Value(4294967297.0).int32(), 1);
    EXPECT_EQ(Value(2147483648.0).int32(), -2147483647 - 1);
    EXPECT_EQ(Value(std::nan("")).int32(), 0);
    EXPECT_EQ(Value(INFINITY).int32(), 0);
    EXPECT_FALSE(Value("3").int32());
}

TEST(Amf3Codec, ValuesThatCannotBeWrittenRaiseEncodeError) {
    auto loop = std::make_shared<Array>();
    // The array now owns itself through its shared pointer. Writing it has to end in an error and
    // not in endless recursion.
    loop->dense.push_back(loop);
    EXPECT_THROW(encode(loop), EncodeError);
    loop->dense.clear(); // break the cycle so the array is freed

    auto emptyKey = std::make_shared<Object>();
    emptyKey->dynamic = true;
    // An empty key marks the end of the dynamic members in the encoding, so a member with that
    // name could not be told from the end.
    emptyKey->dynamicMembers.push_back({"", 1});
    EXPECT_THROW(encode(emptyKey), EncodeError);
}

TEST(Amf3Codec, HostileInputGivesDecodeErrorAndLeavesThePosition) {
    struct Case {
        const char* what;
        Bytes bytes;
    };
    // Several cases announce far more than follows: 0xBF 0xFF 0xFF 0xFF as a dense count means
    // 134217727 items, and the int vector promises four items but brings three bytes of them. The
    // object that refers to itself uses reference 0 while it is still being read, which is refused
    // although the index exists.
    const Case cases[] = {
        {"no data", {}},
        {"unknown marker", {0x12}},
        {"integer cut short", {0x04, 0x81}},
        {"string longer than the data", {0x06, 0xFF, 0xFF, 0xFF, 0x7F}},
        {"string reference out of range", {0x06, 0x00}},
        {"dense count past the data", {0x09, 0xBF, 0xFF, 0xFF, 0xFF, 0x01}},
        {"object reference out of range", {0x09, 0x03, 0x01, 0x0A, 0x04}},
        {"object refers to itself", {0x0A, 0x0B, 0x01, 0x03, 'a', 0x0A, 0x00, 0x01}},
        {"traits reference out of range", {0x0A, 0x05}},
        {"externalizable object", {0x0A, 0x07, 0x03, 'E'}},
        {"sealed count past the data", {0x0A, 0xBF, 0xFF, 0xFF, 0xF3, 0x01}},
        {"int vector past the data", {0x0D, 0x09, 0x00, 0x00, 0x00, 0x00}},
        {"double vector count huge", {0x0F, 0xBF, 0xFF, 0xFF, 0xFF, 0x00}},
        {"object vector past the data", {0x10, 0x05, 0x00, 0x01, 0x01}},
        {"dictionary past the data", {0x11, 0x07, 0x00, 0x01, 0x01}},
        {"byte array past the data", {0x0C, 0x07, 0x01}},
        {"date cut short", {0x08, 0x01, 0x00}},
        {"unterminated associative part", {0x09, 0x01, 0x03, 'k', 0x01}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ByteArray bytes(c.bytes);
        EXPECT_THROW(Decoder::read(bytes), DecodeError);
        // Many cases fail after some bytes were read, so the decoder has to put the position back
        // to where the value began.
        EXPECT_EQ(bytes.position(), 0u);
    }
}

TEST(Amf3Codec, NestingDeeperThanTheLimitIsRefused) {
    Bytes nested;
    for (int i = 0; i < 40; ++i) {
        nested.insert(nested.end(), {0x09, 0x03, 0x01}); // an array holding the next one
    }
    // The innermost value is a null. It does not count as a level: 40 arrays pass with a limit of
    // 40 and fail with 39.
    nested.push_back(0x01);
    EXPECT_NO_THROW(decode(nested, {.maxDepth = 40}));
    ByteArray bytes(nested);
    EXPECT_THROW(Decoder::read(bytes, {.maxDepth = 39}), DecodeError);
}

TEST(Amf3Codec, TextCopiedByReferencesIsBounded) {
    // One ten-byte string, then four references to it.
    const Bytes bytes{0x09, 0x0B, 0x01, 0x06, 0x15, '0',  '1',  '2',  '3',  '4',  '5', '6',
                      '7',  '8',  '9',  0x06, 0x00, 0x06, 0x00, 0x06, 0x00, 0x06, 0x00};
    // Just the copies count: four references to ten bytes make 40, and the inline string itself
    // adds nothing. A limit of 39 therefore fails on the last reference.
    EXPECT_NO_THROW(decode(bytes, {.maxCopiedTextBytes = 40}));
    ByteArray in(bytes);
    EXPECT_THROW(Decoder::read(in, {.maxCopiedTextBytes = 39}), DecodeError);
}
