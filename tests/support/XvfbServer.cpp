/*
 * Runs an Xvfb child process for the lifetime of an object. The constructor spawns it with the
 * write end of a pipe, reads the display number that comes back and builds the display name from
 * it. If no number arrives, the child is stopped and reaped before the throw.
 */
#include "support/XvfbServer.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <stdexcept>
#include <vector>

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace testing_support {

namespace {

// Limits each wait for a byte, not the start as a whole.
constexpr int kStartTimeoutMs = 20000;

// Needs the id of a spawned child: kill with -1 would signal every process it may reach.
void stop(pid_t pid) {
    kill(pid, SIGTERM);
    while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
}

} // namespace

XvfbServer::XvfbServer(int width, int height) {
    // Xvfb picks a free display itself and writes its number to the pipe once
    // it accepts connections.
    std::array<int, 2> pipeEnds{};
    if (pipe(pipeEnds.data()) != 0) {
        throw std::runtime_error(std::string("Cannot make a pipe for Xvfb: ") +
                                 std::strerror(errno));
    }
    const std::string fd = std::to_string(pipeEnds[1]);
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    std::vector<std::string> args{"Xvfb", "-displayfd", fd,    "-screen", "0",
                                  screen, "-nolisten",  "tcp", "-noreset"};
    // These pointers lead into `args`, which must stay unchanged until the spawn.
    std::vector<char*> argv;
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    const int spawned = posix_spawnp(&_pid, "Xvfb", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // Without this the parent would hold the pipe open itself, and an early exit of Xvfb would not
    // show as end of file.
    close(pipeEnds[1]);
    // posix_spawnp returns the error number instead of setting errno.
    if (spawned != 0) {
        close(pipeEnds[0]);
        throw std::runtime_error(std::string("Cannot start Xvfb (scripts/deps.sh installs it): ") +
                                 std::strerror(spawned));
    }
    std::string number;
    pollfd wait{pipeEnds[0], POLLIN, 0};
    char c = 0;
    while (poll(&wait, 1, kStartTimeoutMs) > 0 && read(pipeEnds[0], &c, 1) == 1 && c != '\n') {
        number += c;
    }
    close(pipeEnds[0]);
    if (number.empty()) {
        stop(_pid);
        throw std::runtime_error("Xvfb did not start (scripts/deps.sh installs it)");
    }
    _display = ":" + number;
}

XvfbServer::~XvfbServer() {
    stop(_pid);
}

} // namespace testing_support
