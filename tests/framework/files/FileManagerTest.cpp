/*
 * Checks that files saved through FileManager read back as expected, and what each loader does
 * when a file is missing or malformed. Every test works on "app:/" paths that the fixture maps to
 * a temporary folder, and collects trace lines in a vector, since some loaders report through the
 * trace and others stay silent. The expectations cover text, CSV, XML, bytes, images and AMF
 * values.
 */
#include "framework/files/FileManager.h"

#include "platform/amf3/Errors.h"
#include "platform/files/AppFolders.h"
#include "platform/image/PngCodec.h"
#include "platform/trace/Trace.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

using namespace framework;
using platform::files::File;
namespace fs = std::filesystem;

namespace {

// Gives each test its own application folder and a list of the lines traced while it runs.
class FileManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::files::AppFolders::setApplicationFolder(root);
        platform::Trace::setSink([this](std::string_view line) { traces.emplace_back(line); });
    }
    // The sink captures the fixture, so it has to be taken out before the fixture is destroyed.
    void TearDown() override {
        platform::Trace::reset();
        platform::files::AppFolders::reset();
    }

    testing_support::TempFolder folder{"filemanager"};
    // This refers into the folder member, which must therefore be declared first.
    const fs::path& root = folder.path();
    std::vector<std::string> traces;
};

using Rows = FileManager::Rows;

} // namespace

TEST_F(FileManagerTest, CsvRowsEndOnlyAtCarriageReturnLineFeed) {
    struct Case {
        std::string text;
        unsigned stripHeader;
        Rows expected;
        std::size_t traceLines;
    };
    // Text after the last line end counts as a row, so a file ending in one yields a final {""},
    // and an empty file is a single empty row that stripping one header removes. A bare line feed
    // ends nothing: "a,b\nc,d\n" is one row. Quotes have no meaning, so "q,r" is split at its
    // comma. Spaces at the edge of a cell are kept but traced.
    const std::vector<Case> cases = {
        {"a,b\r\nc, d\r\n", 1, {{"c", " d"}, {""}}, 1},
        {"", 1, {}, 0},
        {"", 0, {{""}}, 0},
        {"a,b\nc,d\n", 1, {}, 0},
        {"x,y\r\n\"q,r\" ", 0, {{"x", "y"}, {"\"q", "r\" "}}, 1},
    };
    for (const Case& c : cases) {
        traces.clear();
        FileManager::saveTextPath("app:/t.csv", c.text);
        EXPECT_EQ(FileManager::loadCSVPath("app:/t.csv", c.stripHeader), c.expected) << c.text;
        EXPECT_EQ(traces.size(), c.traceLines) << c.text;
    }
    FileManager::saveTextPath("app:/t.csv", "a,b\r\nc, d\r\n");
    traces.clear();
    FileManager::loadCSVPath("app:/t.csv");
    EXPECT_EQ(traces.at(0), "[FileManager.loadCSVFile] Blank   d --- c, d");
    EXPECT_TRUE(FileManager::loadCSVPath("app:/missing.csv").empty());

    // With the header kept, the rows are {"a","b"}, {"c"," d"} and {""}. Line ends go between rows
    // only, so the empty last row restores the closing one and the text comes back unchanged.
    const Rows rows = FileManager::loadCSVPath("app:/t.csv", 0);
    FileManager::saveCSVPath("app:/again.csv", rows);
    EXPECT_EQ(FileManager::loadTextPath("app:/again.csv"), "a,b\r\nc, d\r\n");
}

TEST_F(FileManagerTest, FolderFormsAddTheirExtensionAndCreateTheFolder) {
    const File folder("app:/out/notes");
    FileManager::saveTextFolder(folder, "notes", "hello");
    EXPECT_EQ(FileManager::loadTextPath("app:/out/notes/notes.txt"), "hello");
    // The existence check takes the full file name, whereas the save above added the extension
    // itself.
    EXPECT_TRUE(FileManager::existsFolder(folder, "notes.txt"));

    pugi::xml_document doc;
    doc.append_child("atlas").append_child("sub");
    FileManager::saveXMLFolder(folder, "a", doc.first_child());
    // The declaration, one line feed and the text form, with nothing after it.
    EXPECT_EQ(FileManager::loadTextPath("app:/out/notes/a.xml"),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<atlas>\n  <sub />\n</atlas>");
    EXPECT_STREQ(FileManager::loadXMLFolder(folder, "a").first_child().name(), "atlas");
    // A missing file gives an empty document, while malformed text throws.
    EXPECT_FALSE(FileManager::loadXMLPath("app:/none.xml").first_child());
    FileManager::saveTextPath("app:/bad.xml", "<a><b></a>");
    EXPECT_THROW(FileManager::loadXMLPath("app:/bad.xml"), XmlError);
}

TEST_F(FileManagerTest, BytesAreWrittenWholeAndMissingOnesReported) {
    platform::ByteArray bytes(std::vector<std::uint8_t>{1, 2, 3});
    // The position is moved off the start to show that saving writes all three bytes, not just
    // those after it, and leaves the position at 0.
    bytes.setPosition(2);
    FileManager::saveBytesPath("app:/b.bin", bytes);
    EXPECT_EQ(bytes.position(), 0u);
    const auto read = FileManager::loadBytesPath("app:/b.bin");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->data(), bytes.data());
    EXPECT_EQ(read->position(), 0u);

    EXPECT_FALSE(FileManager::loadBytesPath("app:/missing.bin"));
    // A single line in all also shows that the successful save and load traced nothing.
    ASSERT_EQ(traces.size(), 1u);
    EXPECT_EQ(traces[0], "[FileManager.loadBytesFile] Failed to load file: " +
                             (root / "missing.bin").string());
}

TEST_F(FileManagerTest, ImageLibraryAndClearFolder) {
    const File folder("app:/lib");
    // An unrelated file in the same folder, which saving the image library must leave alone.
    FileManager::saveTextFolder(folder, "keep", "x", "txt");
    std::vector<platform::image::RgbaImage> images(3, platform::image::RgbaImage(2, 2));
    FileManager::saveBmdLibrary(folder, images);
    std::vector<kine::KineImage> kineImages(2);
    // The widths differ so that the decoded size tells which image ended up under which number.
    kineImages[0].image = platform::image::RgbaImage(1, 1);
    kineImages[1].image = platform::image::RgbaImage(3, 1);
    FileManager::saveKineLibrary(File("app:/kine"), kineImages, "k");
    EXPECT_EQ(platform::image::PngCodec::decode(*File("app:/kine/k1.png").read()).width, 3);
    for (const char* name : {"i0.png", "i1.png", "i2.png", "keep.txt"}) {
        EXPECT_TRUE(folder.resolvePath(name).exists()) << name;
    }
    EXPECT_EQ(platform::image::PngCodec::decode(*folder.resolvePath("i1.png").read()).width, 2);

    const File mixed("app:/mixed");
    // Only files whose extension is on the list stay, and the case must match: "d.PNG" goes
    // although "png" is listed, and so does "b", which has no extension. Subfolders are left in
    // place.
    for (const char* name : {"a.txt", "b", "c.png", "d.PNG"}) {
        FileManager::saveTextFile(mixed.resolvePath(name), "x");
    }
    mixed.resolvePath("sub").createDirectory();
    const std::vector<std::string> leave = {"png"};
    FileManager::clearFolder(mixed, leave);
    std::vector<std::string> left;
    for (const File& entry : mixed.listing()) {
        left.push_back(entry.name());
    }
    EXPECT_EQ(left, (std::vector<std::string>{"c.png", "sub"}));
    // A folder that does not exist is accepted without an exception.
    FileManager::clearFolder(File("app:/nothing-here"));
}

TEST_F(FileManagerTest, AmfValuesRoundTripAndMissingFilesGiveNone) {
    auto array = std::make_shared<platform::amf3::Array>();
    array->dense = {platform::amf3::Value(3), platform::amf3::Value("three")};
    FileManager::saveAMFFolder(File("app:/amf"), "value", platform::amf3::Value(array));
    const auto read = FileManager::loadAMFPath("app:/amf/value.amf");
    ASSERT_TRUE(read && read->array());
    EXPECT_EQ(read->array()->dense, array->dense);
    EXPECT_FALSE(FileManager::loadAMFPath("app:/amf/none.amf"));
    // Unlike the byte loader, the AMF loader does not trace a missing file.
    EXPECT_TRUE(traces.empty());
    FileManager::saveTextPath("app:/amf/bad.amf", "\x0a\x7f");
    EXPECT_THROW(FileManager::loadAMFPath("app:/amf/bad.amf"), platform::amf3::DecodeError);
}
