#pragma once

#include "platform/files/BackgroundSync.h"

#include <filesystem>
#include <stdexcept>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace testing_support {

/// Keeps the sync worker busy until `release`: its first request is a named
/// pipe, whose opening for reading waits for a writer, so the requests made
/// meanwhile wait in the queue. Syncing the pipe itself then fails, with a
/// trace line naming it. Nothing may drain the worker before `release`.
class HeldSyncWorker {
public:
    explicit HeldSyncWorker(std::filesystem::path pipe) : _pipe(std::move(pipe)) {
        if (::mkfifo(_pipe.c_str(), 0600) != 0) {
            throw std::runtime_error("cannot make a named pipe");
        }
        platform::files::BackgroundSync::request(_pipe);
    }
    ~HeldSyncWorker() { release(); }
    HeldSyncWorker(const HeldSyncWorker&) = delete;
    HeldSyncWorker& operator=(const HeldSyncWorker&) = delete;

    void release() {
        if (!_released) {
            _released = true;
            ::close(::open(_pipe.c_str(), O_WRONLY | O_CLOEXEC));
        }
    }
    const std::filesystem::path& pipe() const { return _pipe; }

private:
    std::filesystem::path _pipe;
    bool _released = false;
};

} // namespace testing_support
