// Update and batch filling of a busy page: 50 playing timelines and 200
// visible images. Reports the heap allocations of a steady frame, counted by
// the replaced global operator new below.
#include "framework/kine/player/KinePlayer.h"

#include "framework/kine/data/KineClipBuilder.h"
#include "platform/gpu/Texture.h"

#include <atomic>
#include <cstdlib>
#include <new>

#include <benchmark/benchmark.h>

namespace {

std::atomic<std::size_t> allocations{0};

} // namespace

// Out of line, so that the compiler never pairs an inlined free with a new.
[[gnu::noinline]] void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new[](std::size_t size) {
    return operator new(size);
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete[](void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using namespace framework::kine;

constexpr int GROUPS = 10;
constexpr int ITEMS_PER_GROUP = 4;
constexpr int IMAGES_PER_ITEM = 5;
constexpr int IMAGE_COUNT = GROUPS * ITEMS_PER_GROUP * IMAGES_PER_ITEM;

/// Ten groups of two frames, each holding four items of eight frames, each
/// item showing five images that move from frame to frame: 50 timelines
/// below the root, 200 images on screen.
KineClipPtr busyPage() {
    KineSymbol root(1);
    for (int g = 0; g < GROUPS; ++g) {
        auto group = std::make_shared<KineSymbol>(2);
        for (int i = 0; i < ITEMS_PER_GROUP; ++i) {
            auto item = std::make_shared<KineSymbol>(8);
            for (int k = 0; k < IMAGES_PER_ITEM; ++k) {
                const int image = (g * ITEMS_PER_GROUP + i) * IMAGES_PER_ITEM + k;
                for (int f = 1; f <= 8; ++f) {
                    item->image(f, "image" + std::to_string(k), image,
                                platform::Matrix{1, 0, 0, 1, 10.0 * k + f, 3.0 * f}, {4, 4});
                }
            }
            group->timeline({1, 2}, "item" + std::to_string(i), item,
                            platform::Matrix{0.8, 0.6, -0.6, 0.8, 60.0 * i, 0});
        }
        root.timeline(1, "group" + std::to_string(g), group,
                      platform::Matrix{1, 0, 0, 1, 0, 70.0 * g});
    }
    return std::make_shared<KineClip>(KineClipBuilder::build(root));
}

std::shared_ptr<KinePlayer::ImageList> atlasImages() {
    auto texture = std::make_shared<platform::gpu::Texture>(platform::image::RgbaImage(64, 64));
    auto images = std::make_shared<KinePlayer::ImageList>();
    for (int k = 0; k < IMAGE_COUNT; ++k) {
        images->push_back(std::make_shared<platform::gpu::Image>(
            std::make_shared<platform::gpu::SubTexture>(texture)));
    }
    return images;
}

/// Renders and updates by `step` ms per iteration, after a warm-up that
/// grows every pool and buffer, and reports the allocations of each frame.
void measureFrames(benchmark::State& state, KinePlayer& player, double step) {
    player.setImageList(atlasImages());
    for (int warm = 0; warm < 64; ++warm) {
        player.render();
        player.update(step);
    }
    const std::size_t before = allocations.load();
    std::size_t frames = 0;
    for (auto _ : state) {
        player.render();
        player.update(step);
        benchmark::DoNotOptimize(player.graphic().items().data());
        ++frames;
    }
    state.counters["allocs/frame"] =
        static_cast<double>(allocations.load() - before) / static_cast<double>(frames);
    state.counters["images"] = static_cast<double>(player.graphic().items().size());
}

/// One screen update at 60 frames a second: every timeline plays at 30, so
/// about every other update advances them all and the batch is rebuilt.
void BM_KinePlayerBusyPage(benchmark::State& state) {
    KinePlayer player(busyPage());
    measureFrames(state, player, 1000.0 / 60);
}
BENCHMARK(BM_KinePlayerBusyPage)->Unit(benchmark::kMicrosecond);

/// The worst case: every update advances every timeline and redraws.
void BM_KinePlayerBusyPageEveryFrameDirty(benchmark::State& state) {
    KinePlayer player(busyPage());
    measureFrames(state, player, 34);
}
BENCHMARK(BM_KinePlayerBusyPageEveryFrameDirty)->Unit(benchmark::kMicrosecond);

/// A still scene: nothing advances, nothing is rebuilt.
void BM_KinePlayerStillPage(benchmark::State& state) {
    KinePlayer player(busyPage());
    player.stopAll();
    measureFrames(state, player, 1000.0 / 60);
}
BENCHMARK(BM_KinePlayerStillPage)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
