/*
 * Feeds batches of host events to a frame loop and checks which inputs each frame follows. A
 * recorder listens on a bare stage, writes every dispatched input into one string and closes that
 * string at each frame event. The table tests turn batches into expected strings, one entry a
 * turn, and a shared checker then confirms that nothing stays held and that presses and releases
 * balance. The rules under test are that a release waits for a later frame than its press, that
 * other events do not wait, and that held input stays bounded.
 */
#include "platform/host/FrameLoop.h"

#include "platform/classic/Stage.h"
#include "platform/gpu/RecordingRenderer.h"
#include "platform/gpu/Stage.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace platform;

namespace {

using Kind = HostEvent::Kind;
using Batch = std::vector<HostEvent>;

// The y of these pointer events is 0 throughout, since the notes keep only x.
HostEvent down(double x) {
    return HostEvent::pointer(Kind::PointerDown, x, 0);
}
HostEvent move(double x) {
    return HostEvent::pointer(Kind::PointerMove, x, 0);
}
HostEvent up(double x) {
    return HostEvent::pointer(Kind::PointerUp, x, 0);
}
HostEvent key(unsigned code) {
    return HostEvent::key(Kind::KeyDown, code);
}

/// A loop over a bare stage that writes down what each frame follows.
class RecordedLoop {
public:
    RecordedLoop() {
        auto& events = _stage.events;
        const auto record = [this](const char* name) {
            // The returned listener holds the recorder's address, so a recorder must stay where it
            // was built.
            return [this, name](PointerEvent& e) {
                note(std::string(e.lost ? "lost " : "") + name + " " +
                     std::to_string(int(e.stageX)));
            };
        };
        events.mouseDown.add(ListenerKey(this, 1), record("down"));
        events.mouseMove.add(ListenerKey(this, 2), record("move"));
        events.mouseUp.add(ListenerKey(this, 3), record("up"));
        events.keyDown.add(ListenerKey(this, 4),
                           [this](KeyEvent& e) { note("key " + std::to_string(e.keyCode)); });
        events.resize.add(ListenerKey(this, 6), [this](Event&) {
            note("resize " + std::to_string(_stage.stageWidth()));
        });
        // The frame event closes the entry. Input dispatched before it in the turn belongs to this
        // frame, and an empty string means a frame that followed no input.
        events.enterFrame.add(ListenerKey(this, 5), [this](Event&) {
            frames.push_back(_sinceFrame);
            _sinceFrame.clear();
        });
    }

    FrameLoop loop{_stage, _gpuStage, _renderer};
    /// By frame: the inputs dispatched since the frame before, space-separated.
    std::vector<std::string> frames;

private:
    void note(const std::string& what) { _sinceFrame += (_sinceFrame.empty() ? "" : " ") + what; }

    classic::Stage _stage;
    gpu::Stage _gpuStage{100, 100};
    gpu::RecordingRenderer _renderer;
    std::string _sinceFrame;
};

long countOf(const std::vector<std::string>& frames, const std::string& word) {
    long count = 0;
    for (const std::string& frame : frames) {
        // Occurrences are counted, not frames: "down 10 up 10 down 30" gives two for "down".
        for (std::size_t at = frame.find(word); at != std::string::npos;
             at = frame.find(word, at + 1)) {
            ++count;
        }
    }
    return count;
}

struct TurnCase {
    const char* what;
    /// The host's pumped events, one batch a turn.
    std::vector<Batch> batches;
    /// By turn, what each frame follows.
    std::vector<std::string> expected;
};

/// Runs the turns of `c` on a new loop and checks its frames, that nothing
/// waits afterwards and that every press had one release.
void expectFrames(const TurnCase& c) {
    SCOPED_TRACE(c.what);
    RecordedLoop recorded;
    // The expected frames set the number of turns. Once the batches run out the turns get no new
    // events, which lets held input come through: a tap is one batch but needs a second turn for
    // its release. A case needs at least as many expected entries as batches.
    for (std::size_t turn = 0; turn < c.expected.size(); ++turn) {
        const Batch none;
        recorded.loop.turn(turn < c.batches.size() ? c.batches[turn] : none);
    }
    EXPECT_EQ(recorded.frames, c.expected);
    // One more turn without events would bring out anything still held, so its frame must be
    // empty.
    recorded.loop.turn({});
    EXPECT_EQ(recorded.frames.back(), "") << "nothing is held any longer";
    // Losing the focus ends a press that the case left open, as after "down 40", so the two counts
    // can be compared in every case.
    const Batch focusLost{HostEvent::of(Kind::FocusLost)};
    recorded.loop.turn(focusLost);
    EXPECT_EQ(countOf(recorded.frames, "up"), countOf(recorded.frames, "down"));
}

} // namespace

TEST(FrameLoop, APressAndItsReleaseNeverReachTheSameFrame) {
    // The release held back also holds the pointer events behind it, to keep their order: two taps
    // in one batch take four frames. Keys pass it and arrive in their own turn. A release that
    // finds no open press, because the focus loss or deactivation already ended it, arrives as a
    // plain move.
    const TurnCase cases[] = {
        {"a tap", {{down(10), up(10)}}, {"down 10", "up 10", ""}},
        {"a tap that slides", {{down(10), move(20), up(20)}}, {"down 10", "move 20 up 20", ""}},
        {"two taps",
         {{down(10), up(10), down(10), up(10)}},
         {"down 10", "up 10", "down 10", "up 10"}},
        {"a release, then a quick tap",
         {{down(10)}, {up(10), down(30), up(30)}},
         {"down 10", "up 10", "down 30", "up 30"}},
        {"what is no pointer event passes a held release, in its own turn",
         {{down(10), up(10), key(65)}, {key(66)}},
         {"down 10 key 65", "up 10 key 66", ""}},
        {"a release and a move away",
         {{down(10), up(10), move(50)}},
         {"down 10", "up 10", "move 50"}},
        {"a slow release and a move away",
         {{down(10)}, {up(10), move(50), move(60)}},
         {"down 10", "up 10", "move 60"}},
        {"a release after the focus ended its press",
         {{down(10)}, {HostEvent::of(Kind::FocusLost)}, {up(20)}},
         {"down 10", "lost up 10", "move 20"}},
        {"a release after the app went away with its press",
         {{down(10)}, {HostEvent::of(Kind::Deactivate), up(20), HostEvent::of(Kind::Activate)}},
         {"down 10", "lost up 10 move 20"}},
        {"a slow press and release", {{down(10)}, {up(10)}}, {"down 10", "up 10", ""}},
        {"a press whose release is lost",
         {{down(10), HostEvent::hover(30, 0)}},
         {"down 10 lost up 30 move 30", ""}},
        {"a press, then another", {{down(10), down(40)}}, {"down 10 lost up 10 down 40", ""}},
    };
    for (const TurnCase& c : cases) {
        expectFrames(c);
    }
}

TEST(FrameLoop, TapsPumpedBeforeTheFocusOrTheAppWentReachTheStageAheadOfIt) {
    const HostEvent focusLost = HostEvent::of(Kind::FocusLost);
    const HostEvent deactivate = HostEvent::of(Kind::Deactivate);
    const HostEvent activate = HostEvent::of(Kind::Activate);
    // A focus loss or deactivation brings out what is held ahead of it, all in one frame, so that
    // finished taps get their real releases. Only a press without a release before that point ends
    // as lost. Taps that come after it are spread over frames again, as in "down 10 up 10", "down
    // 30", "up 30".
    const TurnCase cases[] = {
        {"a tap, then the focus lost", {{down(10), up(20), focusLost}}, {"down 10 up 20"}},
        {"two taps, then the focus lost",
         {{down(10), up(10), down(30), up(30), focusLost}},
         {"down 10 up 10 down 30 up 30"}},
        {"a tap, then the app gone and back",
         {{down(10), up(20), deactivate, activate}},
         {"down 10 up 20"}},
        {"taps held from earlier turns",
         {{down(10), up(10), down(30), up(30)}, {focusLost}},
         {"down 10", "up 10 down 30 up 30"}},
        {"a press held when the focus went",
         {{down(10), focusLost, up(20)}},
         {"down 10 lost up 10", "move 20"}},
        {"a tap, the focus lost, a tap",
         {{down(10), up(10), focusLost, down(30), up(30)}},
         {"down 10 up 10", "down 30", "up 30"}},
        {"the focus lost, then a tap", {{focusLost, down(10), up(10)}}, {"down 10", "up 10"}},
    };
    for (const TurnCase& c : cases) {
        expectFrames(c);
    }
}

TEST(FrameLoop, NothingButThePointerWaitsBehindABurstOfTaps) {
    struct Case {
        const char* what;
        HostEvent event;
        /// What the first frame follows once the event is through.
        const char* seen;
    };
    const Case cases[] = {
        {"a key", key(65), "key 65"},
        {"a resize", HostEvent::resize(50, 60), "resize 50"},
        {"a quit", HostEvent::of(Kind::Quit), ""},
    };
    // That makes 600 pointer events. At one a frame they would take 600 turns, while the loop
    // below allows fewer than 20.
    constexpr int taps = 300;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordedLoop recorded;
        Batch burst;
        for (int i = 0; i < taps; ++i) {
            burst.push_back(down(10));
            burst.push_back(up(10));
        }
        burst.push_back(c.event);
        const bool running = recorded.loop.turn(burst);
        // A quit must stop the loop in the very turn it arrives, even with the burst ahead of it.
        // There are no further frames to check then, so the case ends here.
        EXPECT_EQ(running, c.event.kind != Kind::Quit);
        if (!running) {
            continue;
        }
        // The event was queued last, behind all the taps, and must still show in the first frame.
        EXPECT_NE(recorded.frames.at(0).find(c.seen), std::string::npos) << recorded.frames[0];
        int turns = 1;
        // Turns without events drain what is held. The count starts at 1 for the turn that took
        // the burst.
        for (; recorded.loop.holdsInput(); ++turns) {
            ASSERT_LT(turns, 20) << "the taps held are not bounded";
            recorded.loop.turn({});
        }
        EXPECT_EQ(countOf(recorded.frames, "down"), taps) << "every tap reaches the stage";
        EXPECT_EQ(countOf(recorded.frames, "up"), taps);
        EXPECT_EQ(recorded.frames.back(), "up 10") << "the last taps keep frames of their own";
        // The last press and its release are still in separate frames, however many taps were
        // dispatched together before them.
        EXPECT_EQ(recorded.frames.end()[-2], "down 10");
    }
}

TEST(FrameLoop, HeldMovesAreJoinedIntoTheLast) {
    RecordedLoop recorded;
    // Only the press is dispatched in this turn. The release is held, and the moves behind it
    // shrink to the last, 40.
    recorded.loop.turn(Batch{down(10), up(10), move(20), move(30), move(40)});
    // This turn dispatches the release. The new move replaces the held 40, so the third frame
    // follows "move 50" alone.
    recorded.loop.turn(Batch{move(50)});
    recorded.loop.turn({});
    EXPECT_EQ(recorded.frames, (std::vector<std::string>{"down 10", "up 10", "move 50"}));
}

TEST(FrameLoop, AResetForgetsThePressAndTheTapsHeld) {
    RecordedLoop recorded;
    // One press is dispatched; its release and the whole second tap are held.
    recorded.loop.turn(Batch{down(10), up(10), down(20), up(20)});
    EXPECT_TRUE(recorded.loop.isPointerHeld());
    EXPECT_TRUE(recorded.loop.holdsInput());
    recorded.loop.resetPointer();
    EXPECT_FALSE(recorded.loop.isPointerHeld());
    EXPECT_FALSE(recorded.loop.holdsInput());
    // The reset gave no lost release and dropped the held events, so this release has no press to
    // end and arrives as a move.
    recorded.loop.turn(Batch{up(30)});
    EXPECT_EQ(recorded.frames, (std::vector<std::string>{"down 10", "move 30"}));
}
