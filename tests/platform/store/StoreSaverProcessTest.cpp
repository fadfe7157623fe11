// Runs `store_saver` as a process of its own: ended without a reset, killed
// at random moments while it saves, and as the run before this one.
#include "platform/files/BackgroundSync.h"
#include "platform/store/LocalStore.h"
#include "platform/trace/Trace.h"
#include "support/HeldSyncWorker.h"
#include "support/StoreSoak.h"
#include "support/TempFolder.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

using platform::LocalStore;
using testing_support::StoreSoak;

namespace {

/// `store_saver` over a folder, its output read through a pipe.
class StoreSaver {
public:
    explicit StoreSaver(const std::filesystem::path& folder, std::optional<int> count = {}) {
        int fds[2];
        if (::pipe(fds) != 0) {
            throw std::runtime_error("cannot make a pipe");
        }
        _output = fds[0];
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addclose(&actions, fds[1]);
        std::vector<std::string> args{MB_STORE_SAVER, folder.string()};
        if (count) {
            args.push_back(std::to_string(*count));
        }
        std::vector<char*> argv;
        for (std::string& arg : args) {
            argv.push_back(arg.data());
        }
        argv.push_back(nullptr);
        const int spawned =
            posix_spawn(&_pid, MB_STORE_SAVER, &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        if (spawned != 0) {
            ::close(_output);
            throw std::runtime_error("cannot start " MB_STORE_SAVER);
        }
    }
    ~StoreSaver() {
        if (_pid > 0) {
            kill();
        }
        ::close(_output);
    }
    StoreSaver(const StoreSaver&) = delete;
    StoreSaver& operator=(const StoreSaver&) = delete;

    /// Reads what the saver printed until it has reported `saves` saves, or
    /// has ended; false when neither happened within 20 s.
    bool waitForSaves(int saves) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (_saves < saves) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            pollfd ready{_output, POLLIN, 0};
            if (left.count() <= 0 || ::poll(&ready, 1, static_cast<int>(left.count())) <= 0) {
                return false;
            }
            if (!readSome()) {
                return true;
            }
        }
        return true;
    }
    /// Kills the saver and reads what it printed before; false when it had
    /// ended by itself.
    bool kill() {
        ::kill(_pid, SIGKILL);
        const int status = wait();
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }
    /// Waits for the saver to end and reads the rest of its output; its exit status.
    int wait() {
        int status = 0;
        ::waitpid(_pid, &status, 0);
        _pid = -1;
        while (readSome()) {
        }
        return status;
    }
    /// The newest counter whose flush had returned, as far as the output shows.
    std::optional<std::int32_t> lastSaved() const { return _lastSaved; }

private:
    /// Reads what is there; false at the end of the output.
    bool readSome() {
        char buffer[4096];
        const ssize_t n = ::read(_output, buffer, sizeof buffer);
        if (n <= 0) {
            return false;
        }
        _pending.append(buffer, static_cast<std::size_t>(n));
        for (std::size_t end; (end = _pending.find('\n')) != std::string::npos;) {
            _lastSaved = std::stoi(_pending.substr(0, end));
            ++_saves;
            _pending.erase(0, end + 1);
        }
        return true;
    }

    pid_t _pid = -1;
    int _output = -1;
    std::string _pending;
    int _saves = 0;
    std::optional<std::int32_t> _lastSaved;
};

class StoreSaverProcessTest : public ::testing::Test {
protected:
    void SetUp() override {
        LocalStore::reset();
        platform::Trace::setSink([this](std::string_view line) { traces.emplace_back(line); });
    }
    void TearDown() override {
        platform::Trace::reset();
        LocalStore::reset();
    }

    /// What a new start finds in the folder.
    std::optional<std::int32_t> load() { return loadFrom(folder.path()); }
    std::optional<std::int32_t> loadFrom(const std::filesystem::path& storeFolder) {
        LocalStore::reset();
        LocalStore::setFolder(storeFolder);
        return StoreSoak::counterIn(*LocalStore::getLocal(StoreSoak::STORE_NAME));
    }

    testing_support::TempFolder folder{"saver"};
    std::vector<std::string> traces;
};

} // namespace

// The sync worker is still busy when main returns: it must end before what
// it reports to goes (a ThreadSanitizer build shows it), and the saves stay.
TEST_F(StoreSaverProcessTest, AProgramThatEndsWithoutAResetEndsCleanly) {
    StoreSaver saver(folder.path(), 3);
    const int status = saver.wait();
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(saver.lastSaved(), 3);
    EXPECT_EQ(load(), 3);
    EXPECT_TRUE(traces.empty());
}

// A kill cannot drop what a process wrote into the page cache, so this soaks
// the order of renames and the starts after them, not the syncs: after every
// kill a start finds the newest save whose flush returned, or the one being
// made, whole and without complaint.
TEST_F(StoreSaverProcessTest, EveryStartAfterAKillFindsTheNewestSave) {
    std::mt19937 random(17);
    std::uniform_int_distribution<int> savesBeforeKill(0, 40);
    std::uniform_int_distribution<int> delayMicroseconds(0, 2000);
    // The newest counter known to be saved; 0 before anything is.
    std::int32_t newest = 0;
    for (int kill = 0; kill < 60; ++kill) {
        SCOPED_TRACE(kill);
        {
            StoreSaver saver(folder.path());
            ASSERT_TRUE(saver.waitForSaves(savesBeforeKill(random)));
            std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
            ASSERT_TRUE(saver.kill()) << "the saver ended by itself";
            newest = saver.lastSaved().value_or(newest);
        }
        const std::optional<std::int32_t> found = load();
        if (newest > 0) {
            ASSERT_TRUE(found) << "something was saved";
        }
        const std::int32_t counter = found.value_or(0);
        EXPECT_GE(counter, newest);
        EXPECT_LE(counter, newest + 1) << "at most the save being made when it was killed";
        EXPECT_TRUE(traces.empty()) << traces.front();
        traces.clear();
        newest = counter;
    }
    EXPECT_GT(newest, 0);
}

// The earlier run is another process, so this one has synced nothing of it.
// Its file may never have reached the disk: it becomes the kept version only
// once this run has synced it, and a start falls back to nothing else.
TEST_F(StoreSaverProcessTest, AFileFromAnEarlierRunIsKeptOnlyOnceThisRunHasSyncedIt) {
    for (const bool syncedFirst : {false, true}) {
        SCOPED_TRACE(syncedFirst);
        // A folder of its own: this process has synced the other one's path.
        const std::filesystem::path storeFolder = folder.path() / (syncedFirst ? "a" : "b");
        std::filesystem::create_directory(storeFolder);
        StoreSaver earlier(storeFolder, 1);
        ASSERT_EQ(earlier.wait(), 0);
        LocalStore::reset();
        LocalStore::setFolder(storeFolder);
        {
            std::optional<testing_support::HeldSyncWorker> held;
            if (!syncedFirst) {
                held.emplace(storeFolder / "held");
            }
            const auto store = LocalStore::getLocal(StoreSoak::STORE_NAME);
            if (syncedFirst) {
                platform::files::BackgroundSync::drain();
            }
            StoreSoak::save(*store, 2);
            ASSERT_TRUE(store->flush());
        }
        platform::files::BackgroundSync::drain();
        std::ofstream(storeFolder / (std::string(StoreSoak::STORE_NAME) + ".store"),
                      std::ios::binary)
            << "damaged";
        EXPECT_EQ(loadFrom(storeFolder), syncedFirst ? std::optional(1) : std::nullopt)
            << "what the start falls back to";
        traces.clear();
    }
}
