#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

/// The developer's log: one line per call, to standard error unless a test
/// installs its own sink to read what was reported. Any thread may write; the
/// sink is called for one line at a time, in the order the lines came, and no
/// lock is held while it runs. A line traced while another thread is writing
/// one is left for that thread to write, so no caller waits for a sink that
/// another thread is in; one traced from inside the sink follows once the sink
/// returns. What a sink throws reaches the caller on the writing thread after
/// the lines still waiting are written out.
class Trace {
public:
    using Sink = std::function<void(std::string_view line)>;

    static void line(std::string_view text);
    /// Installs `sink` (standard error when empty). Returns once the sink it
    /// replaces is no longer in use on another thread.
    static void setSink(Sink sink);
    static void reset() { setSink({}); }
};

} // namespace platform
