#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

/// The developer's log: one line per call, to standard error unless a test
/// installs its own sink to read what was reported. Any thread may write; the
/// sink is called for one line at a time.
class Trace {
public:
    using Sink = std::function<void(std::string_view line)>;

    static void line(std::string_view text);
    /// Installs `sink` (standard error when empty).
    static void setSink(Sink sink);
    static void reset() { setSink({}); }
};

} // namespace platform
