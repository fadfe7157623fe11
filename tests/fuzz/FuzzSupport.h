#pragma once

// Small pieces the fuzz targets share.

#include "platform/trace/Trace.h"

#include <cstddef>

namespace fuzz {

/// Inputs beyond this are passed over, so that the work of one input stays
/// bounded (a small file can still inflate or unfold, within the readers' own
/// bounds) and an input that runs into the time-out is a finding.
constexpr std::size_t LARGEST_INPUT = 64 * 1024;

/// A broken promise is a finding: stop here, so libFuzzer keeps the input.
inline void check(bool promise) {
    if (!promise) {
        __builtin_trap();
    }
}

/// Trace lines are expected for bad input and would only slow the run down.
inline void silenceTraces() {
    static const bool silenced = [] {
        platform::Trace::setSink([](std::string_view) {});
        return true;
    }();
    (void)silenced;
}

} // namespace fuzz
