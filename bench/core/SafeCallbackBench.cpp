#include "core/SafeCallback.h"

#include "platform/base/AutoreleasePool.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scheduler.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <thread>

namespace {

std::atomic<long> allocations {0};

// One engine frame as far as callbacks are concerned: the tick, the frame end, the pool.
void frame(platform::Director* director)
{
    director->getScheduler()->update(1.0f / 60.0f);
    director->getScheduler()->endFrame();
    platform::AutoreleasePool::getInstance().drain();
}

// Callbacks handed over on the engine thread per batch, run to completion (three frames).
void BM_SafeCallbackEngineThread(benchmark::State& state)
{
    platform::Director* director = platform::Director::getInstance();
    const auto batch = static_cast<int>(state.range(0));
    long fired = 0;
    for (auto _ : state) {
        for (int i = 0; i < batch; ++i) {
            zf::core::SafeCallback::run([&fired] { ++fired; });
        }
        frame(director);
        frame(director);
        frame(director);
    }
    benchmark::DoNotOptimize(fired);
    state.SetItemsProcessed(state.iterations() * batch);
    platform::Director::destroyInstance();
}
BENCHMARK(BM_SafeCallbackEngineThread)->Arg(1)->Arg(64)->Arg(1024);

// Callbacks handed over from a foreign thread through the engine queue.
void BM_SafeCallbackForeignThread(benchmark::State& state)
{
    platform::Director* director = platform::Director::getInstance();
    const auto batch = static_cast<int>(state.range(0));
    long fired = 0;
    for (auto _ : state) {
        std::thread sender([batch, &fired] {
            for (int i = 0; i < batch; ++i) {
                zf::core::SafeCallback::run([&fired] { ++fired; });
            }
        });
        sender.join();
        frame(director);
        frame(director);
        frame(director);
    }
    benchmark::DoNotOptimize(fired);
    state.SetItemsProcessed(state.iterations() * batch);
    platform::Director::destroyInstance();
}
BENCHMARK(BM_SafeCallbackForeignThread)->Arg(64)->Arg(1024);

// A frame with nothing handed over: reports the allocations per frame.
void BM_IdleFrame(benchmark::State& state)
{
    platform::Director* director = platform::Director::getInstance();
    zf::core::SafeCallback::run([] {});
    for (int i = 0; i < 4; ++i) {
        frame(director);
    }
    const long before = allocations.load();
    for (auto _ : state) {
        frame(director);
    }
    state.counters["allocs/frame"] =
        static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations());
    platform::Director::destroyInstance();
}
BENCHMARK(BM_IdleFrame);

} // namespace

// Counting replacements of the global allocation functions; GCC takes the free of
// a replaced operator new's memory for a mismatch.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}
