/*
 * Pins down the rules of Signal: a key is held once, a one-shot listener leaves after its call,
 * and listeners may change or even destroy the signal that is calling them. Listeners are added
 * either as an object with a method or as a ListenerKey with a lambda. Each test dispatches and
 * compares the calls or sums the listeners recorded.
 */
#include "platform/signals/Signal.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using platform::ListenerKey;
using platform::Signal;

namespace {

// Two methods of the same shape, so one object can be added twice and the listeners differ by
// method only.
struct Recorder {
    std::vector<std::string> calls;
    void onText(std::string text) { calls.push_back("text:" + text); }
    void onOther(std::string text) { calls.push_back("other:" + text); }
};

} // namespace

TEST(Signal, SameListenerTwiceIsAddedOnce) {
    Signal<std::string> signal;
    Recorder recorder;
    EXPECT_TRUE(signal.add(&recorder, &Recorder::onText));
    EXPECT_FALSE(signal.add(&recorder, &Recorder::onText));
    // One-shot and lasting listeners share one set of keys, so this is refused too.
    EXPECT_FALSE(signal.addOnce(&recorder, &Recorder::onText));
    EXPECT_TRUE(signal.add(&recorder, &Recorder::onOther));
    signal.dispatch("a");
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"text:a", "other:a"}));
}

TEST(Signal, OnceListenerRunsOnceAndRemoveStopsCalls) {
    Signal<int> signal;
    int once = 0, always = 0;
    signal.addOnce(ListenerKey(&once), [&](int v) { once += v; });
    signal.add(ListenerKey(&always), [&](int v) { always += v; });
    signal.dispatch(2);
    signal.dispatch(3);
    // Only the first dispatch counts here, while the lasting listener gets 2 + 3 = 5.
    EXPECT_EQ(once, 2);
    EXPECT_EQ(always, 5);
    EXPECT_TRUE(signal.remove(ListenerKey(&always)));
    EXPECT_FALSE(signal.remove(ListenerKey(&always)));
    signal.dispatch(4);
    EXPECT_EQ(always, 5);
}

TEST(Signal, ChangesDuringDispatchAreSafe) {
    Signal<> signal;
    std::vector<std::string> calls;
    // Only the addresses are used, as keys; the values are not read.
    int tokenB = 0, tokenC = 0, tokenD = 0;
    // A removes B (not yet called) and adds D (first called next time); C removes everything.
    signal.add(ListenerKey(&calls), [&] {
        calls.push_back("A");
        signal.remove(ListenerKey(&tokenB));
        signal.add(ListenerKey(&tokenD), [&] { calls.push_back("D"); });
    });
    signal.add(ListenerKey(&tokenB), [&] { calls.push_back("B"); });
    signal.add(ListenerKey(&tokenC), [&] {
        calls.push_back("C");
        signal.removeAll();
    });
    signal.dispatch();
    // C's removeAll took A and the newly added D as well, so this dispatch calls nobody.
    signal.dispatch();
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(signal.numListeners(), 0u);
}

TEST(Signal, AListenerMayDestroyTheSignal) {
    // Whoever destroys the signal, from however deep a dispatch, no listener
    // runs after it and no one-shot listener is taken off the gone list.
    struct Case {
        const char* name;
        bool destroyerOnce;
        bool laterOnce;
        bool nested;
    };
    const Case cases[] = {
        {"plain listeners", false, false, false},
        {"a one-shot listener follows", false, true, false},
        {"the destroyer is one-shot", true, true, false},
        {"from a nested dispatch", false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto signal = std::make_unique<Signal<>>();
        std::vector<std::string> calls;
        int depth = 0;
        int destroyer = 0, later = 0;
        // In the nested case, the first call dispatches again and the second, with depth now 1,
        // destroys the signal. Both dispatches then have to unwind without touching it. The
        // destroyer cannot be one-shot in that case, as it has to run twice.
        const auto destroy = [&] {
            calls.push_back("destroy");
            if (c.nested && depth++ == 0) {
                signal->dispatch();
                return;
            }
            // Nothing captured is used after this, since the signal that held the listener is
            // gone.
            signal.reset();
        };
        const auto record = [&] {
            calls.push_back("later");
        };
        // Added before the recording listener, so that one is still waiting when the signal goes.
        c.destroyerOnce ? signal->addOnce(ListenerKey(&destroyer), destroy)
                        : signal->add(ListenerKey(&destroyer), destroy);
        c.laterOnce ? signal->addOnce(ListenerKey(&later), record)
                    : signal->add(ListenerKey(&later), record);
        signal->dispatch();
        EXPECT_EQ(signal, nullptr);
        EXPECT_EQ(calls, (c.nested ? std::vector<std::string>{"destroy", "destroy"}
                                   : std::vector<std::string>{"destroy"}));
    }
}
