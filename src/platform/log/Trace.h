#pragma once

#include <functional>
#include <string_view>

namespace platform {

/// Writes one diagnostic line (to stderr unless a sink is installed).
void trace(std::string_view line);

/// Routes trace lines to `sink` instead of stderr; an empty sink restores stderr.
/// Tests use it to check what was reported.
void setTraceSink(std::function<void(std::string_view)> sink);

} // namespace platform
