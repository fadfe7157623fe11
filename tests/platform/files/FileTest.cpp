/*
 * Checks how File turns addresses into paths and works on whole files, and how AppFolders chooses
 * the application folder. The fixture points both app folders into a temporary folder and collects
 * trace lines, since a refused address or argument is reported there. The folders and the sink are
 * global state, so they are reset after each test.
 */
#include "platform/files/File.h"

#include "platform/files/AppFolders.h"
#include "platform/trace/Trace.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::files;
namespace fs = std::filesystem;

namespace {

class FileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Only the application folder is created; the storage folder comes into being with the
        // first write below it.
        fs::create_directories(root / "app");
        AppFolders::setApplicationFolder(root / "app");
        AppFolders::setStorageFolder(root / "storage");
        Trace::setSink([this](std::string_view line) { traces.emplace_back(line); });
    }
    void TearDown() override {
        Trace::reset();
        AppFolders::reset();
    }
    static std::vector<std::uint8_t> bytes(std::string_view text) {
        return {text.begin(), text.end()};
    }

    testing_support::TempFolder folder{"file_test"};
    const fs::path& root = folder.path();
    std::vector<std::string> traces;
};

} // namespace

TEST_F(FileTest, SchemeAddressesResolveInsideTheirFolders) {
    EXPECT_EQ(File("app:/dev.txt").nativePath(), root / "app" / "dev.txt");
    // The assets folder does not exist, so ".." is resolved from the text of the address alone.
    EXPECT_EQ(File("app:/assets/../dev.txt").nativePath(), root / "app" / "dev.txt");
    EXPECT_EQ(File("app:/assets/a%20b.png").nativePath(), root / "app" / "assets" / "a b.png");
    EXPECT_EQ(File("app-storage:/save").nativePath(), root / "storage" / "save");
    EXPECT_EQ(File("/tmp/x.bin").nativePath(), fs::path("/tmp/x.bin"));
    EXPECT_EQ(File("app:/").nativePath(), root / "app");
    EXPECT_TRUE(traces.empty());
}

TEST_F(FileTest, AddressesLeavingTheirFolderAreRefused) {
    fs::create_directories(root / "secret");
    // The file really exists, so a failed read below comes from the refusal and not from a missing
    // file.
    File::fromNative(root / "secret" / "key").write(bytes("k"));
    for (const char* address :
         {"app:/../secret/key", "app:/assets/../../secret/key", "app:/%2e%2e/secret/key",
          "app:///etc/passwd", "app-storage:/../secret/key"}) {
        const File file(address);
        EXPECT_FALSE(file.isValid()) << address;
        EXPECT_FALSE(file.exists()) << address;
        EXPECT_FALSE(file.read()) << address;
        EXPECT_THROW(file.write(bytes("x")), FileError) << address;
    }
    // One line for each address, however many calls are made on the refused File.
    EXPECT_EQ(traces.size(), 5u);
    EXPECT_NE(traces[0].find("app:/../secret/key"), std::string::npos);
}

TEST_F(FileTest, WholeFileReadWriteListAndDelete) {
    const File file("app-storage:/deep/er/notes.txt");
    EXPECT_FALSE(file.read());
    file.write(bytes("first"));
    // A second write replaces the content and does not append to it.
    file.write(bytes("second"));
    EXPECT_EQ(file.read(), bytes("second"));
    EXPECT_EQ(file.extension(), "txt");
    EXPECT_EQ(File("app:/noext").extension(), "");

    // This local hides the fixture's temporary folder of the same name.
    const File folder("app-storage:/deep");
    File("app-storage:/deep/a.bin").write({});
    File("app-storage:/deep/b").createDirectory();
    File("app-storage:/deep/b").createDirectory(); // exists already: nothing happens
    std::vector<std::string> names;
    for (const File& entry : folder.listing()) {
        names.push_back(entry.name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"a.bin", "b", "er"}));
    // An empty file gives an empty vector, whereas a missing one gives no value.
    EXPECT_TRUE(File("app-storage:/deep/a.bin").read()->empty());
    EXPECT_TRUE(file.listing().empty());

    EXPECT_TRUE(file.deleteFile());
    EXPECT_FALSE(file.deleteFile());
    // deleteFile() returns false for a missing file but throws for a folder.
    EXPECT_THROW(File("app-storage:/deep/b").deleteFile(), FileError);
    // The folder still holds a.bin, b and er, which are deleted along with it.
    EXPECT_TRUE(folder.deleteDirectory());
    EXPECT_FALSE(folder.exists());
    EXPECT_FALSE(File("app-storage:/deep").read());
}

TEST_F(FileTest, TheCommandLineMayNameTheApplicationFolder) {
    fs::create_directories(root / "other");
    // The cases hold string views into this string, so it has to outlive them.
    const std::string other = (root / "other").string();
    struct Case {
        std::vector<std::string_view> arguments;
        fs::path expected;
        std::size_t traceLines;
    };
    const std::vector<Case> cases = {
        {{"game", "--assets", other}, root / "other", 0},
        {{"game", "--assets"}, root / "app", 1},
        {{"game", "--assets", "/no/such/folder"}, root / "app", 1},
        {{"game", "--fullscreen"}, root / "app", 0},
    };
    for (const Case& c : cases) {
        // Put back for each case, since the first one changes it.
        AppFolders::setApplicationFolder(root / "app");
        traces.clear();
        AppFolders::useCommandLine(c.arguments);
        EXPECT_EQ(AppFolders::applicationFolder(), c.expected);
        EXPECT_EQ(traces.size(), c.traceLines);
    }
}
