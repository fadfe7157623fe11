/*
 * Checks the exact order of hooks and signals when a ScreenManager pushes, replaces, pops and
 * clears screens, with and without transitions, overlap and slow loads. Screens, transitions and
 * signal listeners write into one log; take() empties it, so a comparison covers just the calls
 * since the last one. Loads and transitions are driven by hand, and a manual clock releases the
 * work put off to a later turn. Several tests clear or destroy the manager from inside its own
 * calls, where the code after the hook must notice that the manager is gone.
 */
#include "framework/screens/ScreenManager.h"

#include "framework/screens/RecordingScreen.h"
#include "framework/screens/transitions/AbstractTransition.h"
#include "platform/time/Time.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using framework::ScreenManager;
using screentest::Log;
using screentest::RecordingScreen;

namespace {

/// A transition driven by hand: `midpoint` swaps the screens, `complete` ends.
class HandTransition : public framework::AbstractTransition {
public:
    // The overlap flag decides when the old screen retires: at the midpoint without it, at
    // completion with it.
    HandTransition(Log& log, bool overlap) : _log(log) { _overlap = overlap; }

    void play(ScreenPtr from, ScreenPtr to) override {
        _log.push_back("play");
        AbstractTransition::play(std::move(from), std::move(to));
        // Follows the base call, which sends exitStart to the old screen, so the log shows
        // exitStart before transitionUpdate.
        updateFrom();
    }
    void midpoint() { swap(); }
    void complete() { onTransitionComplete(); }

protected:
    // Reached once the new screen has loaded and had its enterStart, not directly at the midpoint.
    void continueTransition() override {
        _log.push_back("continueTransition");
        updateTo();
    }

private:
    Log& _log;
};

class ScreenManagerTest : public ::testing::Test {
protected:
    ScreenManagerTest() {
        // The time source is static, so the destructor has to reset it for the tests that follow.
        platform::Time::useClock(clock);
        manager.onSwapStart.add(platform::ListenerKey(this, 1),
                                [this] { log.push_back("swapStart"); });
        manager.onSwapFinish.add(platform::ListenerKey(this, 2),
                                 [this] { log.push_back("swapFinish"); });
    }
    ~ScreenManagerTest() override { platform::Time::reset(); }

    std::shared_ptr<RecordingScreen> screen(const std::string& name, bool loads = true,
                                            bool holdLoad = false) {
        return std::make_shared<RecordingScreen>(name, log, loads, holdLoad);
    }
    /// The log since the last call.
    Log take() { return std::exchange(log, {}); }
    // Moves the clock by one step and runs what has fallen due, such as a swap put off during a
    // load.
    void nextTurn() {
        clock->advance(1);
        platform::Time::runDue();
    }

    std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>();
    // Declared before the manager and so destroyed after it: screens the manager still holds keep
    // a reference to this log.
    Log log;
    ScreenManager manager;
};

} // namespace

TEST_F(ScreenManagerTest, PushingTheFirstScreenLoadsThenEntersIt) {
    auto a = screen("A");
    manager.pushScreen(a);
    // The load answers at once here, so the whole swap finishes within the push. The "-" stands
    // for the missing old screen.
    EXPECT_EQ(take(), (Log{"swapStart", "A.addToDisplay", "A.load", "A.enterStart(-)",
                           "A.enterFinish(-)", "swapFinish"}));
    EXPECT_TRUE(a->isRunning);
    EXPECT_EQ(a->screenManager, &manager);
    EXPECT_EQ(manager.currentScreen(), a.get());
    EXPECT_EQ(manager.previousScreen(), nullptr);
    EXPECT_EQ(manager.currentOperation(), ScreenManager::NONE);
}

TEST_F(ScreenManagerTest, PlainSwapRetiresTheOldScreenBeforeTheNewOneLoads) {
    auto a = screen("A");
    // The held load stops the swap halfway, so that the state in between can be checked.
    auto b = screen("B", true, true);
    manager.pushScreen(a);
    take();
    manager.pushScreen(b);
    EXPECT_EQ(take(), (Log{"swapStart", "A.exitStart(B)", "A.removeFromDisplay", "A.exitFinish(B)",
                           "A.unload", "B.addToDisplay", "B.load"}));
    EXPECT_EQ(manager.currentOperation(), ScreenManager::PUSH);
    // The old screen lets go of the manager once it is unloaded, before the swap has ended.
    EXPECT_EQ(a->screenManager, nullptr);
    // While B loads, both get updates and neither runs.
    manager.update();
    manager.onResize();
    // A is off the display and unloaded by now, yet it is still updated and resized until the swap
    // ends.
    EXPECT_EQ(a->updates, 1);
    EXPECT_EQ(b->updates, 1);
    EXPECT_EQ(a->runningUpdates + b->runningUpdates, 0);
    EXPECT_EQ(take(), (Log{"A.onResize", "B.onResize"}));
    b->finishLoad();
    // The manager still knows A as the previous screen and passes it to the hooks; afterwards
    // previousScreen() is null.
    EXPECT_EQ(take(), (Log{"B.enterStart(A)", "B.enterFinish(A)", "swapFinish"}));
    EXPECT_TRUE(b->isRunning);
    EXPECT_EQ(manager.previousScreen(), nullptr);
}

TEST_F(ScreenManagerTest, OverlapKeepsTheOldScreenShownUntilTheNewOneIsReady) {
    auto a = screen("A");
    auto b = screen("B", true, true);
    manager.pushScreen(a);
    take();
    // The two flags ask for the swap to be shown and for overlap. A stays on display through B's
    // load and leaves between B's enterStart and enterFinish.
    manager.replaceScreen(b, nullptr, true, true);
    EXPECT_EQ(take(), (Log{"swapStart", "A.exitStart(B)", "B.addToDisplay", "B.load"}));
    EXPECT_FALSE(a->isRunning);
    EXPECT_EQ(manager.currentOperation(), ScreenManager::REPLACE);
    b->finishLoad();
    EXPECT_EQ(take(), (Log{"B.enterStart(A)", "A.removeFromDisplay", "A.exitFinish(B)", "A.unload",
                           "B.enterFinish(A)", "swapFinish"}));
    // The old entry was replaced, not covered.
    EXPECT_EQ(manager.numScreens(), 1u);
}

TEST_F(ScreenManagerTest, TransitionsWithAndWithoutOverlap) {
    struct Case {
        bool overlap;
        Log atPlay, atMidpoint, atComplete;
    };
    // The two cases differ in where A's last three hooks stand: before B is added at the midpoint,
    // or before B's enterFinish at completion.
    const Case cases[] = {
        {false,
         {"swapStart", "play", "A.exitStart(B)", "A.transitionUpdate"},
         {"A.removeFromDisplay", "A.exitFinish(B)", "A.unload", "B.addToDisplay", "B.load",
          "B.enterStart(A)", "continueTransition", "B.transitionUpdate"},
         {"B.enterFinish(A)", "swapFinish"}},
        {true,
         {"swapStart", "play", "A.exitStart(B)", "A.transitionUpdate"},
         {"B.addToDisplay", "B.load", "B.enterStart(A)", "continueTransition",
          "B.transitionUpdate"},
         {"A.removeFromDisplay", "A.exitFinish(B)", "A.unload", "B.enterFinish(A)", "swapFinish"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.overlap ? "overlap" : "no overlap");
        // A manager of its own for each case, so the second does not start on the stack left by
        // the first.
        ScreenManager local;
        local.onSwapFinish.add(platform::ListenerKey(this),
                               [this] { log.push_back("swapFinish"); });
        local.onSwapStart.add(platform::ListenerKey(this), [this] { log.push_back("swapStart"); });
        auto a = screen("A");
        auto b = screen("B");
        local.pushScreen(a);
        take();
        auto transition = std::make_shared<HandTransition>(log, c.overlap);
        local.pushScreen(b, transition);
        EXPECT_EQ(take(), c.atPlay);
        EXPECT_FALSE(a->isRunning);
        transition->midpoint();
        EXPECT_EQ(take(), c.atMidpoint);
        // B has loaded and had its enterStart, but runs only after the transition is complete.
        EXPECT_FALSE(b->isRunning);
        transition->complete();
        EXPECT_EQ(take(), c.atComplete);
        EXPECT_TRUE(b->isRunning);
        EXPECT_EQ(a->screenManager, nullptr);
    }
}

TEST_F(ScreenManagerTest, ATransitionReachesItsManagerOnlyWhileItsSwapRuns) {
    struct Case {
        const char* name;
        std::function<void(std::unique_ptr<ScreenManager>&)> end;
    };
    // Both ways of ending leave the test holding a transition that is still playing, whose link to
    // the manager must then be null and not dangling.
    const Case cases[] = {
        {"cleared",
         [](std::unique_ptr<ScreenManager>& m) {
             m->clear();
         }},
        {"destroyed",
         [](std::unique_ptr<ScreenManager>& m) {
             m.reset();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto local = std::make_unique<ScreenManager>();
        auto a = screen("A");
        auto b = screen("B");
        local->pushScreen(a);
        auto transition = std::make_shared<HandTransition>(log, false);
        local->pushScreen(b, transition);
        EXPECT_EQ(transition->screenManager(), local.get());
        c.end(local);
        take();
        EXPECT_EQ(transition->screenManager(), nullptr);
        // The transition plays on, but swaps nothing into the manager.
        transition->midpoint();
        transition->complete();
        EXPECT_EQ(take(), Log{});
        EXPECT_EQ(b->screenManager, nullptr);
        // The manager still exists only in the cleared case.
        if (local) {
            EXPECT_EQ(local->currentScreen(), nullptr);
        }
    }
    // A finished transition no longer reaches the manager either.
    auto transition = std::make_shared<HandTransition>(log, false);
    manager.pushScreen(screen("A"), transition);
    transition->midpoint();
    transition->complete();
    EXPECT_EQ(transition->screenManager(), nullptr);
    take();
    // A second midpoint after the end must not start the swap again.
    transition->midpoint();
    EXPECT_EQ(take(), Log{});
}

TEST_F(ScreenManagerTest, AHookMayClearTheManagerWhileTheTransitionCompletes) {
    auto a = screen("A");
    auto b = screen("B");
    manager.pushScreen(a);
    auto transition = std::make_shared<HandTransition>(log, true);
    manager.pushScreen(b, transition);
    transition->midpoint();
    // Clears the manager in the middle of retiring A, with B still to be finished.
    a->onExitFinish = [this] {
        manager.clear();
    };
    std::weak_ptr<HandTransition> watched = transition;
    transition.reset(); // the manager held the only reference
    take();
    // The temporary from lock() keeps the transition alive until complete() returns, although
    // clear() drops the manager's reference during the call. The weak pointer has therefore
    // expired right after it.
    watched.lock()->complete();
    // The clear ends B from within A's exitFinish, which puts B's hooks in the middle. A's own
    // retirement still goes on to its unload, but B gets no enterFinish and no swapFinish follows.
    EXPECT_EQ(take(), (Log{"A.removeFromDisplay", "A.exitFinish(B)", "B.exitStart(-)",
                           "B.exitFinish(-)", "B.unload", "B.removeFromDisplay", "A.unload"}));
    EXPECT_TRUE(watched.expired());
    EXPECT_FALSE(b->isRunning);
    EXPECT_EQ(manager.currentScreen(), nullptr);
}

TEST_F(ScreenManagerTest, AnyHookOrSignalOfASwapMayDestroyTheManager) {
    // A leaves and B comes in. Whichever hook or signal of the swap destroys
    // the manager, nothing of the swap follows it: no hook, no signal, and no
    // use of the manager (ASan). The swap is driven through each of its steps,
    // with updates between them.
    const std::string hooks[] = {
        "swapStart",     "A.exitStart",         "A.transitionUpdate",
        "A.update",      "A.removeFromDisplay", "A.exitFinish",
        "A.unload",      "B.addToDisplay",      "B.load",
        "B.enterStart",  "B.transitionUpdate",  "B.update",
        "B.enterFinish", "swapFinish",
    };
    struct Swap {
        std::string operation;
        bool overlap, transitioned, held;
    };
    // Three operations times overlap, transition and held load give 3 x 2 x 2 x 2 = 24 swaps. With
    // the 14 hooks that makes 336 rounds.
    std::vector<Swap> swaps;
    for (const std::string operation : {"push", "replace", "pop"}) {
        for (const bool overlap : {false, true}) {
            for (const bool transitioned : {false, true}) {
                for (const bool held : {false, true}) {
                    swaps.push_back({operation, overlap, transitioned, held});
                }
            }
        }
    }
    for (const std::string& hook : hooks) {
        for (const Swap& swap : swaps) {
            SCOPED_TRACE(hook + ", " + swap.operation + (swap.overlap ? ", overlap" : "") +
                         (swap.transitioned ? ", transition" : "") +
                         (swap.held ? ", held load" : ", load at once"));
            auto local = std::make_unique<ScreenManager>();
            auto a = screen("A");
            auto b = screen("B");
            // B has to lie under A, so that popping A brings B in as the other two operations do.
            if (swap.operation == "pop") {
                local->pushScreen(b);
            }
            local->pushScreen(a);
            // Set after the setup pushes, so B's first load in the pop case is not held.
            b->holdLoad = swap.held;
            const auto destroyAt = [&](const std::string& entry) {
                // Cuts off the argument, so "A.exitStart(B)" matches "A.exitStart". An entry
                // without a bracket is compared whole, because find() then gives npos.
                if (entry.substr(0, entry.find('(')) == hook) {
                    log.push_back("destroyed");
                    local.reset();
                }
            };
            // The signals belong to the manager, so this listener destroys the very signal that is
            // calling it.
            const auto signal = [&](platform::Signal<>& s, const std::string& name) {
                s.add(platform::ListenerKey(this), [this, name, destroyAt] {
                    log.push_back(name);
                    destroyAt(name);
                });
            };
            signal(local->onSwapStart, "swapStart");
            signal(local->onSwapFinish, "swapFinish");
            // The callbacks are put in after the setup, so the hooks of the setup pushes cannot
            // destroy the manager early.
            for (RecordingScreen* s : {a.get(), b.get()}) {
                s->onEntry = destroyAt;
                // Updates are not logged by the screen itself, so this writes the entry that
                // "A.update" and "B.update" are compared with.
                s->onUpdate = [this, s, destroyAt] {
                    log.push_back(s->name + ".update");
                    destroyAt(log.back());
                };
            }
            const auto update = [&] {
                if (local) {
                    local->update();
                }
            };
            // Drops the entries of the setup.
            take();

            auto transition =
                swap.transitioned ? std::make_shared<HandTransition>(log, swap.overlap) : nullptr;
            if (swap.operation == "push") {
                local->pushScreen(b, transition, true, swap.overlap);
            } else if (swap.operation == "replace") {
                local->replaceScreen(b, transition, true, swap.overlap);
            } else {
                local->popScreen(transition, true, swap.overlap);
            }
            update();
            if (transition) {
                transition->midpoint();
                update();
            }
            // The load is answered even if the manager is already gone; that late answer must
            // reach nothing.
            if (b->loading()) {
                b->finishLoad();
            }
            update();
            if (transition) {
                transition->complete();
                update();
            }
            // Gives work put off to a later turn its chance to run, so anything left over would
            // show in the log.
            nextTurn();

            // The old screen is updated during a swap only while a transition
            // plays or the new one loads.
            const bool applies =
                (swap.transitioned || hook.find("transitionUpdate") == std::string::npos) &&
                (swap.transitioned || swap.held || hook != "A.update");
            const Log written = take();
            ASSERT_EQ(local == nullptr, applies);
            if (!applies) {
                EXPECT_TRUE(b->isRunning);
                continue;
            }
            // "destroyed" being the last entry shows that no hook or signal came after it.
            EXPECT_EQ(written.back(), "destroyed");
            EXPECT_EQ(a->screenManager, nullptr);
            EXPECT_EQ(b->screenManager, nullptr);
            // Destroying the manager does not stop a screen that has entered. B counts as running
            // just when it got its enterFinish, even if that hook was the one that destroyed the
            // manager.
            EXPECT_EQ(b->isRunning, std::find(written.begin(), written.end(), "B.enterFinish(A)") !=
                                        written.end());
            if (transition) {
                EXPECT_EQ(transition->screenManager(), nullptr);
            }
        }
    }
}

TEST_F(ScreenManagerTest, AHookMayDestroyTheManagerWhileItEndsAScreen) {
    struct Case {
        const char* hook;
        std::function<void(ScreenManager&)> end;
    };
    // Entries are compared whole here, with the argument: T is cleared with no screen to follow,
    // hence "(-)".
    const Case cases[] = {
        {"T.exitStart(-)",
         [](ScreenManager& m) {
             m.clear();
         }},
        {"B.unload",
         [](ScreenManager& m) {
             m.removeScreenBelow();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hook);
        auto local = std::make_unique<ScreenManager>();
        auto below = screen("B");
        // Keeps B loaded while T covers it, so that removeScreenBelow() has something to unload.
        below->runInBackground = true;
        auto top = screen("T");
        local->pushScreen(below);
        local->pushScreen(top);
        const auto destroyAt = [&](const std::string& entry) {
            if (entry == c.hook) {
                local.reset();
            }
        };
        below->onEntry = destroyAt;
        top->onEntry = destroyAt;
        // The hook destroys the manager while this member function is still running on it.
        c.end(*local);
        EXPECT_EQ(local, nullptr);
        EXPECT_EQ(top->screenManager, nullptr);
    }
}

TEST_F(ScreenManagerTest, BackgroundScreensStayLoadedWhileCovered) {
    auto menu = screen("M");
    menu->runInBackground = true;
    auto game = screen("G");
    manager.pushScreen(menu);
    // M gets no load hook although its shouldLoad is set, and no unload when covered or when it
    // comes back. G, an ordinary screen, gets both.
    EXPECT_EQ(take(), (Log{"swapStart", "M.addToDisplay", "M.enterStart(-)", "M.enterFinish(-)",
                           "swapFinish"}));
    manager.pushScreen(game);
    EXPECT_EQ(take(), (Log{"swapStart", "M.exitStart(G)", "M.removeFromDisplay", "M.exitFinish(G)",
                           "G.addToDisplay", "G.load", "G.enterStart(M)", "G.enterFinish(M)",
                           "swapFinish"}));
    manager.popScreen();
    EXPECT_EQ(take(), (Log{"swapStart", "G.exitStart(M)", "G.removeFromDisplay", "G.exitFinish(M)",
                           "G.unload", "M.addToDisplay", "M.enterStart(G)", "M.enterFinish(G)",
                           "swapFinish"}));
    EXPECT_EQ(manager.currentScreen(), menu.get());
}

TEST_F(ScreenManagerTest, RemovingTheScreenBelowUnloadsOnlyABackgroundScreen) {
    for (const bool background : {false, true}) {
        ScreenManager local;
        auto below = screen("L");
        below->runInBackground = background;
        local.pushScreen(below);
        local.pushScreen(screen("T"));
        EXPECT_EQ(local.screenBelow(), below.get());
        take();
        // Records whether the screen is still in the stack when it is unloaded: the unload comes
        // first, the removal after it.
        below->onUnload = [&] {
            log.push_back(local.screenBelow() == below.get() ? "still below" : "gone");
        };
        local.removeScreenBelow();
        // An ordinary screen was already unloaded when T covered it, so its removal calls no hook.
        EXPECT_EQ(take(), background ? (Log{"L.unload", "still below"}) : Log{});
        EXPECT_EQ(local.numScreens(), 1u);
        EXPECT_EQ(local.screenBelow(), nullptr);
        local.removeScreenBelow(); // one screen: nothing to remove
        EXPECT_EQ(local.numScreens(), 1u);
    }
}

TEST_F(ScreenManagerTest, StackingWithoutShowingDispatchesNothing) {
    auto a = screen("A");
    // The false asks for no showing: the screen goes on the stack but does not become the current
    // one.
    manager.pushScreen(a, nullptr, false);
    EXPECT_EQ(take(), Log{});
    EXPECT_EQ(manager.currentScreen(), nullptr);
    EXPECT_EQ(manager.numScreens(), 1u);
}

TEST_F(ScreenManagerTest, ASwapAskedForDuringALoadIsShownAfterItOnALaterTurn) {
    auto a = screen("A", true, true);
    auto b = screen("B");
    manager.pushScreen(a);
    // The stack grows at once, but B gets no hook until A's swap is over.
    manager.pushScreen(b); // A is still loading
    EXPECT_EQ(manager.numScreens(), 2u);
    EXPECT_EQ(take(), (Log{"swapStart", "A.addToDisplay", "A.load"}));
    a->finishLoad();
    // The end of A's load finishes A's swap only; the one to B starts on the next turn.
    EXPECT_EQ(take(), (Log{"A.enterStart(-)", "A.enterFinish(-)", "swapFinish"}));
    nextTurn();
    EXPECT_EQ(take(), (Log{"swapStart", "A.exitStart(B)", "A.removeFromDisplay", "A.exitFinish(B)",
                           "A.unload", "B.addToDisplay", "B.load", "B.enterStart(A)",
                           "B.enterFinish(A)", "swapFinish"}));
    EXPECT_EQ(manager.currentScreen(), b.get());
}

TEST_F(ScreenManagerTest, ALateOrRepeatedLoadAnswerEntersNothing) {
    auto a = screen("A", true, true);
    manager.pushScreen(a);
    // A copy of the answer, so the test can give it again after the screen has used it.
    auto answer = a->onLoadCallback;
    a->finishLoad();
    take();
    answer(); // the same answer again: the swap is over
    EXPECT_EQ(take(), Log{});

    auto b = screen("B", true, true);
    manager.pushScreen(b);
    auto late = b->onLoadCallback;
    // Ends the swap while B is still loading, so the answer below belongs to a swap that no longer
    // exists.
    manager.clear();
    take();
    late();
    EXPECT_EQ(take(), Log{});
    EXPECT_EQ(manager.currentScreen(), nullptr);
}

TEST_F(ScreenManagerTest, PoppingTheLastScreenRetiresItAndShowsNone) {
    auto a = screen("A");
    manager.pushScreen(a);
    take();
    manager.popScreen();
    // The signals are sent even though no screen comes in. On the empty stack below, a further pop
    // sends none.
    EXPECT_EQ(take(), (Log{"swapStart", "A.exitStart(-)", "A.removeFromDisplay", "A.exitFinish(-)",
                           "A.unload", "swapFinish"}));
    EXPECT_EQ(manager.currentScreen(), nullptr);
    manager.popScreen(); // empty: nothing
    manager.update();
    EXPECT_EQ(take(), Log{});
}

TEST_F(ScreenManagerTest, ReplacingOnAnEmptyStackPushes) {
    // Without a load to wait for, the screen runs as soon as the call returns.
    auto a = screen("A", false);
    manager.replaceScreen(a);
    EXPECT_EQ(manager.numScreens(), 1u);
    EXPECT_TRUE(a->isRunning);
}

TEST_F(ScreenManagerTest, AScreenMayPopItselfFromItsOwnUpdate) {
    auto a = screen("A");
    auto b = screen("B");
    manager.pushScreen(a);
    manager.pushScreen(b);
    // Removes B from the stack while the manager is in the middle of updating it.
    b->onUpdate = [this] {
        manager.popScreen();
    };
    manager.update();
    b->onUpdate = nullptr;
    EXPECT_EQ(manager.currentScreen(), a.get());
    EXPECT_EQ(b->screenManager, nullptr);
}

TEST_F(ScreenManagerTest, ClearEndsTheCurrentScreenOnly) {
    auto below = screen("L");
    auto top = screen("T");
    manager.pushScreen(below);
    manager.pushScreen(top);
    take();
    manager.clear();
    // Unlike a swap, clearing sends no signals and takes the screen off the display last, after
    // the unload. L gets no hook, since it was retired when T covered it.
    EXPECT_EQ(take(),
              (Log{"T.exitStart(-)", "T.exitFinish(-)", "T.unload", "T.removeFromDisplay"}));
    EXPECT_FALSE(top->isRunning);
    EXPECT_EQ(top->screenManager, nullptr);
    EXPECT_EQ(manager.numScreens(), 0u);
    EXPECT_EQ(manager.currentScreen(), nullptr);
}
