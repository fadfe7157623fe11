#include "platform/trace/Trace.h"

#include <iostream>
#include <mutex>

namespace platform {

namespace {
struct TraceState {
    // Lines come from worker threads too: one at a time reaches the sink.
    std::mutex mutex;
    Trace::Sink sink;
};

TraceState& state() {
    static TraceState instance;
    return instance;
}
} // namespace

void Trace::line(std::string_view text) {
    TraceState& s = state();
    const std::lock_guard lock(s.mutex);
    if (s.sink) {
        s.sink(text);
    } else {
        std::cerr << text << '\n';
    }
}

void Trace::setSink(Sink sink) {
    TraceState& s = state();
    const std::lock_guard lock(s.mutex);
    s.sink = std::move(sink);
}

} // namespace platform
