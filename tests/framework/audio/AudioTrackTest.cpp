/*
 * Plays sounds through AudioTrack on a silent output and checks the volume, position and stopped
 * state that the playing sounds report. Time moves by hand in two ways: `wait` advances the clock
 * and runs what is due, which ends sounds and starts loops or the next item of a sequence, while
 * `frame` does the same and then calls `Audio::update`, which fades need to move. The tracks draw
 * on one small list whose volumes enter the expected products. Sound handles are often taken
 * before a stop, fade or clear, because the track may drop its own reference to them afterwards.
 */
#include "framework/audio/AudioTrack.h"

#include "AudioFixture.h"
#include "support/SoundBytes.h"

#include <limits>

using audiotest::classOf;
using audiotest::level;
using framework::Audio;
using framework::AudioList;
using framework::AudioTrack;
using framework::LongAudioPlay;
using framework::ShortAudioItem;
using framework::ShortAudioSequence;

namespace {

// The last two ids fail in different ways: MISSING_FILE is in the list but has no bytes in the
// assets, while UNLISTED is in no list. The enum has `int` underneath, so its values can serve
// directly as ids and as items of a sequence.
enum : int { SHORT = 1, LONG = 2, OTHER_LONG = 3, FILE_SOUND = 4, MISSING_FILE = 5, UNLISTED = 9 };

// The class sounds sit at level 1, so a measured peak equals the volume they play at. The list
// volumes differ between the two long sounds, 0.5 and 0.25, which lets a fade test tell them
// apart.
class TestList : public AudioList {
public:
    TestList() {
        addAudioClass(SHORT, classOf(level(0.2)), 0.5, "short");
        addAudioClass(LONG, classOf(level(1.0)), 0.5);
        addAudioClass(OTHER_LONG, classOf(level(2.0)), 0.25);
        addAudioFile(FILE_SOUND, "sfx/file.wav", 0.8);
        addAudioFile(MISSING_FILE, "sfx/missing.ogg", 1);
        // A negative id with a name of its own, there to show that neither the sound nor the name
        // gets into the list.
        addAudioClass(-1, classOf(level(1.0)), 1, "negative");
    }
};

// Adds one real sound file and one track to the audio fixture.
class AudioTrackTest : public audiotest::AudioFixture {
protected:
    // The file has to be in `assets` before the base SetUp runs, since that is where the map is
    // handed to the asset source. Its length is 2400 samples / 8000 per second = 0.3 s.
    void SetUp() override {
        // A 300 ms file at full level.
        assets["sfx/file.wav"] = std::make_shared<platform::ByteArray>(soundtest::encode(
            std::vector<float>(2400, 1.0f), 1, 8000, SF_FORMAT_WAV | SF_FORMAT_FLOAT));
        AudioFixture::SetUp();
    }
    // Reads the volume from the sound itself, not from the channel's own `volume()`. It
    // dereferences the channel's sound, so a long sound must have been started first.
    double longVolume() const {
        return track.currentLongAudioChannel().channel()->soundTransform().volume;
    }

    // Built together with the test object, so before SetUp resets the audio service, and destroyed
    // after TearDown has reset it again.
    AudioTrack track{std::make_shared<TestList>()};
};

TEST_F(AudioTrackTest, VolumesAreTheProductOfCallListTrackModAndMaster) {
    AudioTrack shaped(std::make_shared<TestList>(), 0.5);
    shaped.setVolume(0.5);
    Audio::setMasterVolume(0.5);
    const double factors = 0.5 * 0.5 * 0.5; // track x volumeMod x master
    auto volumeOf = [](const platform::PlayingSoundPtr& sound) {
        // A play that returned no sound reads as -1, which no product here can equal, so it shows
        // up as a failed comparison and not as a null dereference.
        return sound ? sound->soundTransform().volume : -1.0;
    };
    EXPECT_DOUBLE_EQ(volumeOf(shaped.playShortAudioID(SHORT, 0.8)), 0.8 * 0.5 * factors);
    EXPECT_DOUBLE_EQ(volumeOf(shaped.playShortAudioID(FILE_SOUND, 0.8)), 0.8 * 0.8 * factors);
    EXPECT_DOUBLE_EQ(volumeOf(shaped.playShortAudioClass(classOf(level(1)), 0.8)), 0.8 * factors);
    EXPECT_DOUBLE_EQ(volumeOf(shaped.playShortAudioFile("sfx/file.wav", 0.8)), 0.8 * factors);

    shaped.playLongAudioID(LONG, {.volume = 0.8});
    EXPECT_DOUBLE_EQ(shaped.currentLongAudioChannel().volume(), 0.8 * 0.5 * factors);
    shaped.playLongAudioClass(classOf(level(1)), {.volume = 0.8});
    EXPECT_DOUBLE_EQ(shaped.currentLongAudioChannel().volume(), 0.8 * factors);
    EXPECT_EQ(shaped.currentLongAudioID(), LONG) << "a class play keeps the id";

    // A volume change leaves out the call's volume but keeps the list volume.
    shaped.setVolumeMod(1);
    // The playing sound was started as a class, yet LONG's list volume applies because the id was
    // kept. List 0.5 x track 0.5 x master 0.5 = 0.125, with volumeMod now 1 and the call's 0.8
    // gone.
    EXPECT_DOUBLE_EQ(shaped.currentLongAudioChannel().volume(), 0.5 * 0.5 * 0.5);

    const unsigned channel = shaped.createAudioChannel();
    shaped.playAudioChannelID(channel, OTHER_LONG, 0.8);
    EXPECT_DOUBLE_EQ(shaped.audioChannel(channel)->volume(), 0.8 * 0.25 * 0.5 * 0.5);
    EXPECT_EQ(shaped.audioChannel(channel)->currentAudioID, OTHER_LONG);
    // The new channel volume takes the place of the 0.8 given at the play call: 1 x 0.25 x 0.5 x
    // 0.5 = 0.0625.
    shaped.setAudioChannelVolume(channel, 1);
    EXPECT_DOUBLE_EQ(shaped.audioChannel(channel)->volume(), 0.25 * 0.5 * 0.5);
}

// The ids stand for four causes: 0, an id nobody added, a listed file without bytes, and a
// negative id that was offered to the list.
TEST_F(AudioTrackTest, UnplayableIdsPlayNothing) {
    for (const int id : {0, int(UNLISTED), int(MISSING_FILE), -1}) {
        EXPECT_FALSE(track.playShortAudioID(id)) << id;
        track.playLongAudioID(id);
        EXPECT_FALSE(track.isPlayingLongAudio()) << id;
    }
    EXPECT_FALSE(track.playShortAudioFile(""));
    EXPECT_FALSE(track.playShortAudioClass(nullptr));
    AudioTrack listless;
    EXPECT_FALSE(listless.playShortAudioID(SHORT));
    // The count catches a sound that was started although the call returned nothing.
    EXPECT_EQ(platform::SoundSystem::playingCount(), 0u);
    EXPECT_FALSE(track.audioList()->audioNames().contains("negative"));
}

// Asking for the id that is already current is ignored as a whole, volume included. Had the second
// call counted, the volume would be 0.2 x 0.5 = 0.1 and the position would be back at 0.
TEST_F(AudioTrackTest, TheCurrentLongIdIsNeitherRestartedNorChanged) {
    track.playLongAudioID(LONG, {.volume = 1});
    const auto playing = track.currentLongAudioChannel().channel();
    wait(300);
    track.playLongAudioID(LONG, {.volume = 0.2});
    EXPECT_EQ(track.currentLongAudioChannel().channel(), playing);
    EXPECT_DOUBLE_EQ(longVolume(), 0.5);
    EXPECT_NEAR(track.currentLongAudioChannel().position(), 300, 0.1);
}

// Both sounds move linearly over the same second: LONG from 0.5 to 0 and OTHER_LONG from 0 to
// 0.25, so half-way they stand at 0.25 and 0.125. The old sound moves to the previous channel, and
// reaching silence does not stop it.
TEST_F(AudioTrackTest, ACrossFadeFadesOneIdOutAndTheNextIn) {
    track.playLongAudioID(LONG);
    const auto first = track.currentLongAudioChannel().channel();
    track.playLongAudioID(OTHER_LONG, {.crossFade = 1});
    EXPECT_EQ(track.previousLongAudioChannel().channel(), first);
    EXPECT_DOUBLE_EQ(longVolume(), 0.0);
    frame(0.5);
    EXPECT_DOUBLE_EQ(first->soundTransform().volume, 0.25);
    EXPECT_DOUBLE_EQ(longVolume(), 0.125);
    frame(0.5);
    EXPECT_DOUBLE_EQ(first->soundTransform().volume, 0.0);
    EXPECT_DOUBLE_EQ(longVolume(), 0.25);
    EXPECT_FALSE(first->isStopped()) << "the faded-out sound plays on, silent";
    EXPECT_TRUE(Audio::isFading(&track));
    // The update that takes the last step still counts as fading; it takes one more to take the
    // track off the list of fades.
    frame(0.5);
    EXPECT_FALSE(Audio::isFading(&track)) << "one update after the last step";
    track.playLongAudioID(LONG);
    EXPECT_TRUE(first->isStopped()) << "the next long play stops it";
}

// With no long sound before it there is nothing to fade out, so the previous channel stays empty.
// One frame as long as the whole fade must land exactly on the list volume.
TEST_F(AudioTrackTest, ACrossFadeFromSilenceOnlyFadesIn) {
    track.playLongAudioID(LONG, {.crossFade = 1});
    EXPECT_FALSE(track.previousLongAudioChannel().channel());
    frame(1);
    EXPECT_DOUBLE_EQ(longVolume(), 0.5);
}

// The id and the sound end at different moments. The id is gone as soon as the call returns, the
// volume reaches 0 after one second, and the update after that stops the sound.
TEST_F(AudioTrackTest, FadeOutAndStopForgetsTheIdAtOnceAndStopsAtTheEnd) {
    track.playLongAudioID(LONG);
    const auto playing = track.currentLongAudioChannel().channel();
    track.fadeOutAndStopLongAudio(1);
    EXPECT_EQ(track.currentLongAudioID(), AudioTrack::NO_ID);
    frame(0.5);
    EXPECT_DOUBLE_EQ(longVolume(), 0.25);
    frame(0.5);
    EXPECT_FALSE(playing->isStopped());
    frame(0.1);
    EXPECT_TRUE(playing->isStopped());
    EXPECT_FALSE(track.isPlayingLongAudio());
    EXPECT_FALSE(Audio::isFading(&track));
}

// With zero seconds the target is ignored: 0.2 would have given 0.2 x 0.5 = 0.1. Fading out and
// stopping still stops, though not inside the call but at the next update.
TEST_F(AudioTrackTest, FadesOfNoTime) {
    track.playLongAudioID(LONG);
    track.fadeLongAudio(0.2, 0);
    frame(0.1);
    EXPECT_DOUBLE_EQ(longVolume(), 0.5) << "a fade of no time changes nothing";
    track.fadeOutAndStopLongAudio(0);
    EXPECT_FALSE(track.currentLongAudioChannel().channel()->isStopped());
    frame(0.1);
    EXPECT_TRUE(track.currentLongAudioChannel().channel()->isStopped());
}

// In each case the fade must be over in the service and in the channel alike, since a NaN or
// infinite time left in the arithmetic might never compare as finished.
TEST_F(AudioTrackTest, OddFadeValuesEndTheFadeAtADefinedVolume) {
    constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
    constexpr double FOREVER = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        double target;
        double seconds;
        bool andStop;
        double volume;
    };
    // A time that is no positive finite number is no time: the volume stays, and
    // a fade-out-and-stop stops at the next update. A target that is no number is silence.
    const Case cases[] = {
        {"NaN time", 0.2, NOT_A_NUMBER, false, 0.5},
        {"negative time", 0.2, -1, false, 0.5},
        {"zero time", 0.2, 0, false, 0.5},
        {"infinite time", 0.2, FOREVER, false, 0.5},
        {"NaN time, then stop", 0, NOT_A_NUMBER, true, 0.5},
        {"infinite time, then stop", 0, FOREVER, true, 0.5},
        {"NaN target", NOT_A_NUMBER, 0.2, false, 0.0},
    };
    for (const Case& c : cases) {
        // A new track for each case, so that no fade or volume carries over from the one before.
        AudioTrack music(std::make_shared<TestList>());
        music.playLongAudioID(LONG);
        const auto sound = music.currentLongAudioChannel().channel();
        if (c.andStop) {
            music.fadeOutAndStopLongAudio(c.seconds);
        } else {
            music.fadeLongAudio(c.target, c.seconds);
        }
        // The one case with a usable time lasts 0.2 s: two frames of 0.1 s bring it to its end and
        // the third lets the track stop counting as fading.
        for (int i = 0; i < 3; ++i) {
            frame(0.1);
        }
        EXPECT_FALSE(Audio::isFading(&music)) << c.name;
        EXPECT_FALSE(music.currentLongAudioChannel().isFading()) << c.name;
        EXPECT_DOUBLE_EQ(sound->soundTransform().volume, c.volume) << c.name;
        EXPECT_EQ(sound->isStopped(), c.andStop) << c.name;
    }
}

// The pause must store where the sound was, and the resumed sound must still know the call's
// volume (0.6 x 0.5 = 0.3) and the point its loops start from. The 5000 ms spent paused do not
// move the position.
TEST_F(AudioTrackTest, PauseAndResumeKeepThePositionVolumeAndResetStart) {
    track.playLongAudioID(LONG, {.volume = 0.6, .resetStart = 250});
    wait(700);
    track.pauseLongAudio();
    EXPECT_TRUE(track.isLongAudioPaused());
    EXPECT_FALSE(track.isPlayingLongAudio());
    EXPECT_EQ(track.getLongAudioPosition(), 700);
    wait(5000);
    track.resumeLongAudio();
    EXPECT_FALSE(track.isLongAudioPaused());
    EXPECT_EQ(track.currentLongAudioID(), LONG);
    EXPECT_NEAR(track.currentLongAudioChannel().position(), 700, 0.1);
    EXPECT_DOUBLE_EQ(longVolume(), 0.6 * 0.5);
    // The clock jumps 310 ms in one go and only then runs what is due, so the loop begins at that
    // moment and reads 250, not 260.
    wait(310); // the first pass ends at 300 ms, then the loops start at the reset start
    EXPECT_NEAR(track.currentLongAudioChannel().position(), 250, 0.1);
}

// The music has 1000 - 800 = 200 ms left, as long as the jingle, so both ends fall due in the same
// `wait`. Stopping the music from the jingle's listener must also cancel the loop that the end of
// the pass would start.
TEST_F(AudioTrackTest, AJingleThatStopsTheMusicStopsAResumedPassEndingWithIt) {
    track.playLongAudioID(LONG);
    wait(800);
    track.pauseLongAudio();
    AudioTrack effects(std::make_shared<TestList>());
    const auto jingle = effects.playShortAudioID(SHORT); // 200 ms, as the music has left
    jingle->complete().add(platform::ListenerKey(this), [&] { track.stopLongAudio(); });
    track.resumeLongAudio();
    // Without this the test would prove little: it is the end of a first pass that hands over to
    // the loops.
    ASSERT_TRUE(track.currentLongAudioChannel().inFirstPlay());
    wait(210);
    EXPECT_FALSE(track.isPlayingLongAudio());
    EXPECT_EQ(platform::SoundSystem::playingCount(), 0u) << "the music did not loop on";
}

// Resuming finds the sound again through its id. Under NO_ID there is nothing to find, so the call
// clears the paused state and leaves the track silent.
TEST_F(AudioTrackTest, ResumingAClassSoundWithoutAnIdPlaysNothing) {
    track.playLongAudioClass(classOf(level(1)));
    wait(100);
    track.pauseLongAudio();
    EXPECT_EQ(track.getLongAudioPosition(), 0) << "nothing was stored under no id";
    track.resumeLongAudio();
    EXPECT_FALSE(track.isLongAudioPaused());
    EXPECT_FALSE(track.isPlayingLongAudio());
}

// A volume change in mid-fade must also reach the fade's end value, or the next update would bring
// the sound back up.
TEST_F(AudioTrackTest, MuteDuringAFadeReachesSilence) {
    // Half-way through a fade to 0.5 (x list 0.5), mute: the fade ends at 0.
    track.playLongAudioID(LONG, {.crossFade = 1});
    frame(0.5);
    track.setVolume(0);
    frame(0.5);
    EXPECT_DOUBLE_EQ(longVolume(), 0.0);

    // A long play without a cross-fade ends the stale fade, so a mute is heard.
    track.setVolume(1);
    track.playLongAudioID(OTHER_LONG, {.crossFade = 2});
    frame(0.5);
    track.playLongAudioID(LONG);
    track.setVolume(0);
    EXPECT_DOUBLE_EQ(longVolume(), 0.0);
    // One more frame shows that the abandoned two-second fade does not write its own volume over
    // the mute.
    frame(0.5);
    EXPECT_DOUBLE_EQ(longVolume(), 0.0);
}

// The service owns these two tracks, and a master change is passed on to the long sound of each. A
// short sound keeps the volume it started with, here its list volume of 0.5.
TEST_F(AudioTrackTest, MasterVolumeSilencesLongSoundsOfEveryTrackButNotShortOnes) {
    Audio::setTrack(Audio::TrackName::Music, std::make_unique<AudioTrack>(track.audioList()));
    Audio::setTrack(Audio::TrackName::Sfx, std::make_unique<AudioTrack>(track.audioList()));
    Audio::music()->playLongAudioID(LONG);
    Audio::sfx()->playLongAudioID(OTHER_LONG);
    const auto shortSound = Audio::sfx()->playShortAudioID(SHORT);
    Audio::setMasterVolume(0);
    EXPECT_DOUBLE_EQ(Audio::music()->currentLongAudioChannel().volume(), 0.0);
    EXPECT_DOUBLE_EQ(Audio::sfx()->currentLongAudioChannel().volume(), 0.0);
    EXPECT_DOUBLE_EQ(shortSound->soundTransform().volume, 0.5);
    // Going back to 1 restores the list volume, so a master volume of 0 does not wipe out the
    // other factors.
    Audio::setMasterVolume(1);
    EXPECT_DOUBLE_EQ(Audio::music()->currentLongAudioChannel().volume(), 0.5);
}

// The second round depends on `stopLongAudio` forgetting the id. If LONG were still current, the
// next play would be ignored and nothing would start from position 0.
TEST_F(AudioTrackTest, TheEffectsTrackCarriesALongSoundBesideItsShortOnes) {
    // A marcher picked up, carried and put down, twice.
    for (int drag = 0; drag < 2; ++drag) {
        const auto pickUp = track.playShortAudioID(SHORT);
        track.playLongAudioID(LONG);
        const auto carried = track.currentLongAudioChannel().channel();
        EXPECT_NEAR(carried->position(), 0, 0.1) << drag;
        wait(400);
        EXPECT_FALSE(carried->isStopped());
        EXPECT_NEAR(carried->position(), 400, 0.1);
        track.stopLongAudio();
        EXPECT_TRUE(carried->isStopped());
        EXPECT_EQ(track.currentLongAudioID(), AudioTrack::NO_ID);
        const auto putDown = track.playShortAudioID(SHORT);
        EXPECT_FALSE(putDown->isStopped()) << "short sounds are not the long sound";
        // Lets the 200 ms short sounds run out before the next round.
        wait(1000);
    }
}

// The track keeps hold of the latest short sound: the level and the stop refer to `second`, while
// `first` plays on to its natural end. The level is 0.5 because samples at 1 play at list volume
// 0.5.
TEST_F(AudioTrackTest, ShortSoundsPlayOncePeakAndStop) {
    auto first = track.playShortAudioID(SHORT, 1, 0, 1);
    EXPECT_DOUBLE_EQ(first->soundTransform().pan, 1.0);
    auto second = track.playShortAudioID(SHORT);
    wait(50);
    EXPECT_NEAR(track.currentShortAudioLevel(), 0.5, 1e-6);
    track.setVolume(0.5);
    EXPECT_DOUBLE_EQ(second->soundTransform().volume, 0.5) << "volume changes miss short sounds";
    track.stopShortAudio();
    EXPECT_TRUE(second->isStopped());
    EXPECT_FALSE(first->isStopped());
    EXPECT_DOUBLE_EQ(track.currentShortAudioLevel(), 0.0);
    wait(200);
    EXPECT_TRUE(first->hasEnded());
}

// The caller's own list shows the progress: the item at the front is replaced by its playing sound
// and removed when that sound ends. The three last 200, 100 and 300 ms, and each wait runs 10 ms
// over, so one item ends per wait.
TEST_F(AudioTrackTest, ASequencePlaysInTurnAndCallsBackOnce) {
    auto sequence = std::make_shared<ShortAudioSequence>(
        ShortAudioSequence{SHORT, classOf(level(0.1)), std::string("sfx/file.wav")});
    int callbacks = 0;
    track.playShortAudioList(sequence, 1, [&] { ++callbacks; });
    ASSERT_EQ(sequence->size(), 3u);
    EXPECT_TRUE(std::holds_alternative<platform::PlayingSoundPtr>(sequence->front()));
    wait(210);
    EXPECT_EQ(sequence->size(), 2u);
    wait(110);
    EXPECT_EQ(sequence->size(), 1u);
    EXPECT_EQ(callbacks, 0);
    wait(310);
    EXPECT_EQ(callbacks, 1);
    wait(1000);
    EXPECT_EQ(callbacks, 1);
}

// Running out of items and meeting one that cannot play both count as the end, and both call back.
// After the first SHORT the unlisted id plays nothing, so the SHORT behind it is not reached.
TEST_F(AudioTrackTest, ASequenceEndsAtTheFirstItemThatPlaysNothing) {
    int callbacks = 0;
    track.playShortAudioList(std::make_shared<ShortAudioSequence>(), 1, [&] { ++callbacks; });
    EXPECT_EQ(callbacks, 1) << "an empty sequence calls back at once";
    track.playShortAudioList(
        std::make_shared<ShortAudioSequence>(ShortAudioSequence{SHORT, UNLISTED, SHORT}), 1,
        [&] { ++callbacks; });
    EXPECT_EQ(platform::SoundSystem::playingCount(), 1u);
    wait(210);
    EXPECT_EQ(callbacks, 2);
    EXPECT_EQ(platform::SoundSystem::playingCount(), 0u);
}

// A replaced sequence is cut off rather than finished, hence no callback for it, however long the
// clock runs on.
TEST_F(AudioTrackTest, ANewSequenceStopsTheOldOneWithoutItsCallback) {
    int firstCalls = 0, secondCalls = 0;
    auto first = std::make_shared<ShortAudioSequence>(ShortAudioSequence{SHORT, SHORT});
    track.playShortAudioList(first, 1, [&] { ++firstCalls; });
    // The front holds the playing sound as soon as the play call returns, and it must be fetched
    // before the next sequence stops it.
    const auto firstSound = std::get<platform::PlayingSoundPtr>(first->front());
    track.playShortAudioList(std::make_shared<ShortAudioSequence>(ShortAudioSequence{SHORT}), 1,
                             [&] { ++secondCalls; });
    EXPECT_TRUE(firstSound->isStopped());
    wait(1000);
    EXPECT_EQ(firstCalls, 0);
    EXPECT_EQ(secondCalls, 1);
}

// The track shares the list with its caller, so it cannot count on the front item still being
// there when a sound ends, when the track is destroyed or when another sequence begins. `then` is
// the event that follows the clearing; it gets the owning pointer by reference so that a case can
// destroy the track.
TEST_F(AudioTrackTest, ASequenceItsCallerEmptiedWhileItPlaysEndsCleanly) {
    struct Case {
        const char* name;
        std::function<void(std::unique_ptr<AudioTrack>& owner, int& nextCalls)> then;
        int callbacks;
        int nextCallbacks;
        bool soundStopped;
    };
    // A sound that runs out is not a stopped one, so `soundStopped` is true just where a new
    // sequence cuts it off. Destroying the track drops the callback but lets the sound play out.
    const Case cases[] = {
        {"its sound completes", [](auto&, int&) {}, 1, 0, false},
        {"the track goes", [](auto& owner, int&) { owner.reset(); }, 0, 0, false},
        {"a new sequence starts",
         [](auto& owner, int& nextCalls) {
             owner->playShortAudioList(
                 std::make_shared<ShortAudioSequence>(ShortAudioSequence{SHORT}), 1,
                 [&nextCalls] { ++nextCalls; });
         },
         0, 1, true},
    };
    for (const Case& c : cases) {
        auto owner = std::make_unique<AudioTrack>(std::make_shared<TestList>());
        auto sequence = std::make_shared<ShortAudioSequence>(ShortAudioSequence{SHORT, SHORT});
        int callbacks = 0, nextCalls = 0;
        owner->playShortAudioList(sequence, 1, [&] { ++callbacks; });
        const auto playing = std::get<platform::PlayingSoundPtr>(sequence->front());
        sequence->clear();
        c.then(owner, nextCalls);
        // Two waits leave time for two SHORT sounds in turn, so a wrongly started second item, or
        // a late callback, would show.
        wait(210);
        wait(210);
        EXPECT_EQ(callbacks, c.callbacks) << c.name;
        EXPECT_EQ(nextCalls, c.nextCallbacks) << c.name;
        EXPECT_EQ(playing->isStopped(), c.soundStopped) << c.name;
    }
}

// Numbering starts at 2, and an id whose entry is a file leaves the channel empty. Half-way
// through a one-second fade from 0.5 to 0 the volume is 0.25. Destroying a channel stops its
// sound, which is why the handle is fetched first.
TEST_F(AudioTrackTest, ExtraChannelsAreNumberedFromTwoAndFade) {
    EXPECT_EQ(track.createAudioChannel(), 2u);
    EXPECT_EQ(track.createAudioChannel(), 3u);
    track.playAudioChannelID(2, FILE_SOUND);
    EXPECT_FALSE(track.audioChannel(2)->channel()) << "files do not play on extra channels";
    track.playAudioChannelID(2, LONG);
    track.fadeAudioChannelToVolume(2, 0, 1);
    frame(0.5);
    EXPECT_DOUBLE_EQ(track.audioChannel(2)->volume(), 0.25);
    frame(0.5);
    frame(0.1);
    EXPECT_FALSE(Audio::isFading(&track));
    const auto sound = track.audioChannel(2)->channel();
    track.destroyAudioChannel(2);
    EXPECT_TRUE(sound->isStopped());
    EXPECT_EQ(track.audioChannel(2), nullptr);
    track.destroyAudioChannel(7); // no such channel: nothing happens
}

} // namespace
