#include "platform/trace/Trace.h"

#include <iostream>

namespace platform {

namespace {
Trace::Sink& currentSink() {
    static Trace::Sink sink;
    return sink;
}
} // namespace

void Trace::line(std::string_view text) {
    if (const Sink& sink = currentSink()) {
        sink(text);
    } else {
        std::cerr << text << '\n';
    }
}

void Trace::setSink(Sink sink) {
    currentSink() = std::move(sink);
}

} // namespace platform
