#include "platform/trace/Trace.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <iostream>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace platform {

namespace {
using SharedSink = std::shared_ptr<const Trace::Sink>;

// Lines come from worker threads too. They queue here and one thread at a time
// writes them out, the lock released while it does, so a sink may trace and no
// thread waits for a sink that another thread is in.
struct TraceState {
    std::mutex mutex;
    std::condition_variable callEnded;
    SharedSink sink;
    std::deque<std::string> waiting;
    std::optional<std::thread::id> writer;
    std::uint64_t callsBegun = 0;
    bool inCall = false;
};

TraceState& state() {
    // Never destroyed: a worker still winding down while statics are torn
    // down at exit may trace.
    union Immortal {
        Immortal() : state() {}
        ~Immortal() {}
        TraceState state;
    };
    static Immortal instance;
    return instance.state;
}

void write(const SharedSink& sink, const std::string& text) {
    if (sink) {
        (*sink)(text);
    } else {
        std::cerr << text << '\n';
    }
}

/// Writes the waiting lines out until none is left; called with the lock held
/// by the thread that has become the writer. What the sink throws reaches this
/// thread's caller once the lines other threads left are written too, as no
/// later line may come to write them.
void writeWaitingLines(TraceState& s, std::unique_lock<std::mutex>& lock) {
    std::exception_ptr thrown;
    while (!s.waiting.empty()) {
        const std::string text = std::move(s.waiting.front());
        s.waiting.pop_front();
        SharedSink sink = s.sink;
        ++s.callsBegun;
        s.inCall = true;
        lock.unlock();
        try {
            write(sink, text);
        } catch (...) {
            if (!thrown) {
                thrown = std::current_exception();
            }
        }
        // Dropped before locking: a sink's last owner may trace as it goes.
        sink.reset();
        lock.lock();
        s.inCall = false;
        s.callEnded.notify_all();
    }
    s.writer.reset();
    if (thrown) {
        std::rethrow_exception(thrown);
    }
}
} // namespace

void Trace::line(std::string_view text) {
    TraceState& s = state();
    std::unique_lock lock(s.mutex);
    s.waiting.emplace_back(text);
    // The thread writing lines out, this one too from inside the sink, takes this one next.
    if (s.writer) {
        return;
    }
    s.writer = std::this_thread::get_id();
    writeWaitingLines(s, lock);
}

void Trace::setSink(Sink sink) {
    TraceState& s = state();
    // Destroyed after the lock is released, in case its captures trace.
    SharedSink replaced = sink ? std::make_shared<const Sink>(std::move(sink)) : nullptr;
    std::unique_lock lock(s.mutex);
    std::swap(replaced, s.sink);
    if (s.writer == std::this_thread::get_id()) {
        return;
    }
    // The replaced sink may refer to what its installer is about to destroy:
    // wait for a call of it under way on another thread.
    const std::uint64_t call = s.callsBegun;
    s.callEnded.wait(lock, [&s, call] { return !s.inCall || s.callsBegun != call; });
}

} // namespace platform
