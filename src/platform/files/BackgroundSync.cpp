#include "platform/files/BackgroundSync.h"

#include "platform/files/AtomicWrite.h"
#include "platform/jobs/BackgroundJob.h"
#include "platform/trace/Trace.h"

#include <algorithm>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

namespace platform::files {

namespace {

struct Task {
    std::filesystem::path file;
    bool removal = false;
    bool operator==(const Task&) const = default;
};

struct SyncState {
    std::mutex mutex;
    std::deque<Task> waiting;
    std::optional<std::filesystem::path> syncing;
    std::set<std::filesystem::path> failed;
    bool working = false;
    // Last, so that at exit its work is done and joined before the rest goes.
    std::unique_ptr<jobs::BackgroundJob<void>> worker;
};

SyncState& state() {
    static SyncState instance;
    return instance;
}

/// The worker's loop. It keeps going when asked to stop: what is queued is
/// still synced before the thread is joined.
void syncUntilIdle(std::stop_token) {
    SyncState& s = state();
    for (;;) {
        Task task;
        {
            const std::lock_guard lock(s.mutex);
            if (s.waiting.empty()) {
                s.working = false;
                return;
            }
            task = std::move(s.waiting.front());
            s.waiting.pop_front();
            if (!task.removal) {
                s.syncing = task.file;
            }
        }
        const std::filesystem::path& file = task.file;
        if (task.removal) {
            std::error_code error;
            std::filesystem::remove(file, error);
            if (error) {
                Trace::line("BackgroundSync: " + file.string() + " could not be deleted (" +
                            error.message() + ")");
            }
            continue;
        }
        std::string error;
        const bool synced = syncFileAndFolder(file, error);
        {
            const std::lock_guard lock(s.mutex);
            s.syncing.reset();
            if (synced) {
                s.failed.erase(file);
            } else {
                s.failed.insert(file);
            }
        }
        if (!synced) {
            Trace::line("BackgroundSync: " + file.string() + " may not be on disk (" + error + ")");
        }
    }
}

void queue(Task task) {
    SyncState& s = state();
    const std::lock_guard lock(s.mutex);
    if (std::find(s.waiting.begin(), s.waiting.end(), task) == s.waiting.end()) {
        s.waiting.push_back(task);
    }
    if (!s.working) {
        // The job before, if any, has said it is done: it is joined at once.
        s.worker.reset();
        try {
            s.worker = std::make_unique<jobs::BackgroundJob<void>>(syncUntilIdle);
            s.working = true;
        } catch (const std::exception& e) {
            // The task stays queued for the next request's worker.
            Trace::line("BackgroundSync: no worker for " + task.file.string() + " (" + e.what() +
                        ")");
        }
    }
}

} // namespace

void BackgroundSync::request(const std::filesystem::path& file) {
    queue({file, false});
}

void BackgroundSync::remove(const std::filesystem::path& file) {
    queue({file, true});
}

bool BackgroundSync::isDurable(const std::filesystem::path& file) {
    SyncState& s = state();
    const std::lock_guard lock(s.mutex);
    return s.syncing != file && !s.failed.contains(file) &&
           std::find(s.waiting.begin(), s.waiting.end(), Task{file, false}) == s.waiting.end();
}

void BackgroundSync::drain() {
    SyncState& s = state();
    std::unique_ptr<jobs::BackgroundJob<void>> worker;
    {
        const std::lock_guard lock(s.mutex);
        worker = std::move(s.worker);
    }
    // Joins the worker, which ends once nothing is waiting.
    worker.reset();
}

} // namespace platform::files
