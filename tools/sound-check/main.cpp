// sound-check: plays a music loop and a chime through the audio device, or
// silently through the null output when there is none, to hear the mixer and
// the audio tracks at work.
//
//   sound-check [seconds]

#include "framework/audio/Audio.h"
#include "platform/sdl/SdlAudioOutput.h"
#include "platform/sound/SoundSystem.h"
#include "platform/time/Time.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

// Synthesises three short sounds, registers them in one list and plays them through a music track
// and an effects track for a set time. The main loop stands in for a game's frame loop: each turn
// it may start a sound, then runs due timers, updates the audio and sleeps. Halfway through, the
// music changes once to the second loop. The output is chosen before the tracks are made, and both
// layers are reset at the end.
constexpr int RATE = 44100;

/// Notes of `noteSeconds` each, as plucked sines with a short decay.
platform::SoundPtr melody(std::initializer_list<double> hz, double noteSeconds) {
    // Four notes of 0.5 s give 4 * 22050 = 88200 samples, a loop of two seconds.
    const auto noteFrames = static_cast<std::size_t>(noteSeconds * RATE);
    std::vector<float> samples;
    for (const double f : hz) {
        for (std::size_t i = 0; i < noteFrames; ++i) {
            // Time restarts at 0 for each note, so every note begins at sin(0) = 0. Its strength
            // falls from 0.4 by exp(-4t), to about 0.05 after half a second.
            const double t = static_cast<double>(i) / RATE;
            samples.push_back(
                static_cast<float>(0.4 * std::exp(-4 * t) * std::sin(2 * M_PI * f * t)));
        }
    }
    return platform::Sound::fromSamples(std::move(samples), 1, RATE);
}

class CheckList : public framework::AudioList {
public:
    static constexpr int LOOP = 1, OTHER_LOOP = 2, CHIME = 3;
    // The sounds are computed once here; the registered functions capture the finished ones and
    // hand them out without synthesising again.
    CheckList() {
        const auto loop = melody({262, 330, 392, 330}, 0.5);
        const auto other = melody({220, 262, 330, 262}, 0.5);
        const auto chime = melody({1047}, 0.3);
        addAudioClass(
            LOOP, [loop] { return loop; }, 0.8);
        addAudioClass(
            OTHER_LOOP, [other] { return other; }, 0.8);
        addAudioClass(
            CHIME, [chime] { return chime; }, 1);
    }
};

} // namespace

int main(int argc, char** argv) {
    // Without an argument the run lasts 6 seconds, with the change of music at 3. atof gives 0 for
    // text that is no number, and the loop then ends on its first turn.
    const double seconds = argc > 1 ? std::atof(argv[1]) : 6.0;
    std::string error;
    if (auto device = platform::sdl::SdlAudioOutput::open(&error)) {
        // The rate has to be read before the next line moves the device away.
        std::printf("playing on the audio device at %d Hz\n", device->sampleRate());
        platform::SoundSystem::useOutput(std::move(device));
    } else {
        std::printf("no audio device (%s): playing silently\n", error.c_str());
    }

    using framework::Audio;
    const auto list = std::make_shared<CheckList>();
    Audio::setTrack(Audio::TrackName::Music, std::make_unique<framework::AudioTrack>(list));
    Audio::setTrack(Audio::TrackName::Sfx, std::make_unique<framework::AudioTrack>(list));
    Audio::music()->playLongAudioID(CheckList::LOOP);

    const auto start = std::chrono::steady_clock::now();
    const auto frame = std::chrono::milliseconds(16);
    bool crossFaded = false;
    for (int turn = 0;; ++turn) {
        // Time is measured by the clock and not by counting turns, because the sleep and the work
        // make a turn longer than 16 ms.
        const double elapsed =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (elapsed >= seconds) {
            break;
        }
        // The flag lets the change happen once; the time condition alone would hold on every later
        // turn.
        if (!crossFaded && elapsed >= seconds / 2) {
            Audio::music()->playLongAudioID(CheckList::OTHER_LOOP, {.crossFade = 1});
            crossFaded = true;
        }
        // Sixty turns of 16 ms make a chime about once a second. The last argument alternates: -1
        // on turns 0 and 120, 1 on turns 60 and 180.
        if (turn % 60 == 0) {
            Audio::sfx()->playShortAudioID(CheckList::CHIME, 1, 0, turn % 120 == 0 ? -1 : 1);
            std::printf("%5.1f s  music at %6.0f ms\n", elapsed,
                        Audio::music()->currentLongAudioChannel().position());
        }
        platform::Time::runDue();
        // The step in seconds matches the 16 ms sleep below, so the two should be changed
        // together.
        Audio::update(0.016);
        std::this_thread::sleep_for(frame);
    }
    Audio::reset();
    platform::SoundSystem::reset();
    return 0;
}
