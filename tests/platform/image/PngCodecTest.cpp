/*
 * Checks PNG decoding and encoding on fixture files and small images built in memory, and the
 * decoder that answers through a callback. The codec reports bad input by throwing, while the
 * asynchronous decoder puts the failure into its result, delivered when due timers are run.
 */
#include "platform/image/PngCodec.h"

#include "platform/image/AsyncImageDecoder.h"
#include "platform/time/Clock.h"

#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::image;

namespace {

std::vector<std::uint8_t> readFixture(const std::string& relative) {
    std::ifstream in(std::string(MB_TEST_DATA_DIR) + "/" + relative, std::ios::binary);
    // The stream buffer iterators take every byte as it is, without skipping whitespace. A file
    // that can't be opened gives an empty vector.
    return {std::istreambuf_iterator<char>(in), {}};
}

} // namespace

TEST(PngCodec, DecodesTheFixtureAtlas) {
    const RgbaImage image = PngCodec::decode(readFixture("assets/png/quads/quads.png"));
    ASSERT_EQ(image.width, 8);
    ASSERT_EQ(image.height, 4);
    EXPECT_EQ(image.pixel(0, 0), 0xff0000ffu);
    EXPECT_EQ(image.pixel(7, 3), 0x0000ffffu);
}

TEST(PngCodec, EncodeThenDecodeKeepsEveryPixel) {
    RgbaImage image(3, 2);
    image.setPixel(0, 0, 0x11223344);
    // This pixel has a colour but zero alpha. A round trip that multiplied colours by alpha would
    // lose it.
    image.setPixel(2, 1, 0xfffefd00);
    image.setPixel(1, 1, 0x80808080);
    EXPECT_EQ(PngCodec::decode(PngCodec::encode(image)).pixels, image.pixels);
    EXPECT_THROW(PngCodec::encode(RgbaImage{}), PngError);
}

TEST(PngCodec, DamagedFilesGiveAnErrorNotACrash) {
    const std::vector<std::uint8_t> good = readFixture("assets/png/quads/quads.png");
    // The PNG signature and header chunk take 33 bytes, so the cut falls just into the next chunk.
    std::vector<std::uint8_t> truncated(good.begin(), good.begin() + 40);
    std::vector<std::uint8_t> flipped = good;
    // The chunk lengths stay right, so the damage shows only in the data or its checksums.
    flipped[flipped.size() - 20] ^= 0xff; // inside the image data
    const std::vector<std::vector<std::uint8_t>> cases = {
        {}, readFixture("assets/png/broken/broken.png"), truncated, flipped, {1, 2, 3}};
    for (const auto& bytes : cases) {
        EXPECT_THROW(PngCodec::decode(bytes), PngError) << bytes.size() << " bytes";
    }
}

TEST(AsyncImageDecoder, AnswersOnALaterTurnOnce) {
    Time::useClock(std::make_shared<ManualClock>());
    int answers = 0;
    DecodeResult last;
    AsyncImageDecoder::decode(readFixture("assets/png/quads/quads.png"), [&](DecodeResult r) {
        ++answers;
        last = std::move(r);
    });
    // The callback must not run inside the decode call. The second run of due timers below shows
    // that it isn't repeated.
    EXPECT_EQ(answers, 0);
    Time::runDue();
    Time::runDue();
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(last.ok());
    EXPECT_EQ(last.image.width, 8);

    AsyncImageDecoder::decode({9, 9, 9}, [&](DecodeResult r) { last = std::move(r); });
    Time::runDue();
    EXPECT_FALSE(last.ok());
    EXPECT_FALSE(last.error.empty());
    // The clock is shared state, so it is put back for the tests that follow.
    Time::reset();
}
