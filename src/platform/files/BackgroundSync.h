#pragma once

#include <filesystem>

namespace platform::files {

/// Syncs files to disk, deletes files no longer wanted and moves synced files
/// into place, on one worker thread, so that a caller never waits for the disk.
///
/// Each request asks for the file at a path, and the folder that names it,
/// to be synced. A path already waiting is not queued twice; a request that
/// comes while its path is being synced queues it again, as the path may name
/// a newer file by then. The worker never writes into a file. A failure is
/// reported with a trace line and nothing is retried; so is an exception,
/// after which the worker goes on with the next task.
///
/// The worker is a `jobs::BackgroundJob`, started when a request finds it
/// idle and ending when nothing is left, so it counts among the running jobs
/// only while it has work. `drain` waits for it; the desktop program drains
/// at exit, `LocalStore::reset` drains before forgetting its stores, and a
/// program that does neither has it joined as the last static objects go.
class BackgroundSync {
public:
    static void request(const std::filesystem::path& file);
    /// Deletes `file` on the worker: freeing a file's blocks can wait on the
    /// file system's journal. A file already gone is no error.
    static void remove(const std::filesystem::path& file);
    /// Syncs `file`, then renames it over `target` and syncs their folder, so
    /// `target` is only ever replaced by a file on disk, and the blocks of the
    /// file it named are freed on the worker. When a step fails, `file` is
    /// deleted and `target` left as it is, with a trace line.
    static void moveWhenSynced(const std::filesystem::path& file,
                               const std::filesystem::path& target);
    /// True once this process has synced the file now at `file`: a sync of it
    /// succeeded and none is waiting or running since.
    static bool isDurable(const std::filesystem::path& file);
    /// Returns once every requested sync has run and the worker has ended.
    static void drain();
};

} // namespace platform::files
