#include "platform/store/LocalStore.h"

#include "platform/files/BackgroundSync.h"
#include "platform/trace/Trace.h"
#include "support/HeldSyncWorker.h"
#include "support/TempFolder.h"

#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

using platform::LocalStore;
namespace amf3 = platform::amf3;

namespace {

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const std::filesystem::path& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
}

class LocalStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        LocalStore::reset();
        LocalStore::setFolder(folder.path());
        platform::Trace::setSink([this](std::string_view line) { traces.emplace_back(line); });
    }
    void TearDown() override {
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
    const std::string damaged[] = {"not a store at all",
                                   std::string("MBLS\x01\x0A\x0B\x01\x03", 9)};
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

TEST_F(LocalStoreTest, ADamagedFileFallsBackToThePreviousVersion) {
    auto store = LocalStore::getLocal("saveData");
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
    ASSERT_EQ(traces.size(), 2u);
    EXPECT_NE(traces[0].find(".damaged-1"), std::string::npos) << traces[0];
    EXPECT_NE(traces[1].find("previous version " + previous.string()), std::string::npos)
        << traces[1];

    // The next write keeps the good previous version: the damaged file is not one.
    again->set("day", 3);
    ASSERT_TRUE(again->flush());
    EXPECT_EQ(reopen("saveData")->get("day")->int32(), 3);
    writeFile(LocalStore::getLocal("saveData")->path(), "");
    EXPECT_EQ(reopen("saveData")->get("day")->int32(), 1);
}

TEST_F(LocalStoreTest, AFlushIsWholeOnReturnWhileItsSyncWaits) {
    auto store = LocalStore::getLocal("saveData");
    std::string whileWaiting;
    {
        testing_support::HeldSyncWorker held(folder.path() / "held");
        store->set("day", 6);
        ASSERT_TRUE(store->flush());
        EXPECT_FALSE(platform::files::BackgroundSync::isDurable(store->path()));
        EXPECT_FALSE(std::filesystem::exists(store->path().string() + ".tmp"));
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
        for (const int day : {1, 2}) {
            store->set("day", day);
            ASSERT_TRUE(store->flush());
        }
        EXPECT_FALSE(std::filesystem::exists(previous)) << "day 1 is not on disk yet";
    }
    platform::files::BackgroundSync::drain();
    store->set("day", 3);
    ASSERT_TRUE(store->flush());
    writeFile(store->path(), "damaged");
    EXPECT_EQ(reopen("saveData")->get("day")->int32(), 2);
}

TEST_F(LocalStoreTest, TheReplacedPreviousVersionIsDeletedByTheWorker) {
    auto store = LocalStore::getLocal("saveData");
    const std::filesystem::path previous = store->path().string() + ".previous";
    const std::filesystem::path retired = previous.string() + ".old";
    for (const int day : {1, 2}) {
        store->set("day", day);
        ASSERT_TRUE(store->flush());
        platform::files::BackgroundSync::drain();
    }
    const std::string dayOne = readFile(previous);
    {
        testing_support::HeldSyncWorker held(folder.path() / "held");
        store->set("day", 3);
        ASSERT_TRUE(store->flush());
        EXPECT_EQ(readFile(retired), dayOne) << "set aside, not deleted on the caller's thread";
    }
    platform::files::BackgroundSync::drain();
    EXPECT_FALSE(std::filesystem::exists(retired));
    writeFile(store->path(), "damaged");
    EXPECT_EQ(reopen("saveData")->get("day")->int32(), 2);
}

TEST_F(LocalStoreTest, WithBothVersionsDamagedTheStoreStartsEmpty) {
    auto store = LocalStore::getLocal("saveData");
    store->set("day", 4);
    ASSERT_TRUE(store->flush());
    ASSERT_TRUE(store->flush());
    writeFile(store->path(), "damaged");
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
    EXPECT_EQ(readFile(store->path()), before);
}

TEST_F(LocalStoreTest, NamesCannotLeaveTheStoreFolder) {
    for (const char* name : {"", "../escape", "a/b", ".hidden", "a\\b"}) {
        EXPECT_THROW(LocalStore::getLocal(name), std::invalid_argument) << name;
    }
    EXPECT_NO_THROW(LocalStore::getLocal("save-Data_2.v1"));
}
