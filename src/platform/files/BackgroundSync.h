#pragma once

#include <filesystem>

namespace platform::files {

/// Syncs files to disk, and deletes files no longer wanted, on one worker
/// thread, so that a caller never waits for the disk.
///
/// Each request asks for the file at a path, and the folder that names it,
/// to be synced. A path already waiting is not queued twice; a request that
/// comes while its path is being synced queues it again, as the path may name
/// a newer file by then. The worker only opens files for reading. A failure
/// is reported with a trace line and nothing is retried.
///
/// The worker is a `jobs::BackgroundJob`, started when a request finds it
/// idle and ending when nothing is left, so it counts among the running jobs
/// only while it has work. `drain` waits for it; the desktop program drains
/// at exit, and `LocalStore::reset` drains before forgetting its stores.
class BackgroundSync {
public:
    static void request(const std::filesystem::path& file);
    /// Deletes `file` on the worker: freeing a file's blocks can wait on the
    /// file system's journal. A file already gone is no error.
    static void remove(const std::filesystem::path& file);
    /// False while a sync of `file` is waiting or running, or when the last
    /// one failed; true otherwise, also for a path never requested.
    static bool isDurable(const std::filesystem::path& file);
    /// Returns once every requested sync has run and the worker has ended.
    static void drain();
};

} // namespace platform::files
