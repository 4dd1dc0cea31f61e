#include "platform/storage/UserDefault.h"

#include <benchmark/benchmark.h>

#include <cstdio>

using platform::UserDefault;

namespace {

void BM_TypedRead(benchmark::State& state)
{
    UserDefault store(BENCH_OUTPUT_DIR "read-settings.plist");
    for (int i = 0; i < 100; ++i) {
        store.setIntegerForKey("area_1_stage_" + std::to_string(i) + "_played", i);
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.getIntegerForKey("area_1_stage_57_played"));
    }
}
BENCHMARK(BM_TypedRead);

// One set and flush of a store holding the given number of keys: the cost of
// every persisted settings write, fsync included.
void BM_SetAndFlush(benchmark::State& state)
{
    const std::string path = BENCH_OUTPUT_DIR "flush-settings.plist";
    std::remove(path.c_str());
    UserDefault store(path);
    for (int i = 0; i < state.range(0); ++i) {
        store.setIntegerForKey("key_" + std::to_string(i), i);
    }
    int counter = 0;
    for (auto _ : state) {
        store.setIntegerForKey("total_play_count", ++counter);
        benchmark::DoNotOptimize(store.flush());
    }
}
BENCHMARK(BM_SetAndFlush)->Arg(10)->Arg(300)->Unit(benchmark::kMicrosecond);

} // namespace
