// The random player: plays the real game on the headless host with seeded
// random input and checks the run's invariants after every frame and step.
//
//   MONKEY_SECONDS  wall-time budget of the run (default 3)
//   MONKEY_SEED     the first seed (default 1); each seed plays a fresh install
//   MONKEY_STEPS    steps per seed (default 3000); when given, only MONKEY_SEED
//                   is played, for exactly that many steps, whatever the budget
//   MONKEY_CONCURRENT  1: the background jobs run beside the frames, so picks
//                   come late and the game quits during them; a seed then no
//                   longer replays exactly
//
// A finding names its seed and step; MONKEY_SEED=<seed> MONKEY_STEPS=<step>
// plays it again.

#include "game/QVConfig.h"
#include "game/screens/GameplayFixture.h"
#include "game/screens/MonkeyPlayer.h"
#include "game/screens/RunInvariants.h"
#include "platform/files/AppFolders.h"
#include "platform/random/Random.h"
#include "platform/store/LocalStore.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

/// UBSan ends a run by abort, which the handler below hears, and not by exit.
extern "C" __attribute__((used)) const char* __ubsan_default_options() {
    return "abort_on_error=1:print_stacktrace=1";
}

namespace {

using game::GameData;
using game::QVConfig;
using Clock = std::chrono::steady_clock;

std::optional<std::int64_t> fromEnvironment(const char* name) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0') {
        return std::nullopt;
    }
    return std::strtoll(text, nullptr, 10);
}

/// The seed and step under way, for a report written by a crash or a sanitizer.
char whereabouts[96] = "";

void printWhereabouts() {
    const ssize_t written = write(STDERR_FILENO, whereabouts, std::strlen(whereabouts));
    static_cast<void>(written);
}

extern "C" void onFatalSignal(int signal) {
    printWhereabouts();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

class MonkeyTest : public screentest::GameplayFixture {
protected:
    MonkeyTest() {
        if (__sanitizer_set_death_callback != nullptr) {
            __sanitizer_set_death_callback(printWhereabouts);
        }
        std::signal(SIGABRT, onFatalSignal);
        std::signal(SIGSEGV, onFatalSignal);
    }
    ~MonkeyTest() override {
        std::signal(SIGABRT, SIG_DFL);
        std::signal(SIGSEGV, SIG_DFL);
        whereabouts[0] = '\0';
    }

    /// Game time played by every seed so far, in ms.
    std::int64_t played = 0;
    /// The latest day any run reached.
    std::int32_t deepest = 0;
    /// The hard-to-reach paths taken, over every seed.
    screentest::MonkeyPlayer::Reached reached;
    /// Background jobs run beside the frames instead of before each turn.
    bool besideJobs = false;

    /// Plays `seed` on a fresh install for `steps` steps, or until `deadline`,
    /// adding what each step did to `log` when given. Returns false after
    /// reporting a finding.
    bool play(std::uint64_t seed, std::int64_t steps, std::optional<Clock::time_point> deadline,
              std::vector<std::string>* log = nullptr) {
        freshInstall();
        if (besideJobs) {
            runJobsBesideFrames();
        }
        platform::Random::shared().seed(seed ^ GAME_STREAM);
        screentest::RunInvariants invariants;
        std::string finding;
        std::optional<screentest::MonkeyPlayer> player;
        auto restart = [&] {
            stop();
            startQuietly(*player);
            invariants.restarted(player->now());
        };
        player.emplace(
            seed, host, [this]() -> game::GameplayScreen& { return screen(); }, restart,
            [&] {
                // A release counts once it has reached the stage: a quick tap's
                // waits a turn in the loop.
                if (finding.empty()) {
                    finding = invariants.checkFrame(
                        screen(), player->buttonHeld() || host.hasPendingInput(), player->now());
                }
            },
            besideJobs);
        startQuietly(*player);
        if (platform::Random install(seed ^ INSTALL_STREAM); install.next() < OLD_SAVE_SHARE) {
            continueOldSave(install);
            quieten(*player);
        }
        std::deque<std::string> recent;
        for (std::int64_t step = 1; step <= steps; ++step) {
            std::snprintf(whereabouts, sizeof whereabouts, "\nmonkey: seed %llu, step %lld\n",
                          static_cast<unsigned long long>(seed), static_cast<long long>(step));
            recent.push_back(std::to_string(step) + ": " + player->step());
            if (log != nullptr) {
                log->push_back(recent.back());
            }
            if (recent.size() > 30) {
                recent.pop_front();
            }
            deepest = std::max(deepest, GameData::currentScore.value());
            if (finding.empty()) {
                finding = invariants.checkStoredRun();
            }
            if (finding.empty()) {
                finding = invariants.checkTraces(folders.traces);
            }
            if (HasFatalFailure() && finding.empty()) {
                finding = "the game could not start again";
            }
            if (!finding.empty()) {
                std::ostringstream report;
                report << "monkey: seed " << seed << ", step " << step << ", " << player->now()
                       << " ms of game time: " << finding << "\nlast steps:\n";
                for (const std::string& line : recent) {
                    report << "  " << line << "\n";
                }
                report << "replay: MONKEY_SEED=" << seed << " MONKEY_STEPS=" << step
                       << " test_game_screens --gtest_filter=MonkeyTest.RandomPlayKeepsTheRunSound";
                ADD_FAILURE() << report.str();
                return false;
            }
            if (deadline && Clock::now() > *deadline) {
                break;
            }
        }
        played += player->now();
        reached += player->reached();
        stop();
        return true;
    }

private:
    /// One seed gives the player, the game and the install streams of their own.
    static constexpr std::uint64_t GAME_STREAM = 0x9e3779b97f4a7c15;
    static constexpr std::uint64_t INSTALL_STREAM = 0xc2b2ae3d27d4eb4f;

    /// The share of installs that hold a player's old save.
    static constexpr double OLD_SAVE_SHARE = 0.5;

    /// The app started as a player starts it.
    void startQuietly(screentest::MonkeyPlayer& player) {
        start();
        quieten(player);
    }

    /// The app's links open nothing, and its quit goes to the player.
    static void quieten(screentest::MonkeyPlayer& player) {
        QVConfig::gotoStore = [](const std::string&) {
        };
        QVConfig::gotoWebsite = [](const std::string&) {
        };
        QVConfig::quitApp = [&player] {
            player.quitRequested();
        };
    }

    /// The save of a player who has played for a while: a run of either
    /// mode on a later day (the big bands and long clue lists), restarted.
    void continueOldSave(platform::Random& random) {
        const bool hard = random.next() < 0.5;
        const auto day = 1 + static_cast<std::int32_t>(random.next() * 80);
        GameData::gamesPlayed.setValue(1 + static_cast<std::int32_t>(random.next() * 20));
        GameData::bestScore.setValue(static_cast<std::int32_t>(random.next() * 80));
        GameData::bestScoreHard.setValue(static_cast<std::int32_t>(random.next() * 60));
        GameData::currentTime.setValue(QVConfig::startTime.value());
        resumeRunAt(day, hard ? GameData::MODE_HARD : GameData::MODE_NORMAL);
    }

    /// No app running and nothing stored.
    void freshInstall() {
        stop();
        const std::filesystem::path storage = platform::files::AppFolders::storageFolder();
        for (const auto& entry : std::filesystem::directory_iterator(storage)) {
            std::filesystem::remove_all(entry.path());
        }
        platform::LocalStore::reset();
    }
};

TEST_F(MonkeyTest, RandomPlayKeepsTheRunSound) {
    const std::int64_t seconds = fromEnvironment("MONKEY_SECONDS").value_or(3);
    const std::optional<std::int64_t> replaySteps = fromEnvironment("MONKEY_STEPS");
    const auto seed = static_cast<std::uint64_t>(fromEnvironment("MONKEY_SEED").value_or(1));
    besideJobs = fromEnvironment("MONKEY_CONCURRENT").value_or(0) != 0;
    if (replaySteps) {
        play(seed, *replaySteps, std::nullopt);
        return;
    }
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(seconds);
    std::uint64_t last = seed;
    while (play(last, 3000, deadline) && Clock::now() < deadline) {
        ++last;
    }
    std::printf("monkey: seeds %llu to %llu, %.1f hours of game time, days up to %d\n",
                static_cast<unsigned long long>(seed), static_cast<unsigned long long>(last),
                played / 3.6e6, deepest);
    std::printf("monkey: to the background with a press held %d times, resumed between two days "
                "%d times; %d late picks, %d quits while a job ran\n",
                reached.backgroundWhileHeld, reached.resumesBetweenDays, reached.latePicks,
                reached.quitsBesideJobs);
}

TEST_F(MonkeyTest, TheSameSeedPlaysTheSameGame) {
    std::vector<std::string> first;
    std::vector<std::string> again;
    ASSERT_TRUE(play(7, 40, std::nullopt, &first));
    ASSERT_TRUE(play(7, 40, std::nullopt, &again));
    EXPECT_EQ(first, again);
}

} // namespace
