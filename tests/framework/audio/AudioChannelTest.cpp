/*
 * Tests AudioChannel with a sound of one second, on the playback set up by the audio fixture. It
 * covers looping sounds whose first pass starts at an offset and which then restart from another
 * point, volume fades, and the handing over of a playing sound to a second channel. Playback moves
 * on with wait(), while a fade moves only by the seconds given to fadeUpdate().
 */
#include "framework/audio/AudioChannel.h"

#include "AudioFixture.h"

using framework::AudioChannel;
using platform::Sound;

namespace {

class AudioChannelTest : public audiotest::AudioFixture {
protected:
    platform::SoundPtr second = audiotest::level(1.0);
    AudioChannel channel;
};

TEST_F(AudioChannelTest, AFirstPassFromAnOffsetLoopsFromTheResetStart) {
    struct Case {
        double offset;
        double resetStart;
        double positionAt1250;
    };
    // From 500 ms: the first pass ends at 500 ms of clock, the loop restarts at
    // 100 ms and is 750 ms in at 1,250. From 0 the reset start is not used.
    for (const Case c : {Case{500, 100, 850}, Case{0, 100, 250}}) {
        AudioChannel ch;
        ch.play(second, 1, Sound::LOOP_FOREVER, c.offset, c.resetStart);
        // From 0 no separate first pass is needed, as the whole sound loops: 1,250 ms wraps at
        // 1,000 and leaves 250.
        EXPECT_EQ(ch.inFirstPlay(), c.offset != 0);
        // Steps of 10 ms let the end of the first pass be noticed close to its time. The restart
        // may come up to one step late, hence the tolerance of 10.1.
        for (int i = 0; i < 125; ++i) {
            wait(10);
        }
        EXPECT_NEAR(ch.position(), c.positionAt1250, 10.1) << c.offset;
        EXPECT_FALSE(ch.inFirstPlay());
        ch.stop();
    }
}

TEST_F(AudioChannelTest, AFadeStepsLinearlyAndLandsOnItsTarget) {
    channel.play(second, 0, Sound::LOOP_FOREVER);
    // From 0 to 0.5 in one second, each quarter second adds 0.125. The step that lands on the
    // target still returns true; the one after it returns false.
    channel.fadeToVolume(0.5, 1);
    for (const double expected : {0.125, 0.25, 0.375, 0.5}) {
        EXPECT_TRUE(channel.fadeUpdate(0.25));
        EXPECT_DOUBLE_EQ(channel.volume(), expected);
        EXPECT_DOUBLE_EQ(channel.channel()->soundTransform().volume, expected);
    }
    EXPECT_FALSE(channel.fadeUpdate(0.25));
    EXPECT_DOUBLE_EQ(channel.volume(), 0.5);
}

TEST_F(AudioChannelTest, AFrameLongerThanTheFadeEndsExactlyOnTheTarget) {
    channel.play(second, 1, Sound::LOOP_FOREVER);
    channel.fadeToVolume(0.2, 0.5);
    // The step is four times as long as the fade. Without a stop at the target the volume would
    // run on from 1 to -2.2.
    EXPECT_TRUE(channel.fadeUpdate(2.0));
    EXPECT_DOUBLE_EQ(channel.volume(), 0.2);
    EXPECT_FALSE(channel.isFading());
}

TEST_F(AudioChannelTest, AVolumeSetDuringAFadeRedirectsItsEnd) {
    channel.play(second, 0, Sound::LOOP_FOREVER);
    channel.fadeToVolume(0.5, 1);
    channel.fadeUpdate(0.5);
    // Halfway through, the volume is 0.25 and stays there for now: just the target changes. The
    // remaining half second leads down to 0, by way of 0.125.
    channel.setVolume(0);
    EXPECT_DOUBLE_EQ(channel.volume(), 0.25);
    channel.fadeUpdate(0.25);
    EXPECT_DOUBLE_EQ(channel.volume(), 0.125);
    channel.fadeUpdate(0.25);
    EXPECT_DOUBLE_EQ(channel.volume(), 0.0);
    EXPECT_FALSE(channel.fadeUpdate(0.25));
}

TEST_F(AudioChannelTest, PlayAndStopEndARunningFadeSoALaterVolumeTakesEffect) {
    for (const bool byStop : {false, true}) {
        AudioChannel ch;
        ch.play(second, 0, Sound::LOOP_FOREVER);
        ch.fadeToVolume(1, 2);
        ch.fadeUpdate(0.5);
        if (byStop) {
            ch.stop();
        }
        ch.play(second, 0.8, Sound::LOOP_FOREVER);
        // A fade that was still running would pull the volume away from 0.8, and would take the
        // mute below as its new target instead of applying it at once.
        EXPECT_FALSE(ch.fadeUpdate(0.5)) << byStop;
        ch.setVolume(0); // mute
        EXPECT_DOUBLE_EQ(ch.channel()->soundTransform().volume, 0.0) << byStop;
        ch.stop();
    }
}

TEST_F(AudioChannelTest, AHandedOverFirstPassRestartsOnTheReceivingChannel) {
    channel.play(second, 0.5, Sound::LOOP_FOREVER, 600, 200);
    AudioChannel receiver;
    receiver.transferSoundFrom(channel);
    // The duty to restart must move with the sound. If the giver kept it as well, both channels
    // would restart at the end of the first pass and two sounds would play.
    EXPECT_TRUE(receiver.inFirstPlay());
    EXPECT_FALSE(channel.inFirstPlay());
    EXPECT_DOUBLE_EQ(receiver.volume(), 0.5);
    EXPECT_EQ(receiver.channel(), channel.channel());
    EXPECT_DOUBLE_EQ(receiver.resetStartTime(), 200);
    wait(410); // the first pass ended at 400 ms; the completion comes with this turn
    EXPECT_NE(receiver.channel(), channel.channel()) << "the receiver restarted the sound";
    EXPECT_NEAR(receiver.position(), 200, 0.1);
    EXPECT_EQ(platform::SoundSystem::playingCount(), 1u) << "and the giver did not";
}

TEST_F(AudioChannelTest, AStoppedFirstPassIsNotRestartedByItsCompletion) {
    channel.play(second, 1, Sound::LOOP_FOREVER, 500, 100);
    const auto firstPass = channel.channel();
    // The channel keeps its handle after a stop, so a restart by the late completion would show as
    // a different pointer.
    channel.stop();
    firstPass->complete().dispatch(); // as another listener before the channel's might see it
    EXPECT_TRUE(channel.channel() == firstPass) << "no new handle";
    wait(0);
    EXPECT_EQ(platform::SoundSystem::playingCount(), 0u);
}

TEST_F(AudioChannelTest, WithoutAHandleNothingFadesOrKeepsAVolume) {
    std::vector<platform::PlayingSoundPtr> taken;
    // Plays until the sound system hands out no more. The channel's own play then gets no handle,
    // so no fade may start and the position reads 0.
    while (auto sound = second->play(0, Sound::LOOP_FOREVER)) {
        taken.push_back(sound);
    }
    channel.play(second, 0.5, 1);
    EXPECT_FALSE(channel.channel());
    channel.fadeToVolume(1, 1);
    EXPECT_FALSE(channel.fadeUpdate(0.5));
    EXPECT_DOUBLE_EQ(channel.position(), 0);
}

} // namespace
