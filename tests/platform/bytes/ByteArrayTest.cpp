/*
 * Checks the byte order, bounds and compression of ByteArray. Writing and reading share one
 * position, so a test rewinds it before reading back what it wrote. A refused read must leave the
 * position alone, and a refused inflate the bytes.
 */
#include "platform/bytes/ByteArray.h"

#include <gtest/gtest.h>

using platform::ByteArray;
using platform::CompressionError;
using platform::EndOfDataError;

TEST(ByteArray, NumbersAreBigEndianByDefaultAndRoundTrip) {
    ByteArray bytes;
    bytes.writeInt(-2);
    bytes.writeByte(0xFF);
    bytes.writeBoolean(true);
    bytes.writeDouble(1.5);
    bytes.writeUTF("héllo");
    // As a big-endian int, -2 is FF FF FF FE, so the lowest byte comes last.
    EXPECT_EQ(bytes.data()[0], 0xFF);
    EXPECT_EQ(bytes.data()[3], 0xFE);

    bytes.setPosition(0);
    EXPECT_EQ(bytes.readInt(), -2);
    EXPECT_EQ(bytes.readByte(), -1);
    EXPECT_TRUE(bytes.readBoolean());
    EXPECT_EQ(bytes.readDouble(), 1.5);
    EXPECT_EQ(bytes.readUTF(), "héllo");
    EXPECT_EQ(bytes.bytesAvailable(), 0u);
}

TEST(ByteArray, LittleEndianSwapsByteOrder) {
    ByteArray bytes;
    bytes.setEndian(platform::Endian::Little);
    bytes.writeInt(0x01020304);
    EXPECT_EQ(bytes.data(), (std::vector<std::uint8_t>{4, 3, 2, 1}));
}

TEST(ByteArray, ReadingPastTheEndThrowsAndKeepsThePosition) {
    ByteArray bytes(std::vector<std::uint8_t>{1, 2, 3});
    EXPECT_THROW(bytes.readInt(), EndOfDataError);
    EXPECT_EQ(bytes.position(), 0u);
    bytes.readByte();
    // Position 1 lies before the two length bytes, so a read that fails for want of text must give
    // those back too.
    EXPECT_THROW(bytes.readUTF(), EndOfDataError) << "length 0x0203 promises more than remains";
    EXPECT_EQ(bytes.position(), 1u);
}

TEST(ByteArray, CompressionRoundTripsAndRefusesBadStreams) {
    ByteArray bytes;
    for (int i = 0; i < 1000; ++i) {
        bytes.writeInt(i % 7);
    }
    const ByteArray original = bytes;
    bytes.compress();
    EXPECT_LT(bytes.length(), original.length());
    bytes.uncompress();
    EXPECT_EQ(bytes, original);
    EXPECT_EQ(bytes.position(), 0u);

    bytes.compress();
    // The 1000 ints inflate to 4000 bytes, far over a cap of 100.
    EXPECT_THROW(bytes.uncompress(100), CompressionError) << "inflating beyond the cap";
    // This copies compressed bytes, so it relies on the capped call above having left them in
    // place.
    ByteArray truncated(std::vector<std::uint8_t>(bytes.data().begin(), bytes.data().begin() + 10));
    EXPECT_THROW(truncated.uncompress(), CompressionError);
    EXPECT_EQ(truncated.length(), 10u) << "a failed inflate leaves the bytes as they were";
    ByteArray garbage(std::vector<std::uint8_t>{1, 2, 3, 4});
    EXPECT_THROW(garbage.uncompress(), CompressionError);
}
