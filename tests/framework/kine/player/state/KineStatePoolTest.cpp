/*
 * Checks the pools that recycle player states: how they grow, in which order they hand states out,
 * and what is cleared in between. A state lets go of its shared objects when it is returned and
 * has its default values when it is handed out again. The pools are static and shared by the tests
 * of the program, so the tests compare counts with a starting value and give back what they took.
 */
#include "framework/kine/player/state/KineStatePool.h"

#include "framework/kine/player/state/KinePlayerImageState.h"
#include "framework/kine/player/state/KinePlayerTimelineState.h"
#include "platform/gpu/Image.h"

#include <vector>

#include <gtest/gtest.h>

using namespace framework::kine;

TEST(KineStatePool, GrowsBy101WhenDryAndHandsOutLastReturnedFirst) {
    using Pool = KineStatePool<KinePlayerImageState>;
    // Drain what earlier tests left, then count from a dry pool.
    std::vector<KinePlayerImageState*> taken;
    while (Pool::spare() > 0) {
        taken.push_back(KinePlayerImageState::getFromPool());
    }
    const std::size_t made = Pool::made();
    taken.push_back(KinePlayerImageState::getFromPool());
    // One growth makes 101 states, one to hand out at once and 100 to spare. The loop below uses
    // up those 100, so the take after it makes the pool grow again.
    EXPECT_EQ(Pool::made(), made + 101);
    EXPECT_EQ(Pool::spare(), 100u);
    for (int i = 0; i < 100; ++i) {
        taken.push_back(KinePlayerImageState::getFromPool());
    }
    EXPECT_EQ(Pool::spare(), 0u);
    taken.push_back(KinePlayerImageState::getFromPool());
    EXPECT_EQ(Pool::made(), made + 202);

    KinePlayerImageState* last = taken.back();
    taken.pop_back();
    KinePlayerImageState::returnToPool(last);
    // The pool works as a stack, so a return followed by a take gives the same address.
    EXPECT_EQ(KinePlayerImageState::getFromPool(), last);
    KinePlayerImageState::returnToPool(last);
    for (KinePlayerImageState* state : taken) {
        KinePlayerImageState::returnToPool(state);
    }
    // Both ways of returning accept null, so a caller with an empty list needs no check of its
    // own.
    KinePlayerImageState::returnToPool(nullptr);
    KinePlayerImageState::returnListToPool(nullptr);
}

TEST(KineStatePool, ReturnedListJoinsTheTailWhole) {
    KinePlayerTimelineState* a = KinePlayerTimelineState::getFromPool();
    KinePlayerTimelineState* b = KinePlayerTimelineState::getFromPool();
    KinePlayerTimelineState* c = KinePlayerTimelineState::getFromPool();
    // Counted after the three takes, so the return of the list has to add exactly 3.
    const std::size_t spare = KineStatePool<KinePlayerTimelineState>::spare();
    a->next = b;
    b->prev = a;
    b->next = c;
    c->prev = b;
    // Only the head is passed; the return finds b and c through the links.
    KinePlayerTimelineState::returnListToPool(a);
    EXPECT_EQ(KineStatePool<KinePlayerTimelineState>::spare(), spare + 3);
    // The chain's last element is the new tail, so it comes out first.
    EXPECT_EQ(KinePlayerTimelineState::getFromPool(), c);
    EXPECT_EQ(KinePlayerTimelineState::getFromPool(), b);
    EXPECT_EQ(KinePlayerTimelineState::getFromPool(), a);
    for (auto* state : {a, b, c}) {
        KinePlayerTimelineState::returnToPool(state);
    }
}

TEST(KineStatePool, HandOutResetsAndReturnReleasesSharedObjects) {
    auto point = std::make_shared<platform::Point>();
    auto listener = std::make_shared<int>(0);
    KinePlayerTimelineState* state = KinePlayerTimelineState::getFromPool();
    // The values set here differ from the defaults, so that a field missed by the reset shows up
    // below.
    state->overridePosition = point;
    state->transform = platform::Matrix{2, 0, 0, 2, 0, 0};
    state->visible = false;
    state->loopingType = 3;
    state->accumulator = 12;
    state->frameLength = 5;
    state->currentFrameLabel = std::string("x");
    state->setFrameListener(4, [listener](const std::string&) {});
    state->completeListener = std::make_shared<const KineCompleteListener>([listener] {});
    state->hasCompleteListener = true;
    EXPECT_TRUE(state->hasFrameListeners);
    const std::uint32_t generation = state->generation;

    KinePlayerTimelineState::returnToPool(state);
    EXPECT_EQ(point.use_count(), 1);
    // The two closures in the state each held a copy, so a count of 1 proves that both the frame
    // listener and the complete listener were dropped.
    EXPECT_EQ(listener.use_count(), 1);
    // The changed generation lets the holder of an old pointer notice that the state has been
    // returned in the meantime.
    EXPECT_NE(state->generation, generation);

    KinePlayerTimelineState::defaultFrameLength = 50;
    // The default frame length is read at the hand-out, so 50 applies to this one take. It is put
    // back before the ASSERT, which leaves the function on failure and would otherwise pass 50 on
    // to later tests.
    KinePlayerTimelineState* again = KinePlayerTimelineState::getFromPool();
    KinePlayerTimelineState::defaultFrameLength = 1000.0 / 30.0;
    ASSERT_EQ(again, state);
    EXPECT_TRUE(again->visible);
    EXPECT_TRUE(again->isActive);
    EXPECT_FALSE(again->transform);
    EXPECT_EQ(again->loopingType, 1);
    EXPECT_EQ(again->accumulator, 0);
    EXPECT_EQ(again->frameLength, 50);
    EXPECT_FALSE(again->currentFrameLabel);
    EXPECT_FALSE(again->hasFrameListeners);
    EXPECT_TRUE(again->frameListeners.empty());
    EXPECT_FALSE(again->hasCompleteListener);
    KinePlayerTimelineState::returnToPool(again);
}

TEST(KineStatePool, ImageStateLetsGoOfItsSwapMesh) {
    auto texture = std::make_shared<platform::gpu::Texture>(platform::image::RgbaImage(1, 1));
    auto mesh = std::make_shared<platform::gpu::Image>(
        std::make_shared<platform::gpu::SubTexture>(texture));
    KinePlayerImageState* state = KinePlayerImageState::getFromPool();
    state->swapMesh = mesh;
    // A null `next` makes this a list of one. Returning a list has to release shared objects just
    // as a single return does.
    state->next = nullptr;
    KinePlayerImageState::returnListToPool(state);
    EXPECT_EQ(mesh.use_count(), 1);
}

TEST(KinePlayerTimelineState, FrameListenersAreOnePerFrame) {
    KinePlayerTimelineState state;
    int calls = 0;
    // The weights 1, 10 and 100 show in the sum which listeners ran: 10 means that the second one
    // replaced the first on frame 3.
    state.setFrameListener(3, [&](const std::string&) { calls += 1; });
    state.setFrameListener(3, [&](const std::string&) { calls += 10; });
    state.setFrameListener(5, [&](const std::string&) { calls += 100; });
    // Setting null removes the listener of that frame.
    state.setFrameListener(5, nullptr);
    EXPECT_FALSE(state.takeFrameListener(5));
    KineFrameListener three = state.takeFrameListener(3);
    ASSERT_TRUE(three);
    three("");
    EXPECT_EQ(calls, 10);
    // Taking a listener also removes it, so a second take comes back empty.
    EXPECT_FALSE(state.takeFrameListener(3));
}
