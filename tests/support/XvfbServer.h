#pragma once

#include <string>

#include <sys/types.h>

namespace testing_support {

/// A virtual X server of our own (Xvfb) for tests that need a real display:
/// started on a free display number, stopped on destruction.
class XvfbServer {
public:
    /// Starts Xvfb with one screen of `width` x `height` pixels and waits until
    /// it takes connections. Throws std::runtime_error when it cannot.
    XvfbServer(int width, int height);
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    /// The display name for X clients, such as ":1".
    const std::string& display() const { return _display; }

private:
    pid_t _pid = -1;
    std::string _display;
};

} // namespace testing_support
