#pragma once

// Small pieces the fuzz targets share.

#include "platform/trace/Trace.h"

namespace fuzz {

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
