#pragma once

#include "platform/amf3/Value.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

/// A per-app persistent key/value store whose values are AMF3 values.
///
/// Each store is one file, "<name>.store", in the store folder (by default the
/// app's per-user storage folder). Changes stay in memory until `flush`, which
/// replaces the file atomically before it returns: the new content goes to a
/// temporary file that is renamed over the old one, so every later read sees
/// the new content whole. Syncing it to disk is left to `files::BackgroundSync`,
/// so a flush never waits for the disk; `reset` waits for those syncs. A file
/// that cannot be read (a crash of the machine before its sync, say) is moved
/// aside under a ".damaged-N" name, with a trace line, before anything can be
/// written over it; the newest five such copies stay, the older ones go.
///
/// A flush first keeps the file it replaces as "<name>.store.previous",
/// once this run has synced that file to disk (until then the older kept
/// version stays); the sync worker puts it in place. When the store file is
/// missing or cannot be read, the store starts from that previous version
/// instead, with a trace line, and writes it back to the store's path at
/// once, so a damaged file costs only the last changes. A previous version
/// that cannot be read is moved aside as the store file is; with neither
/// readable, a kept version that a killed run left unfinished is tried last.
class LocalStore {
public:
    /// The largest store file a start reads; a flush refuses a larger store.
    static constexpr std::uintmax_t MAX_FILE_BYTES = 64u << 20;

    /// The store of that name; the same object for the same name until
    /// `reset`. Names are letters, digits, '_', '-' and '.', not starting
    /// with '.'; anything else raises std::invalid_argument.
    static std::shared_ptr<LocalStore> getLocal(const std::string& name);

    /// Where store files live; an empty path selects the app's per-user
    /// storage folder (files::AppFolders). Stores already open keep their files.
    static void setFolder(std::filesystem::path folder);
    static std::filesystem::path folder();
    /// Waits for the stores' syncs, then forgets every open store and the
    /// folder setting.
    static void reset();

    /// The value stored under `key`, or nullptr when there is none.
    const amf3::Value* get(std::string_view key) const { return _data.find(key); }
    void set(std::string_view key, amf3::Value value) { _data.set(key, std::move(value)); }
    void remove(std::string_view key);
    void clear() { _data.clear(); }

    /// Writes the store to its file. Returns false, with a trace line, when
    /// the file could not be written or would be larger than MAX_FILE_BYTES;
    /// the previous file is then left whole.
    bool flush();

    const std::filesystem::path& path() const { return _path; }

private:
    LocalStore(std::string name, std::filesystem::path path);
    std::filesystem::path previousPath() const;
    /// Where a new previous version waits for the sync worker to put it in place.
    std::filesystem::path incomingPreviousPath() const;
    void load();
    /// Reads the store from `file` when it is there; one that cannot be read
    /// is moved aside, `failure` saying what went wrong. True when it was read.
    bool readOrSetAside(const std::filesystem::path& file, const std::string& failure);
    /// Moves `file` aside under a ".damaged-N" name; `problem` says what is wrong with it.
    void keepDamagedFile(const std::filesystem::path& file, const std::string& problem);
    void keepPreviousVersion();

    std::string _name;
    std::filesystem::path _path;
    amf3::Members _data;
    /// Set when a damaged file could not be moved aside: it is never overwritten.
    bool _writeBlocked = false;
};

} // namespace platform
