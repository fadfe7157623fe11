/*
 * Writes clips to AMF3 bytes, reads them back and checks that damaged or oversized files are
 * refused. Round trips use the project's own encoder, while HandWritten produces bytes
 * independently of it, so a mistake shared by writer and reader would still show. The expansion
 * test builds a raw AMF3 object graph instead, to get a file whose references repeat. Most
 * refusals go through readError, which turns the outcome into text to search.
 */
#include "framework/kine/data/KineFormatter.h"

#include "framework/kine/data/KineClipBuilder.h"
#include "framework/kine/data/KineFormatError.h"
#include "platform/amf3/Encoder.h"
#include "platform/amf3/Mapper.h"
#include "platform/trace/Trace.h"

#include <cstring>

#include <gtest/gtest.h>

using namespace framework::kine;
namespace amf3 = platform::amf3;

namespace {

KineClip sampleClip() {
    // Exports only frames 3 to 5 of 10, so the file must also carry empty slots.
    auto digit = std::make_shared<KineSymbol>(10, 3, 5);
    for (int f = 3; f <= 5; ++f) {
        digit->image(f, "", f, platform::Matrix{0.5, 0.25, -0.25, 0.5, 3.5, -7}, {1.5, 2});
    }
    digit->label("three", 3).label("four", 4);
    KineSymbol root(2);
    root.timeline({1, 2}, "units", digit, platform::Matrix{1, 0, 0, 1, 100, 50});
    root.image(2, "flag", 0);
    KineClip clip = KineClipBuilder::build(root);
    // Set to something other than the default, so the round trip fails if this member is lost.
    clip.originalTransform = platform::Matrix{2, 0, 0, 2, 10, 20};
    return clip;
}

/// Writes AMF3 by the format's own rules, without the encoder under test's
/// help, so that the reader is checked against bytes as another writer makes them.
class HandWritten {
public:
    std::vector<std::uint8_t> bytes;

    // Writes a number of up to 29 bits in one to four bytes, highest bits first. Each of the first
    // three bytes carries 7 bits, with its top bit set when another byte follows, and a fourth
    // byte carries a full 8. For example, 300 becomes 0x82 0x2c, since 300 = 2 * 128 + 44.
    HandWritten& u29(std::uint32_t v) {
        if (v < 0x80) {
            put(v);
        } else if (v < 0x4000) {
            put(v >> 7 | 0x80).put(v & 0x7f);
        } else if (v < 0x200000) {
            // v >> 7 still contains the bits of the byte before. put() cuts off everything above 8
            // bits, and | 0x80 covers the one that remains.
            put(v >> 14 | 0x80).put(v >> 7 | 0x80).put(v & 0x7f);
        } else {
            put(v >> 22 | 0x80).put(v >> 15 | 0x80).put(v >> 8 | 0x80).put(v & 0xff);
        }
        return *this;
    }
    HandWritten& text(std::string_view s) {
        // The low bit 1 means the text follows inline and 0 would mean a reference to an earlier
        // string. "pic" gives 3 << 1 | 1 = 7 and then its three bytes, and an empty string is the
        // single byte 1.
        u29(static_cast<std::uint32_t>(s.size()) << 1 | 1);
        bytes.insert(bytes.end(), s.begin(), s.end());
        return *this;
    }
    HandWritten& null() { return put(0x01); }
    HandWritten& boolean(bool v) { return put(v ? 0x03 : 0x02); }
    HandWritten& integer(std::int32_t v) {
        // AMF3 integers are 29-bit two's complement, so the mask drops the upper three bits. -1
        // becomes 0x1fffffff and is written as four 0xff bytes.
        return put(0x04).u29(static_cast<std::uint32_t>(v) & 0x1fffffff);
    }
    HandWritten& number(double v) {
        std::uint64_t bits;
        std::memcpy(&bits, &v, 8);
        put(0x05);
        // Doubles go out with the highest byte first whatever the machine's own byte order is. 4.5
        // gives 0x40 0x12 and six zero bytes.
        for (int shift = 56; shift >= 0; shift -= 8) {
            put(static_cast<std::uint32_t>(bits >> shift) & 0xff);
        }
        return *this;
    }
    HandWritten& string(std::string_view s) { return put(0x06).text(s); }
    /// A typed sealed object with inline traits; the member values follow.
    HandWritten& object(std::string_view alias, std::initializer_list<std::string_view> names) {
        // The low bits 0x03 mean that both the object and its traits are inline, and the member
        // count starts at bit 4. Two members give 0x23. The caller must then write exactly one
        // value per name, in the same order.
        put(0x0a).u29(static_cast<std::uint32_t>(names.size()) << 4 | 0x03).text(alias);
        for (std::string_view name : names) {
            text(name);
        }
        return *this;
    }
    HandWritten& vector(std::uint32_t count, bool fixed, std::string_view type) {
        // The items follow in order and must number exactly `count`, because nothing marks the
        // end.
        return put(0x10).u29(count << 1 | 1).put(fixed ? 1 : 0).text(type);
    }
    // The trailing 0 says the keys are not weak. Each entry follows as a key and then its value.
    HandWritten& dictionary(std::uint32_t count) { return put(0x11).u29(count << 1 | 1).put(0); }

private:
    HandWritten& put(std::uint32_t b) {
        bytes.push_back(static_cast<std::uint8_t>(b));
        return *this;
    }
};

/// A clip of one 1-frame timeline showing image 0 at "pic", written the way
/// another tool might: numbers as integers or doubles, matrices left out.
std::vector<std::uint8_t> handWrittenClip() {
    HandWritten w;
    // Values have to come in the order of these names, and a nested object is written out
    // completely before the next member of its parent.
    w.object(KineFormatter::CLIP_ALIAS, {"root", "timelineLibrary", "pathLibrary", "maxNonRef"});
    w.object(KineFormatter::LAYER_ALIAS, {"type", "libraryID", "pathID", "referencable"})
        .integer(2)
        .integer(0)
        .number(1)
        .boolean(true);
    w.vector(1, false, KineFormatter::TIMELINE_ALIAS);
    w.object(KineFormatter::TIMELINE_ALIAS, {"frames", "framesNum", "frameLabels", "maxImages"});
    // Slot 0 is null because frames count from 1, so one frame needs a vector of two.
    w.vector(2, true, KineFormatter::FRAME_ALIAS).null();
    w.object(KineFormatter::FRAME_ALIAS, {"layers", "layersNum"});
    w.vector(1, true, KineFormatter::LAYER_ALIAS);
    // The extra member checks that the reader consumes a value it has no field for. Left unread,
    // it would shift everything after it.
    w.object(KineFormatter::LAYER_ALIAS,
             {"type", "libraryID", "pathID", "referencable", "pivotX", "unknownMember"})
        .integer(1)
        .integer(0)
        .integer(0)
        .boolean(true)
        .number(4.5)
        .string("skipped");
    // The layer is complete at this point, so writing steps back out to the frame, then the
    // timeline, then the clip.
    w.integer(1);                                          // layersNum
    w.integer(1);                                          // framesNum
    w.dictionary(1).string("go").number(1);                // frameLabels
    w.integer(1);                                          // maxImages
    w.vector(2, false, "String").string("pic").string(""); // pathLibrary
    w.integer(-1);                                         // maxNonRef
    return w.bytes;
}

// Takes the bytes by value, because readClip inflates compressed data in place and the caller's
// array should stay as it was.
std::string readError(platform::ByteArray bytes, bool compressed) {
    try {
        KineFormatter::readClip(bytes, compressed);
    } catch (const KineFormatError& error) {
        return error.what();
    }
    return "accepted";
}

} // namespace

TEST(KineFormatter, WritesAFileThatReadsBackEqual) {
    const KineClip clip = sampleClip();
    for (bool compressed : {true, false}) {
        platform::ByteArrayPtr file = KineFormatter::getAmfFile(clip, compressed);
        EXPECT_EQ(file->endian(), platform::Endian::Little);
        // The file is a zlib stream (header byte 0x78) or a bare AMF3 object.
        EXPECT_EQ(file->data()[0], compressed ? 0x78 : 0x0a);
        platform::ByteArray reading(file->data());
        const KineClipPtr back = KineFormatter::readClip(reading, compressed);
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, clip) << "compressed " << compressed;
        // Timeline 0 is the digit symbol. Its 10 frames need 11 slots, of which only 3, 4 and 5
        // are filled.
        EXPECT_EQ(back->timelineLibrary[0].frames.size(), 11u);
    }
}

TEST(KineFormatter, ReadsAHandWrittenFile) {
    platform::ByteArray bytes(handWrittenClip());
    bytes.compress();
    const KineClipPtr clip = KineFormatter::readClip(bytes, true);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->root.type, 2);
    EXPECT_EQ(clip->root.pathID, 1);
    EXPECT_EQ(clip->pathLibrary, (std::vector<std::string>{"pic", ""}));
    EXPECT_EQ(clip->maxNonRef, -1);
    // The file has no such member, so the field keeps its default, as does the layer's matrix
    // below.
    EXPECT_EQ(clip->originalTransform, platform::Matrix{});
    const KineTimeline& timeline = clip->timelineLibrary.at(0);
    EXPECT_EQ(timeline.framesNum, 1);
    EXPECT_FALSE(timeline.frames[0]);
    EXPECT_EQ(timeline.frameLabels.at("go"), 1);
    const KineLayer& layer = timeline.frames[1]->layers.at(0);
    EXPECT_EQ(layer.type, 1);
    EXPECT_TRUE(layer.referencable);
    EXPECT_EQ(layer.pivotX, 4.5);
    EXPECT_EQ(layer.matrix, platform::Matrix{});
    // The bytes were inflated in place.
    EXPECT_EQ(bytes.data(), handWrittenClip());
}

TEST(KineFormatter, RefusesDamagedFilesWithAClearError) {
    std::vector<std::uint8_t> valid = handWrittenClip();
    std::vector<std::uint8_t> truncated(valid.begin(), valid.begin() + valid.size() / 2);
    std::vector<std::uint8_t> trailing = valid;
    // 0x01 is a complete AMF3 null, so the bytes are well formed and the refusal is due only to
    // something following the clip.
    trailing.push_back(0x01);
    HandWritten notAClip;
    // A proper AMF3 object, but of the layer class and not the clip class.
    notAClip.object(KineFormatter::LAYER_ALIAS, {"type"}).integer(1);

    EXPECT_NE(readError(platform::ByteArray(valid), true).find("zlib"), std::string::npos)
        << readError(platform::ByteArray(valid), true);
    EXPECT_NE(readError(platform::ByteArray(truncated), false), "accepted");
    EXPECT_NE(readError(platform::ByteArray(trailing), false).find("follow"), std::string::npos);
    EXPECT_NE(readError(platform::ByteArray(notAClip.bytes), false).find("no clip"),
              std::string::npos);
    // The same bytes are accepted uncompressed, which shows that the refusals above come from the
    // damage or the wrong flag.
    EXPECT_EQ(readError(platform::ByteArray(valid), false), "accepted");
}

TEST(KineFormatter, RefusesAnIndexOutsideItsLibrary) {
    KineClip clip = sampleClip();
    // The library holds two timelines, so 7 is out of range. The writer doesn't check this, so the
    // bad index reaches the file.
    clip.timelineLibrary.back().frames[1]->layers[0].libraryID = 7;
    platform::ByteArrayPtr file = KineFormatter::getAmfFile(clip, false);
    EXPECT_NE(readError(*file, false).find("plays timeline 7"), std::string::npos);
}

TEST(KineFormatter, RefusesReferencesThatExpandBeyondTheLimit) {
    // One frame of 1,000 layers, referenced by 2,000 slots: tiny on disk,
    // two million layers once copied out.
    amf3::Mapper mapper;
    KineFormatter::registerClasses();
    KineLayer image;
    image.referencable = false;
    amf3::Value layer = mapper.toValue(image);
    auto layers = std::make_shared<amf3::ObjectVector>();
    layers->typeName = KineFormatter::LAYER_ALIAS;
    // All items are the same layer, and further down all slots are the same frame. The encoder can
    // write each once and refer back to it, which is how the file stays below 20,000 bytes.
    layers->items.assign(1000, layer);
    auto frame = std::make_shared<amf3::Object>();
    frame->alias = KineFormatter::FRAME_ALIAS;
    frame->sealed.set("layers", layers);
    auto frames = std::make_shared<amf3::ObjectVector>();
    frames->typeName = KineFormatter::FRAME_ALIAS;
    frames->items.assign(2000, amf3::Value(frame));
    auto timeline = std::make_shared<amf3::Object>();
    timeline->alias = KineFormatter::TIMELINE_ALIAS;
    timeline->sealed.set("frames", frames);
    auto library = std::make_shared<amf3::ObjectVector>();
    library->items.push_back(timeline);
    auto clip = std::make_shared<amf3::Object>();
    clip->alias = KineFormatter::CLIP_ALIAS;
    // The clip has no root and the timeline no frame count, yet the expected error is about the
    // expansion, so that limit has to be met before those gaps are reported.
    clip->sealed.set("timelineLibrary", library);
    platform::ByteArray bytes;
    amf3::Encoder::write(bytes, clip);
    EXPECT_LT(bytes.length(), 20000u);
    EXPECT_NE(readError(bytes, false).find("expands beyond"), std::string::npos);
}

TEST(KineFormatter, GetFromAmfBytesTracesAndGivesNoClip) {
    std::vector<std::string> lines;
    platform::Trace::setSink([&](std::string_view line) { lines.emplace_back(line); });
    platform::ByteArray garbage(std::vector<std::uint8_t>{1, 2, 3});
    EXPECT_EQ(KineFormatter::getFromAmfBytes(garbage), nullptr);
    // The sink refers to the local `lines`, so it must be removed before the test ends. Doing it
    // ahead of the ASSERT matters, since a failed ASSERT returns at once.
    platform::Trace::reset();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("KineFormatter"), std::string::npos);
}
