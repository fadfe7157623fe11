/*
 * Replaces a file by writing a temporary neighbour and renaming it over the target, then syncs the
 * folder at once or hands the path to BackgroundSync. The helpers wrap the POSIX calls and turn
 * errno into an error text; syncFileAndFolder makes a file already in place durable.
 */
#include "platform/files/AtomicWrite.h"

#include "platform/files/BackgroundSync.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace platform::files {

namespace {
/// Closes a POSIX file descriptor when it goes out of scope.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : _fd(fd) {}
    ~FileDescriptor() { close(); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return _fd; }
    bool close() {
        const int fd = _fd;
        // Cleared first, so the destructor does not close the same number again after an explicit
        // close.
        _fd = -1;
        return fd < 0 || ::close(fd) == 0;
    }

private:
    int _fd;
};

bool fail(std::string& error, const std::string& what) {
    // Reads errno, so call it straight after the failing step and before any cleanup such as
    // unlink.
    error = what + ": " + std::strerror(errno);
    return false;
}

bool writeAll(int fd, std::span<const std::uint8_t> bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        // A write may take only part: if 4 of 10 bytes go out, the next call starts at offset 4
        // with 6 left.
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return true;
}

bool syncFolderOf(const std::filesystem::path& path, std::string& error) {
    // A bare name such as "save.dat" has no parent path, so its folder is the working folder.
    const std::filesystem::path parent = path.has_parent_path() ? path.parent_path() : ".";
    FileDescriptor folder(::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() < 0 || ::fsync(folder.get()) != 0) {
        return fail(error, "cannot sync " + parent.string());
    }
    return true;
}
} // namespace

bool writeFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                         std::string& error, Durability durability) {
    const bool syncNow = durability == Durability::BeforeReturn;
    // Kept in the target's folder because rename cannot cross file systems.
    const std::filesystem::path temporary = path.string() + ".tmp";
    {
        FileDescriptor file(
            ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
        if (file.get() < 0) {
            return fail(error, "cannot create " + temporary.string());
        }
        // The sync needs the descriptor still open, and close is checked because it can report a
        // late write error. Any failure stops here, before the target is touched.
        if (!writeAll(file.get(), bytes) || (syncNow && ::fsync(file.get()) != 0) ||
            !file.close()) {
            fail(error, "cannot write " + temporary.string());
            ::unlink(temporary.c_str());
            return false;
        }
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        fail(error, "cannot replace " + path.string());
        ::unlink(temporary.c_str());
        return false;
    }
    if (syncNow) {
        // Makes the rename itself durable; the new content already is.
        std::string ignored;
        syncFolderOf(path, ignored);
    } else {
        // Asked for only after the rename, so the worker opens the new content under this path.
        BackgroundSync::request(path);
    }
    return true;
}

bool syncFileAndFolder(const std::filesystem::path& path, std::string& error) {
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0 || ::fsync(file.get()) != 0) {
        return fail(error, "cannot sync " + path.string());
    }
    return syncFolderOf(path, error);
}

} // namespace platform::files
