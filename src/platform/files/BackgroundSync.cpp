#include "platform/files/BackgroundSync.h"

#include "platform/files/AtomicWrite.h"
#include "platform/jobs/BackgroundJob.h"
#include "platform/jobs/RunningJobs.h"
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
    enum class Kind { Sync, Remove, Move };
    Kind kind = Kind::Sync;
    std::filesystem::path file;
    /// Where a move puts the file.
    std::filesystem::path target;
    bool operator==(const Task&) const = default;
};

struct SyncState {
    // The worker reports to the job counter until it ends, which at exit is
    // while this object is destroyed: the counter is made first, so it goes
    // after this.
    SyncState() { jobs::RunningJobs::count(); }

    std::mutex mutex;
    std::deque<Task> waiting;
    std::optional<std::filesystem::path> syncing;
    std::set<std::filesystem::path> synced;
    bool working = false;
    // Last, so that at exit its work is done and joined before the rest goes.
    std::unique_ptr<jobs::BackgroundJob<void>> worker;
};

SyncState& state() {
    static SyncState instance;
    return instance;
}

/// Syncs `file`, recording whether that succeeded; true when it did.
bool sync(const std::filesystem::path& file) {
    std::string error;
    const bool synced = syncFileAndFolder(file, error);
    {
        SyncState& s = state();
        const std::lock_guard lock(s.mutex);
        s.syncing.reset();
        if (synced) {
            s.synced.insert(file);
        } else {
            s.synced.erase(file);
        }
    }
    if (!synced) {
        Trace::line("BackgroundSync: " + file.string() + " may not be on disk (" + error + ")");
    }
    return synced;
}

void removeFile(const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::remove(file, error);
    if (error) {
        Trace::line("BackgroundSync: " + file.string() + " could not be deleted (" +
                    error.message() + ")");
    }
}

/// Deletes a move's file when the move ends without putting it in place, by
/// a failure or an exception: a file left behind would stop the next moves.
class UnmovedFile {
public:
    explicit UnmovedFile(const std::filesystem::path& file) : _file(file) {}
    ~UnmovedFile() {
        if (_moved) {
            return;
        }
        // Also runs while an exception unwinds, which a failure's trace line must not end.
        try {
            removeFile(_file);
        } catch (...) {
            std::error_code ignored;
            std::filesystem::remove(_file, ignored);
        }
    }
    UnmovedFile(const UnmovedFile&) = delete;
    UnmovedFile& operator=(const UnmovedFile&) = delete;

    void moved() { _moved = true; }

private:
    const std::filesystem::path& _file;
    bool _moved = false;
};

void move(const Task& task) {
    UnmovedFile file(task.file);
    std::string error;
    if (!syncFileAndFolder(task.file, error)) {
        Trace::line("BackgroundSync: " + task.file.string() +
                    " is not moved, it may not be on disk (" + error + ")");
        return;
    }
    std::error_code renamed;
    std::filesystem::rename(task.file, task.target, renamed);
    if (renamed) {
        Trace::line("BackgroundSync: " + task.file.string() + " could not replace " +
                    task.target.string() + " (" + renamed.message() + ")");
        return;
    }
    file.moved();
    if (!syncFileAndFolder(task.target, error)) {
        Trace::line("BackgroundSync: " + task.target.string() + " may not be on disk (" + error +
                    ")");
    }
}

void perform(const Task& task) {
    switch (task.kind) {
    case Task::Kind::Sync:
        sync(task.file);
        break;
    case Task::Kind::Remove:
        removeFile(task.file);
        break;
    case Task::Kind::Move:
        move(task);
        break;
    }
}

/// After an exception, the task's file counts as not synced.
void recover(const Task& task, const char* why) noexcept {
    {
        SyncState& s = state();
        const std::lock_guard lock(s.mutex);
        s.syncing.reset();
        s.synced.erase(task.file);
    }
    // A sink that throws must not end the worker either.
    try {
        Trace::line("BackgroundSync: " + task.file.string() + " was not handled (" + why +
                    "); the worker goes on");
    } catch (...) {
    }
}

/// The worker's loop. It keeps going when asked to stop: what is queued is
/// still synced before the thread is joined.
void syncUntilIdle(std::stop_token) {
    SyncState& s = state();
    for (;;) {
        Task task;
        try {
            {
                const std::lock_guard lock(s.mutex);
                if (s.waiting.empty()) {
                    s.working = false;
                    return;
                }
                task = std::move(s.waiting.front());
                s.waiting.pop_front();
                if (task.kind == Task::Kind::Sync) {
                    s.syncing = task.file;
                }
            }
            perform(task);
        } catch (const std::exception& e) {
            recover(task, e.what());
        } catch (...) {
            recover(task, "an unknown exception");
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
    queue({Task::Kind::Sync, file, {}});
}

void BackgroundSync::remove(const std::filesystem::path& file) {
    queue({Task::Kind::Remove, file, {}});
}

void BackgroundSync::moveWhenSynced(const std::filesystem::path& file,
                                    const std::filesystem::path& target) {
    queue({Task::Kind::Move, file, target});
}

bool BackgroundSync::isDurable(const std::filesystem::path& file) {
    SyncState& s = state();
    const std::lock_guard lock(s.mutex);
    return s.synced.contains(file) && s.syncing != file &&
           std::find(s.waiting.begin(), s.waiting.end(), Task{Task::Kind::Sync, file, {}}) ==
               s.waiting.end();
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
