// Time per generated puzzle at each (marchers, clues) size the game and the
// puzzle banks use.
#include "game/logic/MarcherGenerator.h"
#include "platform/random/Random.h"

#include <benchmark/benchmark.h>

namespace {

void Generate(benchmark::State& state) {
    const auto marchers = static_cast<std::int32_t>(state.range(0));
    const auto clues = static_cast<std::int32_t>(state.range(1));
    // Seeded once, outside the timed loop: successive iterations draw on one continuing stream and
    // so meet different puzzles, while a repeated run meets the same ones. The generator's lambda
    // holds this object by reference, so it must be declared first and outlive the generator.
    platform::Random random(20240101);
    game::logic::MarcherGenerator generator([&random] { return random.next(); });
    for (auto _ : state) {
        auto puzzle = generator.findElementsAndRules(marchers, clues, 100000);
        if (!puzzle) {
            state.SkipWithError("no puzzle within the attempts");
            break;
        }
        benchmark::DoNotOptimize(puzzle);
    }
}

} // namespace

BENCHMARK(Generate)
    ->ArgNames({"marchers", "clues"})
    ->Args({3, 2})
    ->Args({4, 4})
    ->Args({5, 5})
    ->Args({6, 6})
    ->Args({7, 7})
    ->Args({8, 8})
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
