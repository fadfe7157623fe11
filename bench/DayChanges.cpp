// The longest frame of the real game through forty day changes, in each mode.
//
// The store edition runs on the headless host over the built assets, pinned to
// one core. Each day the clues are viewed with the arrow button, the marchers
// are put in the solution order with one move counted, and March is pressed;
// the band walks off, the next day's puzzle is picked and its band walks on.
// Every frame advances the manual clock by 16 ms and is timed on the wall
// clock, so a pick that runs inside a frame shows as that frame's length.
// Background work runs beside the frames, as on the desktop host. The shared
// random source is seeded for each run, so runs repeat their days.
//
// The game's folders go in the temporary folder (TMPDIR, or /tmp), on the
// disk, so the saves' writes are counted as the game makes them; their syncs
// to disk run on the store's worker. TMPDIR=/dev/shm leaves the disk out.
#include "game/GameOnHost.h"
#include "game/game/KineDrag.h"
#include "game/screens/GameplayScreen.h"
#include "game/screens/MarchingBand.h"
#include "platform/jobs/RunningJobs.h"
#include "platform/random/Random.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <numeric>
#include <stdexcept>
#include <thread>

#include <benchmark/benchmark.h>
#include <sched.h>

namespace {

using game::GameData;
using game::GameplayScreen;

constexpr std::int64_t FRAME_MS = 16;
constexpr std::int32_t LAST_DAY = 40;
/// Runs per mode, seeded 1, 2, ...: the longest frame over all of them counts.
constexpr int RUNS = 5;

/// Keeps the calling thread, and every thread it starts, on the core it runs on.
class OneCore {
public:
    OneCore() {
        sched_getaffinity(0, sizeof(_before), &_before);
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(sched_getcpu(), &one);
        sched_setaffinity(0, sizeof(one), &one);
    }
    ~OneCore() { sched_setaffinity(0, sizeof(_before), &_before); }
    OneCore(const OneCore&) = delete;
    OneCore& operator=(const OneCore&) = delete;

private:
    cpu_set_t _before{};
};

/// One run of forty days, timing every frame.
class DayChangeRun {
public:
    explicit DayChangeRun(std::int32_t mode) : _mode(mode) {
        _game.host().setWaitsForJobs(false);
        // A player past the tutorial and the offer of hard mode.
        GameData::gamesPlayed.setValue(1);
        GameData::bestScore.setValue(LAST_DAY + 1);
        if (!waitUntil([this] { return screen() != nullptr && onPage(GameplayScreen::PAGE_TITLE); },
                       10000)) {
            throw std::runtime_error("the title page never showed (are the assets built?)");
        }
    }

    /// From the title through the last day's change; only these frames count.
    void play() {
        _longestMs = 0;
        _frames = 0;
        const bool hard = _mode == GameData::MODE_HARD;
        tap(hard ? 5 : -310, 250, 315, 100); // "hardBtn" or "playBtn"
        for (std::int32_t day = 1; day <= LAST_DAY; ++day) {
            if (!waitUntil([this] { return onPage(GameplayScreen::PAGE_GAME); }, 20000)) {
                throw std::runtime_error("day " + std::to_string(day) + " never came");
            }
            solveDay();
            if (!waitUntil([this] { return onPage(GameplayScreen::PAGE_SUCCESS); }, 2000)) {
                throw std::runtime_error("day " + std::to_string(day) + " was not solved");
            }
        }
        if (!waitUntil([this] { return onPage(GameplayScreen::PAGE_GAME); }, 20000)) {
            throw std::runtime_error("the day after the last never came");
        }
    }

    double longestFrameMs() const { return _longestMs; }
    std::int64_t frames() const { return _frames; }

private:
    GameplayScreen* screen() {
        return dynamic_cast<GameplayScreen*>(_game.screens().currentScreen());
    }
    bool onPage(std::int32_t page) {
        return screen()->currentPage() == page && !screen()->isSwitchingPage();
    }

    /// One turn, timed. Turns run back to back, but while a background job
    /// runs they keep the desktop host's pace, so that the job has the share
    /// of the core that it has in the game.
    void frame() {
        const bool paced = platform::jobs::RunningJobs::count() > 0;
        const auto start = std::chrono::steady_clock::now();
        _game.host().clock().advance(FRAME_MS);
        _game.host().turn();
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - start;
        _longestMs = std::max(_longestMs, took.count());
        ++_frames;
        if (paced) {
            std::this_thread::sleep_until(start + std::chrono::milliseconds(FRAME_MS));
        }
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            frame();
        }
    }
    bool waitUntil(const std::function<bool()>& done, std::int64_t ms) {
        for (std::int64_t waited = 0; waited < ms; waited += FRAME_MS) {
            if (done()) {
                return true;
            }
            frame();
        }
        return done();
    }
    /// Presses and releases the middle of a button's area, two frames apart.
    void tap(double x, double y, double w, double h) {
        _game.host().press(x + w / 2, y + h / 2);
        frames(2);
        _game.host().release(x + w / 2, y + h / 2);
        frames(2);
    }

    void solveDay() {
        const auto clues = game::PuzzlePicker::results()->ruleSet.size();
        for (std::size_t i = 1; i < clues; ++i) {
            tap(315, -340, 300, 205); // "arrowRightBtn"
        }
        auto& order = *screen()->band()->drag()->order();
        std::iota(order.begin(), order.end(), 0);
        GameData::currentMoves.setValue(1);
        tap(310, 220, 310, 130); // "marchBtn"
    }

    gametest::GameOnHost _game;
    std::int32_t _mode;
    double _longestMs = 0;
    std::int64_t _frames = 0;
};

void DayChanges(benchmark::State& state) {
    const auto mode = static_cast<std::int32_t>(state.range(0));
    const OneCore oneCore;
    double longest = 0;
    std::int64_t frames = 0;
    std::uint64_t seed = 0;
    for (auto _ : state) {
        platform::Random::shared().seed(++seed);
        DayChangeRun run(mode);
        run.play();
        longest = std::max(longest, run.longestFrameMs());
        frames += run.frames();
    }
    state.counters["longest_frame_ms"] = longest;
    state.counters["frames"] = static_cast<double>(frames);
}

} // namespace

BENCHMARK(DayChanges)
    ->ArgName("mode")
    ->Arg(GameData::MODE_NORMAL)
    ->Arg(GameData::MODE_HARD)
    ->Iterations(RUNS)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

BENCHMARK_MAIN();
