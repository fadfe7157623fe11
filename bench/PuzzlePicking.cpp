// Time to make a starting arrangement: the picker's, with the fast move count,
// against the same loop checked by the breadth-first move search. Then the
// time of a whole pick on days whose puzzles are generated: on normal days 14
// to 20 the generator often spends all its attempts looking for four clues
// without an inverted one before it is asked again.
#include "framework/utils/ArrayUtils.h"
#include "game/game/GameData.h"
#include "game/game/PuzzlePicker.h"
#include "platform/random/Random.h"

#include <numeric>

#include <benchmark/benchmark.h>

namespace {

using framework::ArrayUtils;

void StartingOrder(benchmark::State& state) {
    const auto marchers = static_cast<std::int32_t>(state.range(0));
    platform::Random::shared().seed(1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(game::PuzzlePicker::getRandomOrder(marchers));
    }
}

void StartingOrderBySearch(benchmark::State& state) {
    const auto marchers = static_cast<std::int32_t>(state.range(0));
    ArrayUtils::Order solution(static_cast<std::size_t>(marchers));
    std::iota(solution.begin(), solution.end(), 0);
    const int moves = marchers / 2;
    platform::Random::shared().seed(1);
    for (auto _ : state) {
        ArrayUtils::Order candidate;
        do {
            candidate = ArrayUtils::moveElementsRandomly(solution, moves);
        } while (ArrayUtils::countMovesToSameOrder(candidate, solution, moves + 1) != moves);
        benchmark::DoNotOptimize(candidate);
    }
}

void PickNextPuzzle(benchmark::State& state) {
    platform::Random::shared().seed(1);
    game::GameData::clearPuzzle();
    game::GameData::currentMode.setValue(game::GameData::MODE_NORMAL);
    game::GameData::currentScore.setValue(static_cast<std::int32_t>(state.range(0)));
    for (auto _ : state) {
        game::PuzzlePicker::pickNextPuzzle();
        benchmark::DoNotOptimize(game::PuzzlePicker::results());
    }
}

} // namespace

BENCHMARK(StartingOrder)->ArgName("marchers")->DenseRange(3, 8)->Unit(benchmark::kMicrosecond);
BENCHMARK(StartingOrderBySearch)->ArgName("marchers")->Arg(8)->Unit(benchmark::kMillisecond);

BENCHMARK(PickNextPuzzle)
    ->ArgName("normalDay")
    ->Arg(1)
    ->Arg(14)
    ->Arg(21)
    ->Arg(28)
    ->Iterations(30)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
