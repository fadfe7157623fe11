/*
 * Checks the order in which an EventChannel calls its listeners and what happens when a listener
 * interferes with the dispatch. Listeners are identified by keys made from the addresses of local
 * array elements, and they write their names to a Log, whose sequence is then compared.
 */
#include "platform/events/EventChannel.h"

#include "platform/events/Event.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using platform::Event;
using platform::EventChannel;
using platform::ListenerKey;

namespace {

struct Log {
    std::vector<std::string> calls;
    // The returned listener points back to this Log, which must stay in place until the last
    // dispatch.
    auto record(std::string name) {
        return [this, name](Event&) {
            calls.push_back(name);
        };
    }
};

} // namespace

TEST(EventChannel, HigherPriorityFirstThenOrderOfAdding) {
    EventChannel<Event> channel;
    Log log;
    int keys[4];
    channel.add(ListenerKey(&keys[0]), log.record("p0 first"), 0);
    channel.add(ListenerKey(&keys[1]), log.record("p500"), 500);
    channel.add(ListenerKey(&keys[2]), log.record("p0 second"), 0);
    channel.add(ListenerKey(&keys[3]), log.record("p1"), 1);
    // The key is already in use, so the call is refused and the earlier listener keeps its
    // priority of 1.
    EXPECT_FALSE(channel.add(ListenerKey(&keys[3]), log.record("again"), 7));
    Event event;
    channel.dispatch(event);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"p500", "p1", "p0 first", "p0 second"}));
}

TEST(EventChannel, StopImmediatePropagationEndsTheDispatch) {
    EventChannel<Event> channel;
    Log log;
    int keys[3];
    channel.add(ListenerKey(&keys[0]), log.record("late"), 0);
    channel.add(
        ListenerKey(&keys[1]),
        [&](Event& e) {
            log.calls.push_back("stopper");
            e.stopImmediatePropagation();
            // Preventing the default is separate from stopping: the flag can still be read after
            // the dispatch.
            e.preventDefault();
        },
        1);
    channel.add(ListenerKey(&keys[2]), log.record("early"), 2);
    Event event;
    channel.dispatch(event);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"early", "stopper"}));
    EXPECT_TRUE(event.isDefaultPrevented());
}

TEST(EventChannel, ListenersChangedDuringDispatch) {
    EventChannel<Event> channel;
    Log log;
    int keys[3];
    channel.add(ListenerKey(&keys[0]), [&](Event&) {
        log.calls.push_back("first");
        // Removal counts at once, even for a listener whose turn has not come, while an added
        // listener waits for the next dispatch.
        channel.remove(ListenerKey(&keys[1]));
        channel.add(ListenerKey(&keys[2]), log.record("added"));
    });
    channel.add(ListenerKey(&keys[1]), log.record("removed"));
    Event event;
    channel.dispatch(event);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"first"}));
    Event again;
    // The first listener adds the same key again, which is refused, so "added" is logged once.
    channel.dispatch(again);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"first", "first", "added"}));
}

TEST(EventChannel, AListenerMayDestroyTheChannelsOwner) {
    // The later listener belongs to the owner too, and must not run on it once it is gone.
    struct Owner {
        EventChannel<Event> channel;
        std::vector<std::string> heard;
    };
    auto owner = std::make_unique<Owner>();
    int keys[2];
    // Priority 1 makes this run first. It destroys the channel, and with it the listener itself,
    // in the middle of the dispatch.
    owner->channel.add(
        ListenerKey(&keys[0]), [&](Event&) { owner.reset(); }, 1);
    Owner* const raw = owner.get();
    owner->channel.add(ListenerKey(&keys[1]), [raw](Event&) { raw->heard.push_back("later"); });
    Event event;
    owner->channel.dispatch(event);
    EXPECT_EQ(owner, nullptr);
}
