/*
 * Plays a 100 ms sound through an SDL audio output and turns the time loop by hand until the
 * completion arrives, which has to happen on the thread that turns it.
 */
#include "platform/sdl/SdlAudioOutput.h"

#include "platform/sound/SoundSystem.h"
#include "platform/time/Time.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include <gtest/gtest.h>

using platform::Sound;
using platform::SoundSystem;
using platform::Time;
using platform::sdl::SdlAudioOutput;

namespace {

// Runs on SDL's "dummy" driver (set for every test by CTest), whose thread
// pulls the mix at real-time pace like a sound card would.
TEST(SdlAudioOutputTest, PlaysThroughTheDeviceAndCompletesOnTheGameThread) {
    // The last argument 0 keeps a driver that the environment already names.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Time::reset();
    std::string error;
    auto output = SdlAudioOutput::open(&error);
    ASSERT_TRUE(output) << error;
    EXPECT_GT(output->sampleRate(), 0);
    // The sound system owns the output from here on, so the sample rate is read before the move.
    SoundSystem::useOutput(std::move(output));

    const auto sound = Sound::fromSamples(std::vector<float>(4000, 0.5f), 1, 40000); // 100 ms
    auto playing = sound->play(0, 1);
    ASSERT_TRUE(playing);
    bool completed = false;
    const auto gameThread = std::this_thread::get_id();
    playing->complete().add(platform::ListenerKey(&completed), [&] {
        completed = true;
        EXPECT_EQ(std::this_thread::get_id(), gameThread);
    });
    // The deadline turns a completion that never comes into a failed check instead of an endless
    // loop.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!completed && std::chrono::steady_clock::now() < deadline) {
        Time::runDue();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(completed);
    // An ended sound rests at its length, 4000 / 40000 s.
    EXPECT_NEAR(playing->position(), 100, 0.1);
    SoundSystem::reset();
}

} // namespace
