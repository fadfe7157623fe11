/*
 * Drives LocalStore through real files in a temporary folder and imitates crashes by writing
 * damaged, cut or leftover files between two starts. The fixture points the store at that folder,
 * collects trace lines and offers reopen, which drops the open stores so that the next getLocal
 * has to read the disk again. Flushes finish on the caller's thread while syncs run on a
 * background worker, so tests drain that worker or hold it busy to fix the order of events. The
 * last test walks a table of starting folders and checks the value, the files and the traces that
 * each leads to.
 */
#include "platform/store/LocalStore.h"

#include "platform/files/BackgroundSync.h"
#include "platform/trace/Trace.h"
#include "support/HeldSyncWorker.h"
#include "support/TempFolder.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <stdexcept>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using platform::LocalStore;
namespace amf3 = platform::amf3;

namespace {

// A file that cannot be opened reads as an empty string, so a test that must tell missing from
// empty has to check existence as well.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces whatever the file held. The temporary stream closes at the end of the statement, so the
// content can be read back by the next one.
void writeFile(const std::filesystem::path& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
}

/// An open file whose name may go: tells whether any name still links it.
class HeldFile {
public:
    // The descriptor and the content are taken by name one after the other, so nothing may replace
    // the file in between. If opening fails, the throw skips the destructor and no bad descriptor
    // is closed.
    explicit HeldFile(const std::filesystem::path& path)
        : _fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC)), _content(readFile(path)) {
        if (_fd < 0) {
            throw std::runtime_error("cannot open " + path.string());
        }
    }
    ~HeldFile() { ::close(_fd); }
    // A copy would close the same descriptor twice.
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;

    // The open descriptor keeps the file itself alive after its last name is removed or renamed
    // over, so fstat still answers and reports a link count of 0.
    bool named() const {
        struct stat status {};
        return ::fstat(_fd, &status) == 0 && status.st_nlink > 0;
    }
    const std::string& content() const { return _content; }

private:
    int _fd;
    std::string _content;
};

class LocalStoreTest : public ::testing::Test {
protected:
    // Stores and the trace sink are shared by the whole process, so each test begins by dropping
    // what an earlier one left open.
    void SetUp() override {
        LocalStore::reset();
        LocalStore::setFolder(folder.path());
        platform::Trace::setSink([this](std::string_view line) { traces.emplace_back(line); });
    }
    void TearDown() override {
        // The sink holds a pointer to this fixture, so it has to go before the fixture does.
        platform::Trace::reset();
        LocalStore::reset();
    }

    /// Drops the open stores, as a restart of the app does.
    std::shared_ptr<LocalStore> reopen(const std::string& name) {
        LocalStore::reset();
        LocalStore::setFolder(folder.path());
        return LocalStore::getLocal(name);
    }

    testing_support::TempFolder folder;
    std::vector<std::string> traces;
};

} // namespace

TEST_F(LocalStoreTest, FlushedValuesComeBackAfterARestart) {
    auto store = LocalStore::getLocal("saveData");
    EXPECT_EQ(store, LocalStore::getLocal("saveData"));
    EXPECT_EQ(store->get("slots"), nullptr);
    store->set("slots", amf3::Value(std::make_shared<platform::ByteArray>(
                            std::vector<std::uint8_t>{1, 2, 3})));
    store->set("name", "band");
    store->remove("name");
    ASSERT_TRUE(store->flush());
    EXPECT_EQ(store->path(), folder.path() / "saveData.store");

    auto again = reopen("saveData");
    // The old pointer still keeps its object alive, but getLocal now hands out a new one, so the
    // values below come from the file and not from memory.
    EXPECT_NE(again, store);
    ASSERT_NE(again->get("slots"), nullptr);
    EXPECT_EQ(again->get("slots")->byteArray()->data(), (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_EQ(again->get("name"), nullptr);
    EXPECT_TRUE(traces.empty());
}

TEST_F(LocalStoreTest, AnInterruptedWriteLeftBehindDoesNotHarmTheStore) {
    auto store = LocalStore::getLocal("saveData");
    store->set("day", 4);
    ASSERT_TRUE(store->flush());
    // A crash in the middle of the next write leaves a partial temporary file.
    writeFile(store->path().string() + ".tmp", "MBLS\x01\x0A\x0B");

    auto again = reopen("saveData");
    EXPECT_EQ(again->get("day")->int32(), 4);
    again->set("day", 5);
    ASSERT_TRUE(again->flush());
    EXPECT_FALSE(std::filesystem::exists(again->path().string() + ".tmp"));
    EXPECT_EQ(reopen("saveData")->get("day")->int32(), 5);
    EXPECT_TRUE(traces.empty());
}

TEST_F(LocalStoreTest, ADamagedFileIsKeptAsideBeforeAnythingIsWritten) {
    const std::filesystem::path path = folder.path() / "saveData.store";
    // The first does not begin with "MBLS"; the second does, but ends after nine bytes. Both kinds
    // have to be noticed.
    const std::string damaged[] = {"not a store at all",
                                   std::string("MBLS\x01\x0A\x0B\x01\x03", 9)};
    // In round 2 the name ending in 1 is taken, so the copy gets number 2. Round 1's flush had no
    // file to replace, as the damaged one was moved away, so there is no previous version to fall
    // back to and this round starts empty too. Traces are not cleared, hence n lines after round
    // n.
    for (int n = 1; n <= 2; ++n) {
        writeFile(path, damaged[n - 1]);
        auto store = reopen("saveData");
        EXPECT_EQ(store->get("day"), nullptr);
        const std::filesystem::path backup = path.string() + ".damaged-" + std::to_string(n);
        EXPECT_EQ(readFile(backup), damaged[n - 1]);
        ASSERT_EQ(traces.size(), static_cast<std::size_t>(n));
        EXPECT_NE(traces.back().find(backup.string()), std::string::npos) << traces.back();

        store->set("day", 1);
        EXPECT_TRUE(store->flush());
        EXPECT_EQ(readFile(backup), damaged[n - 1]) << "the kept bytes are never overwritten";
    }
}

TEST_F(LocalStoreTest, OnlyTheNewestDamagedCopiesStaySoThatSavingGoesOn) {
    const std::filesystem::path path = folder.path() / "saveData.store";
    const auto damagedCopy = [&](int n) {
        return path.string() + ".damaged-" + std::to_string(n);
    };
    // Numbers 1 to 1000 are taken, so the file damaged below becomes copy 1001.
    for (int n = 1; n <= 1000; ++n) {
        writeFile(damagedCopy(n), "copy " + std::to_string(n));
    }
    writeFile(path, "damaged again");

    auto store = reopen("saveData");
    EXPECT_EQ(store->get("day"), nullptr);
    store->set("day", 1);
    ASSERT_TRUE(store->flush());
    EXPECT_EQ(reopen("saveData")->get("day")->int32(), 1);
    std::set<std::string> copies;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        if (entry.path().string().starts_with(path.string() + ".damaged-")) {
            copies.insert(entry.path().string());
        }
    }
    // Five copies stay, chosen by number: as text "1000" sorts before "997", so an order by name
    // would keep the wrong ones.
    EXPECT_EQ(copies, (std::set<std::string>{damagedCopy(997), damagedCopy(998), damagedCopy(999),
                                             damagedCopy(1000), damagedCopy(1001)}));
    EXPECT_EQ(readFile(damagedCopy(1001)), "damaged again");
}

TEST_F(LocalStoreTest, ADamagedFileThatCannotBeMovedAsideIsNeverWrittenOver) {
    // Its ".damaged-N" name is too long for the file system; its ".tmp" name is not.
    const std::string name(243, 'n');
    // With a usual limit of 255 bytes for a name, 243 + 6 for ".store" is 249. Adding ".tmp" gives
    // 253, which fits, while ".damaged-1" gives 259, which does not. A shorter name would let the
    // move succeed, a longer one would make the flush fail for another reason.
    const std::filesystem::path path = folder.path() / (name + ".store");
    writeFile(path, "damaged");

    auto store = reopen(name);
    ASSERT_EQ(traces.size(), 1u);
    EXPECT_NE(traces[0].find("cannot be moved aside"), std::string::npos) << traces[0];
    store->set("day", 1);
    // The temporary file could be written here, so the refusal comes from the damaged bytes that
    // still stand under the store's name.
    EXPECT_FALSE(store->flush());
    EXPECT_EQ(readFile(path), "damaged");
}

TEST_F(LocalStoreTest, ADamagedFileFallsBackToThePreviousVersion) {
    auto store = LocalStore::getLocal("saveData");
    // The second flush replaces day 1, which then becomes the previous version, and leaves day 2
    // in the store file.
    for (const int day : {1, 2}) {
        store->set("day", day);
        ASSERT_TRUE(store->flush());
        // Only a file that is on disk becomes the previous version.
        platform::files::BackgroundSync::drain();
    }
    const std::filesystem::path previous = store->path().string() + ".previous";
    writeFile(store->path(), "MBLS\x01 damaged on disk");

    auto again = reopen("saveData");
    ASSERT_NE(again->get("day"), nullptr);
    EXPECT_EQ(again->get("day")->int32(), 1) << "only the last change is lost";
    // One line tells where the damaged file went, the next which version was read instead.
    ASSERT_EQ(traces.size(), 2u);
    EXPECT_NE(traces[0].find(".damaged-1"), std::string::npos) << traces[0];
    EXPECT_NE(traces[1].find("previous version " + previous.string()), std::string::npos)
        << traces[1];

    // The next write keeps the good previous version: the damaged file is not one.
    again->set("day", 3);
    ASSERT_TRUE(again->flush());
    EXPECT_EQ(reopen("saveData")->get("day")->int32(), 3);
    // An empty file counts as damaged, so this start shows what the flush of day 3 kept. Day 1
    // proves it was the good version; had the damaged bytes been kept, nothing would come back.
    writeFile(LocalStore::getLocal("saveData")->path(), "");
    EXPECT_EQ(reopen("saveData")->get("day")->int32(), 1);
}

TEST_F(LocalStoreTest, AFlushIsWholeOnReturnWhileItsSyncWaits) {
    auto store = LocalStore::getLocal("saveData");
    std::string whileWaiting;
    {
        // While this object lives the sync worker is busy, so the flush below returns with its
        // sync still queued.
        testing_support::HeldSyncWorker held(folder.path() / "held");
        store->set("day", 6);
        ASSERT_TRUE(store->flush());
        EXPECT_FALSE(platform::files::BackgroundSync::isDurable(store->path()));
        EXPECT_FALSE(std::filesystem::exists(store->path().string() + ".tmp"));
        // Read before the sync has run: the bytes are compared after it, to show that the sync
        // does not change the file.
        whileWaiting = readFile(store->path());
    }
    EXPECT_EQ(reopen("saveData")->get("day")->int32(), 6);
    EXPECT_EQ(readFile(LocalStore::getLocal("saveData")->path()), whileWaiting);
}

TEST_F(LocalStoreTest, OnlyAFileOnDiskBecomesThePreviousVersion) {
    auto store = LocalStore::getLocal("saveData");
    const std::filesystem::path previous = store->path().string() + ".previous";
    {
        testing_support::HeldSyncWorker held(folder.path() / "held");
        // Day 2 replaces day 1 before day 1 is synced, so day 1 is dropped and not kept.
        for (const int day : {1, 2}) {
            store->set("day", day);
            ASSERT_TRUE(store->flush());
        }
        EXPECT_FALSE(std::filesystem::exists(previous)) << "day 1 is not on disk yet";
    }
    // Day 2 is synced here, so the flush of day 3 can keep it and the damaged start below falls
    // back to 2.
    platform::files::BackgroundSync::drain();
    store->set("day", 3);
    ASSERT_TRUE(store->flush());
    writeFile(store->path(), "damaged");
    EXPECT_EQ(reopen("saveData")->get("day")->int32(), 2);
}

TEST_F(LocalStoreTest, TheWorkerPutsTheKeptVersionInPlaceAndFreesTheOneItReplaces) {
    auto store = LocalStore::getLocal("saveData");
    const std::filesystem::path previous = store->path().string() + ".previous";
    for (const int day : {1, 2}) {
        store->set("day", day);
        ASSERT_TRUE(store->flush());
        platform::files::BackgroundSync::drain();
    }
    // Freeing a file's blocks can wait on the disk: while the worker is busy,
    // neither the kept version nor the synced file that replaces it loses its
    // last name on the caller's thread, not even when a write fails and the
    // next one is made at once, or when more flushes follow. Only a store file
    // replaced before its own sync has run does: it never becomes a kept version.
    const HeldFile dayOne(previous);
    // At this point the kept version holds day 1 and the store file day 2, both synced. The two
    // descriptors follow these files through the renames below.
    const HeldFile dayTwo(store->path());
    {
        testing_support::HeldSyncWorker held(folder.path() / "held");
        // A folder in the place of the temporary file makes the flush of day 3 fail; removing it
        // lets the flush of day 4 follow at once.
        std::filesystem::create_directory(store->path().string() + ".tmp");
        store->set("day", 3);
        EXPECT_FALSE(store->flush());
        std::filesystem::remove(store->path().string() + ".tmp");
        // Day 4 replaces the synced day 2, which must wait under some name for the worker. Day 5
        // then replaces day 4, which is not synced and so is no candidate for the kept version.
        for (const int day : {4, 5}) {
            store->set("day", day);
            ASSERT_TRUE(store->flush());
        }
        EXPECT_TRUE(dayOne.named());
        EXPECT_TRUE(dayTwo.named());
        EXPECT_EQ(readFile(previous), dayOne.content()) << "the worker replaces the kept version";
    }
    platform::files::BackgroundSync::drain();
    // Once the worker is free, day 2 takes the ".previous" name and day 1 loses its last one.
    EXPECT_FALSE(dayOne.named());
    EXPECT_EQ(readFile(previous), dayTwo.content());
    writeFile(store->path(), "damaged");
    EXPECT_EQ(reopen("saveData")->get("day")->int32(), 2);
}

TEST_F(LocalStoreTest, WithBothVersionsDamagedTheStoreStartsEmpty) {
    auto store = LocalStore::getLocal("saveData");
    store->set("day", 4);
    ASSERT_TRUE(store->flush());
    ASSERT_TRUE(store->flush());
    writeFile(store->path(), "damaged");
    // Written directly, so a damaged kept version is there whatever the two flushes left.
    writeFile(store->path().string() + ".previous", "damaged too");

    auto again = reopen("saveData");
    EXPECT_EQ(again->get("day"), nullptr);
    ASSERT_EQ(traces.size(), 2u);
    EXPECT_NE(traces[1].find("no readable previous version"), std::string::npos) << traces[1];
}

TEST_F(LocalStoreTest, AFailedWriteIsReportedAndLeavesThePreviousFileWhole) {
    auto store = LocalStore::getLocal("saveData");
    store->set("day", 3);
    ASSERT_TRUE(store->flush());
    const std::string before = readFile(store->path());
    // The temporary file cannot be created where a folder stands.
    std::filesystem::create_directory(store->path().string() + ".tmp");

    store->set("day", 9);
    EXPECT_FALSE(store->flush());
    ASSERT_EQ(traces.size(), 1u);
    EXPECT_NE(traces[0].find("could not be written"), std::string::npos);
    // New content goes to the temporary file first, so a failure there never touches the store
    // file.
    EXPECT_EQ(readFile(store->path()), before);
}

TEST_F(LocalStoreTest, AStoreLargerThanAStartReadsIsRefusedAndItsFilesStay) {
    auto store = LocalStore::getLocal("saveData");
    const std::filesystem::path previous = store->path().string() + ".previous";
    const auto bytesOfLength = [](std::uintmax_t length) {
        return amf3::Value(std::make_shared<platform::ByteArray>(
            std::vector<std::uint8_t>(static_cast<std::size_t>(length), 7)));
    };
    // AMF3 writes a length in one to four bytes, growing with its value. At this size it already
    // takes four, so the bytes around the payload stay the same in number for the larger payloads
    // below.
    constexpr std::uintmax_t small = 1u << 22;
    store->set("bytes", bytesOfLength(small));
    ASSERT_TRUE(store->flush());
    platform::files::BackgroundSync::drain();
    const std::uintmax_t smallFile = std::filesystem::file_size(store->path());
    // The file is the payload plus a fixed surplus. If the small file were 30 bytes longer than
    // its payload, fits would be MAX_FILE_BYTES - 30 and the file would land exactly on the limit.
    const std::uintmax_t fits = LocalStore::MAX_FILE_BYTES - (smallFile - small);

    store->set("bytes", bytesOfLength(fits));
    ASSERT_TRUE(store->flush());
    platform::files::BackgroundSync::drain();
    ASSERT_EQ(std::filesystem::file_size(store->path()), LocalStore::MAX_FILE_BYTES);
    ASSERT_EQ(std::filesystem::file_size(previous), smallFile);

    // One byte over the limit: the flush is refused before either file changes, so the store file
    // stays at the limit and the kept one at the small size.
    store->set("bytes", bytesOfLength(fits + 1));
    EXPECT_FALSE(store->flush());
    ASSERT_EQ(traces.size(), 1u);
    EXPECT_NE(traces[0].find("larger than"), std::string::npos) << traces[0];
    platform::files::BackgroundSync::drain();
    EXPECT_EQ(std::filesystem::file_size(store->path()), LocalStore::MAX_FILE_BYTES);
    EXPECT_EQ(std::filesystem::file_size(previous), smallFile);
    EXPECT_EQ(reopen("saveData")->get("bytes")->byteArray()->length(), fits);
    EXPECT_EQ(traces.size(), 1u) << "the largest store written is read without complaint";
}

TEST_F(LocalStoreTest, NamesCannotLeaveTheStoreFolder) {
    // Separators of either kind, a leading dot and an empty name are refused; a dot inside a name,
    // as below, is fine.
    for (const char* name : {"", "../escape", "a/b", ".hidden", "a\\b"}) {
        EXPECT_THROW(LocalStore::getLocal(name), std::invalid_argument) << name;
    }
    EXPECT_NO_THROW(LocalStore::getLocal("save-Data_2.v1"));
}

namespace {

/// What a file of the folder holds before a start.
enum class Content { Good, Damaged, Empty, Truncated, Missing };

// Good files hold a different day in each place, so the day a start returns tells which file it
// was read from.
struct StartCase {
    Content store;    ///< good: day 3
    Content kept;     ///< good: day 1
    Content incoming; ///< ".previous.tmp", the kept version a killed run was making; good: day 2
    int day;          ///< what the start gives; 0: nothing
    /// The folder afterwards, each file named by what follows "saveData.store".
    std::set<std::string> files;
};

using enum Content;

// Take Damaged, Good, Missing: the store file moves to ".damaged-1", day 1 is read from the kept
// version, and the store's name exists again while ".previous" stays. With nothing readable, no
// store file is made until a flush. An unreadable ".previous.tmp" is dropped without a copy.
const StartCase START_CASES[] = {
    {Good, Good, Missing, 3, {"", ".previous"}},
    {Good, Damaged, Missing, 3, {"", ".previous"}},
    {Good, Missing, Missing, 3, {""}},
    {Damaged, Good, Missing, 1, {"", ".damaged-1", ".previous"}},
    {Damaged, Damaged, Missing, 0, {".damaged-1", ".previous.damaged-1"}},
    {Damaged, Missing, Missing, 0, {".damaged-1"}},
    {Empty, Good, Missing, 1, {"", ".damaged-1", ".previous"}},
    {Empty, Damaged, Missing, 0, {".damaged-1", ".previous.damaged-1"}},
    {Empty, Missing, Missing, 0, {".damaged-1"}},
    {Truncated, Good, Missing, 1, {"", ".damaged-1", ".previous"}},
    {Truncated, Damaged, Missing, 0, {".damaged-1", ".previous.damaged-1"}},
    {Truncated, Missing, Missing, 0, {".damaged-1"}},
    {Missing, Good, Missing, 1, {"", ".previous"}},
    {Missing, Damaged, Missing, 0, {".previous.damaged-1"}},
    {Missing, Missing, Missing, 0, {}},
    // A leftover ".previous.tmp" is read only when nothing else can be, and
    // goes either way, so that this run keeps versions of its own.
    {Good, Good, Good, 3, {"", ".previous"}},
    {Damaged, Good, Good, 1, {"", ".damaged-1", ".previous"}},
    {Damaged, Damaged, Good, 2, {"", ".damaged-1", ".previous.damaged-1"}},
    {Truncated, Missing, Good, 2, {"", ".damaged-1"}},
    {Missing, Missing, Good, 2, {""}},
    {Damaged, Missing, Truncated, 0, {".damaged-1"}},
    {Missing, Missing, Damaged, 0, {}},
};

} // namespace

// Each case starts twice, with or without a flush in between: what a start
// gives back lasts until a flush replaces it, and nothing damaged is lost.
TEST_F(LocalStoreTest, EveryStartGivesTheNewestReadableVersionAndKeepsWhatItCannotRead) {
    const std::filesystem::path path = folder.path() / "saveData.store";
    // Indexed by day, so entry 0 stays unused. The bytes come from real flushes and are held in
    // memory, because the folder is wiped for each case.
    std::string goodFile[4];
    for (const int day : {1, 2, 3}) {
        auto store = reopen("saveData");
        store->set("day", day);
        ASSERT_TRUE(store->flush());
        goodFile[day] = readFile(path);
    }
    // No value means that no file is written, which differs from an empty string, an existing file
    // of zero bytes.
    auto bytes = [&](Content content, int day) -> std::optional<std::string> {
        switch (content) {
        case Content::Good:
            return goodFile[day];
        case Content::Damaged:
            return std::string("MBLS\x01 damaged on disk");
        case Content::Empty:
            return std::string();
        case Content::Truncated:
            return goodFile[day].substr(0, goodFile[day].size() / 2);
        case Content::Missing:
            break;
        }
        return std::nullopt;
    };
    // Draining first lets the worker finish its renames, or the listing could catch a file
    // halfway. The first 14 characters, "saveData.store", are cut off, so
    // "saveData.store.previous" becomes ".previous" and the store file itself "". A shorter file
    // name in the folder would make substr throw.
    auto filesNow = [&] {
        platform::files::BackgroundSync::drain();
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            names.insert(entry.path().filename().string().substr(path.filename().string().size()));
        }
        return names;
    };
    // Zero stands for no value, so no case may store day 0.
    auto dayOf = [](const std::shared_ptr<LocalStore>& store) {
        const amf3::Value* day = store->get("day");
        return day ? day->int32() : 0;
    };
    for (const StartCase& start : START_CASES) {
        for (const bool flushBetween : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << "store " << static_cast<int>(start.store) << ", kept "
                         << static_cast<int>(start.kept) << ", incoming "
                         << static_cast<int>(start.incoming) << ", flush " << flushBetween);
            // The open stores are dropped before their folder is removed and made anew.
            LocalStore::reset();
            std::filesystem::remove_all(folder.path());
            std::filesystem::create_directory(folder.path());
            const auto storeBytes = bytes(start.store, 3);
            const auto keptBytes = bytes(start.kept, 1);
            const auto incomingBytes = bytes(start.incoming, 2);
            for (const auto& [name, content] : {std::pair{"", storeBytes},
                                                {".previous", keptBytes},
                                                {".previous.tmp", incomingBytes}}) {
                if (content) {
                    writeFile(path.string() + name, *content);
                }
            }
            // Drops lines from earlier starts, so that the check below sees this start's alone.
            traces.clear();

            auto first = reopen("saveData");
            EXPECT_EQ(dayOf(first), start.day);
            std::set<std::string> files = filesNow();
            EXPECT_EQ(files, start.files);
            // A start is silent when the store file is good, even beside a damaged kept version,
            // and when there is neither a store file nor a kept one and nothing is recovered.
            // Reading day 2 from a leftover ".previous.tmp" is reported.
            EXPECT_EQ(traces.empty(),
                      start.store == Good ||
                          (start.store == Missing && start.kept == Missing && start.day == 0));
            if (files.contains(".damaged-1")) {
                EXPECT_EQ(readFile(path.string() + ".damaged-1"), storeBytes);
            }
            if (files.contains(".previous.damaged-1")) {
                EXPECT_EQ(readFile(path.string() + ".previous.damaged-1"), keptBytes);
            }

            int day = start.day;
            if (flushBetween) {
                // What the first start left under the store's name. filesNow has already drained
                // the worker, so this file is synced and the flush may keep it as the previous
                // version. For Damaged, Good, Missing that is day 1.
                const std::optional<std::string> replaced =
                    files.contains("") ? std::optional(readFile(path)) : std::nullopt;
                first->set("day", 4);
                ASSERT_TRUE(first->flush());
                day = 4;
                // The flush creates the store file where there was none; a previous version
                // appears only if there was a file to replace.
                files.insert("");
                if (replaced) {
                    files.insert(".previous");
                }
                EXPECT_EQ(filesNow(), files);
                if (replaced) {
                    EXPECT_EQ(readFile(path.string() + ".previous"), *replaced);
                }
            }
            // The second start must find nothing left to repair: same day, or 4 after a flush, the
            // same files, no further damaged copies and no trace line.
            traces.clear();
            EXPECT_EQ(dayOf(reopen("saveData")), day) << "the second start";
            EXPECT_EQ(filesNow(), files);
            EXPECT_TRUE(traces.empty());
        }
    }
}
