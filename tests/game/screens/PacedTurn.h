#pragma once

#include <cstdint>

namespace platform {
class HeadlessHost;
}

namespace screentest {

/// One turn of `host` after `ms` of its manual clock. While a background job
/// runs the turn also lasts `ms` of real time, so that the game's clock keeps
/// the pace it keeps beside the job on a device and cannot run ahead of the
/// job's work. For a host that does not wait for jobs.
void pacedTurn(platform::HeadlessHost& host, std::int64_t ms);

} // namespace screentest
