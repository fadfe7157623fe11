/*
 * Tests playing sounds against a clock moved by hand: positions, repeats, peaks, stopping and the
 * delivery of completions. A test starts a sound, moves the clock and runs the loop with wait(),
 * then reads the position or the completion counters. Completions arrive from
 * SoundSystem::update() or a turn of the loop, not from play(). The hardest rules concern
 * completions due on the same turn, where an earlier one may stop, reset or destroy what a later
 * one needs.
 */
#include "platform/sound/SoundSystem.h"

#include "platform/sound/RecordingSoundOutput.h"
#include "platform/time/Time.h"

#include <functional>
#include <memory>

#include <gtest/gtest.h>

using platform::ManualClock;
using platform::PlayingSound;
using platform::PlayingSoundPtr;
using platform::Sound;
using platform::SoundSystem;
using platform::Time;

namespace {

/// Null output on a manual clock; `wait` advances it and runs one turn of the loop.
class SoundSystemTest : public ::testing::Test {
protected:
    // The clock goes in first and TearDown takes things away in reverse, so the sound system has
    // the manual clock for the whole test.
    void SetUp() override {
        Time::useClock(clock);
        SoundSystem::reset();
    }
    void TearDown() override {
        SoundSystem::reset();
        Time::reset();
    }
    void wait(std::int64_t ms) {
        clock->advance(ms);
        Time::runDue();
    }
    // Returns an index into `counts`. The listener shares ownership of its counter, so it does not
    // depend on the vector's storage. Call it once for each sound: the key is the fixture, and a
    // signal refuses a key it already holds.
    int completionsOf(const PlayingSoundPtr& sound) {
        auto count = std::make_shared<int>(0);
        sound->complete().add(platform::ListenerKey(this), [count] { ++*count; });
        counts.push_back(count);
        return counts.size() - 1;
    }

    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::vector<std::shared_ptr<int>> counts;
    // One second, constant 0.5.
    std::shared_ptr<Sound> second = Sound::fromSamples(std::vector<float>(8000, 0.5f), 1, 8000);
};

TEST_F(SoundSystemTest, PositionFollowsTheClockAndWrapsToTheStartOffset) {
    auto sound = second->play(200, 2);
    ASSERT_TRUE(sound);
    EXPECT_NEAR(sound->position(), 200, 0.1);
    // Moves the clock without a turn of the loop, so the position has to follow the clock by
    // itself.
    clock->advance(300);
    EXPECT_NEAR(sound->position(), 500, 0.1);
    clock->advance(600); // 1,100 ms into the sound: the first repeat began at 200 ms
    EXPECT_NEAR(sound->position(), 300, 0.1);
}

// A pass from 200 ms to the end lasts 800 ms, and every repeat starts at 200 ms again. Three loops
// therefore mean four passes, 3200 ms.
TEST_F(SoundSystemTest, LoopCountsAreRepeatsAfterTheFirstPass) {
    struct Case {
        int loops;
        std::int64_t playsMs;
    };
    for (const Case c : {Case{0, 800}, Case{1, 1600}, Case{3, 3200}}) {
        auto sound = second->play(200, c.loops);
        const int done = completionsOf(sound);
        // Looks 5 ms before the end and 5 ms after it, so one repeat too many or too few would
        // show.
        wait(c.playsMs - 5);
        EXPECT_EQ(*counts[done], 0) << c.loops;
        wait(10);
        EXPECT_EQ(*counts[done], 1) << c.loops;
        EXPECT_NEAR(sound->position(), 1000, 0.1) << "an ended sound rests at its end";
        wait(5000);
        EXPECT_EQ(*counts[done], 1) << c.loops;
    }
}

TEST_F(SoundSystemTest, CompletionComesOnALaterTurnNeverInsideTheCall) {
    // Starts past the end of a one second sound, so it is over at once. The listener is attached
    // after play() and must still be called.
    auto beyondTheEnd = second->play(5000, 0);
    const int done = completionsOf(beyondTheEnd);
    SoundSystem::update();
    EXPECT_EQ(*counts[done], 1) << "an update delivers it";
    auto again = second->play(5000, 0);
    const int later = completionsOf(again);
    EXPECT_EQ(*counts[later], 0);
    // Moves no time; it only runs what is already due.
    wait(0);
    EXPECT_EQ(*counts[later], 1) << "and so does the next turn of the loop";
}

TEST_F(SoundSystemTest, CompletionsSurviveAClockReplacedMidPlay) {
    auto sound = second->play(0, 0);
    const int done = completionsOf(sound);
    // The fixture's own pointer is replaced as well, so that wait() moves the new clock.
    clock = std::make_shared<ManualClock>();
    Time::useClock(clock); // drops every pending timeout
    // No other sound is started after the swap, so the first sound's completion depends on this
    // start to set delivery going again.
    second->play(0, 0);
    wait(1100);
    EXPECT_EQ(*counts[done], 1);
}

TEST_F(SoundSystemTest, AStoppedSoundFreezesItsPositionAndNeverCompletes) {
    auto sound = second->play(0, Sound::LOOP_FOREVER);
    const int done = completionsOf(sound);
    wait(250);
    // Position and completion are both looked at two seconds later, more than a whole pass, so a
    // sound that went on running would show.
    sound->stop();
    wait(2000);
    EXPECT_NEAR(sound->position(), 250, 0.1);
    EXPECT_EQ(*counts[done], 0);
    EXPECT_EQ(SoundSystem::playingCount(), 0u);
}

/// Holds a sound and counts its completions on itself; stops the sound when destroyed.
class Owner {
public:
    Owner(PlayingSoundPtr played, int& completions)
        : _sound(std::move(played)), _completions(completions) {
        // The listener holds a bare `this`, and the sound can outlive its Owner. That works only
        // because the destructor stops the sound, and a stopped sound does not complete.
        _sound->complete().add(platform::ListenerKey(this), [this] { ++_completions; });
    }
    ~Owner() { _sound->stop(); }
    // A copy would stop the shared sound when it went away, while the listener stayed tied to the
    // first Owner.
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

    PlayingSound& sound() { return *_sound; }

private:
    PlayingSoundPtr _sound;
    // Lives outside the Owner, so a test can read it after the Owner is destroyed.
    int& _completions;
};

TEST_F(SoundSystemTest, ACompletionSeesWhatEarlierOnesOfTheSameTurnDid) {
    struct Case {
        const char* name;
        // Gets the owning pointer by reference, so that a case can destroy the other Owner from
        // inside the completion.
        std::function<void(PlayingSound& self, std::unique_ptr<Owner>& other)> onComplete;
        int otherCompletions;
    };
    // Stopping the other sound, resetting the system or destroying the Owner must cancel a
    // completion already due on this turn, hence 0. Stopping itself or updating from within must
    // leave the other with exactly one, neither lost nor doubled.
    const Case cases[] = {
        {"stops the other", [](PlayingSound&, auto& other) { other->sound().stop(); }, 0},
        {"stops itself", [](PlayingSound& self, auto&) { self.stop(); }, 1},
        {"resets the system", [](PlayingSound&, auto&) { SoundSystem::reset(); }, 0},
        {"destroys the other's owner", [](PlayingSound&, auto& other) { other.reset(); }, 0},
        {"updates again", [](PlayingSound&, auto&) { SoundSystem::update(); }, 1},
    };
    for (const Case& c : cases) {
        int otherCompletions = 0;
        // Started before the other sound, so its completion is delivered first and can act on the
        // one still waiting.
        auto self = second->play(0, 0);
        auto other = std::make_unique<Owner>(second->play(0, 0), otherCompletions);
        self->complete().add(platform::ListenerKey(this), [&] { c.onComplete(*self, other); });
        wait(1010); // both end before this turn's update
        EXPECT_EQ(otherCompletions, c.otherCompletions) << c.name;
        EXPECT_EQ(SoundSystem::playingCount(), 0u) << c.name;
        // A second wait would bring out a completion that was merely delayed, or one delivered
        // twice.
        wait(1010);
        EXPECT_EQ(otherCompletions, c.otherCompletions) << c.name;
    }
}

TEST_F(SoundSystemTest, EndlessLoopsPlayUntilStopped) {
    auto sound = second->play(0, Sound::LOOP_FOREVER);
    const int done = completionsOf(sound);
    // Ten whole passes and 250 ms of the eleventh.
    wait(10'250);
    EXPECT_NEAR(sound->position(), 250, 0.1);
    EXPECT_EQ(*counts[done], 0);
    EXPECT_EQ(SoundSystem::playingCount(), 1u);
}

TEST_F(SoundSystemTest, AClockJumpOfHoursKeepsPositionsAndEnds) {
    auto looping = second->play(0, Sound::LOOP_FOREVER);
    auto once = second->play(100, 5);
    const int done = completionsOf(once);
    // Three hours are a whole number of one second passes, so 250 ms remain. The other sound plays
    // 6 passes of 900 ms, 5.4 s in all, and must complete once although its end was passed in a
    // single jump.
    wait(3 * 3'600'000 + 250);
    EXPECT_NEAR(looping->position(), 250, 0.1);
    EXPECT_EQ(*counts[done], 1);
}

TEST_F(SoundSystemTest, PeaksFollowTheTransform) {
    // Fully to the right at half volume, the constant 0.5 peaks at 0.25 on that side and at
    // nothing on the left.
    auto sound = second->play(0, 0, {0.5, 1.0});
    wait(100);
    EXPECT_FLOAT_EQ(sound->leftPeak(), 0.0f);
    EXPECT_FLOAT_EQ(sound->rightPeak(), 0.25f);
    sound->setSoundTransform({1.0, 0.0});
    wait(100);
    EXPECT_FLOAT_EQ(sound->leftPeak(), 0.5f);
    EXPECT_EQ(sound->soundTransform(), (platform::SoundTransform{1.0, 0.0}));
}

TEST_F(SoundSystemTest, AFireAndForgetSoundStaysAliveUntilItEnds) {
    // Only a weak pointer is kept, so the sound system alone has to hold the sound while it plays.
    std::weak_ptr<platform::PlayingSound> watch = second->play(0, 0);
    EXPECT_FALSE(watch.expired());
    wait(1001);
    // Release is only expected after a further turn, not within the one that passes the end.
    wait(1);
    EXPECT_TRUE(watch.expired());
}

} // namespace

TEST_F(SoundSystemTest, ARecordingOutputListsEverySoundStartedAndStillKeepsTime) {
    auto output = std::make_unique<platform::RecordingSoundOutput>();
    // Taken before the move and good until TearDown, as the sound system then owns the output.
    platform::RecordingSoundOutput& recorder = *output;
    SoundSystem::useOutput(std::move(output));
    const auto first = second->play(250, 2, {0.5, -1});
    second->play();
    ASSERT_EQ(recorder.starts().size(), 2u);
    // Compares pointers, so the record has to name the very sound that was played.
    EXPECT_EQ(recorder.starts()[0].sound, second);
    EXPECT_EQ(recorder.starts()[0].startMs, 250);
    EXPECT_EQ(recorder.starts()[0].loops, 2);
    EXPECT_EQ(recorder.starts()[0].transform, (platform::SoundTransform{0.5, -1}));
    EXPECT_EQ(recorder.starts()[1].loops, 0);
    wait(500);
    // 250 + 500 ms: recording does not stop the sound from advancing with the clock.
    EXPECT_NEAR(first->position(), 750, 1);
    recorder.clear();
    EXPECT_TRUE(recorder.starts().empty());
}
