/*
 * Times calls from native code to Java methods through JavaBridge, and one call in the other
 * direction, against a JavaRegistry that runs in process. Each benchmark builds its own
 * FilledRegistry, which fills the registry and makes it the bridge's instance before the timed
 * loop starts.
 */
#include "platform/bridge/JavaRegistry.h"

#include <benchmark/benchmark.h>

#include <atomic>

using namespace platform;

namespace {

constexpr const char* CLASS = "jp/co/zofarin/libzfcore/sound/CricketSoundManager";

// A registry holding about as many methods as the stand-ins define.
class FilledRegistry {
public:
    FilledRegistry()
    {
        // These entries are not called; they only give the lookup of the two real methods a filled
        // table to search.
        for (int i = 0; i < 100; ++i) {
            registry.defineMethod(CLASS, "method" + std::to_string(i), "()V", nullptr);
        }
        registry.defineMethod(CLASS, "isPlaying", "()Z", [](const JavaArguments&) { return JavaValue(true); });
        registry.defineMethod(CLASS, "playSE", "(Ljava/lang/String;FZ)I",
                              [](const JavaArguments&) { return JavaValue(std::int32_t {7}); });
        // The bridge gets the address of a member, so this object must outlive the calls made
        // through it.
        JavaBridge::setInstance(&registry);
    }

    void trimLog()
    {
        // Clearing on every 4096th call spreads its cost thinly over the timed iterations.
        if (++calls % 4096 == 0) {
            registry.clearLog();
        }
    }

    JavaRegistry registry;
    int calls = 0;
};

void BM_BoolCallWithoutArguments(benchmark::State& state)
{
    FilledRegistry filled;
    for (auto _ : state) {
        benchmark::DoNotOptimize(JavaBridge::callStaticBoolMethod(CLASS, "isPlaying", "()Z"));
        filled.trimLog();
    }
}
BENCHMARK(BM_BoolCallWithoutArguments);

void BM_PlayEffectCall(benchmark::State& state)
{
    FilledRegistry filled;
    // Built once, so making this string is not part of the timing.
    const std::string cue = "se_slide";
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            JavaBridge::callStaticIntMethod(CLASS, "playSE", "(Ljava/lang/String;FZ)I", cue, 1.0f, false));
        filled.trimLog();
    }
}
BENCHMARK(BM_PlayEffectCall);

void BM_MissingMethod(benchmark::State& state)
{
    FilledRegistry filled;
    for (auto _ : state) {
        benchmark::DoNotOptimize(JavaBridge::callStaticBoolMethod(CLASS, "absent", "()Z"));
    }
}
BENCHMARK(BM_MissingMethod);

// One native fired on the Java thread and waited for: the round trip of an answer.
void BM_NativeRoundTrip(benchmark::State& state)
{
    FilledRegistry filled;
    // Atomic because the handler increments it on the Java thread while the benchmark thread reads
    // it.
    std::atomic<int> received {0};
    filled.registry.registerNativeMethod(CLASS, "nativeAnswer", NativeMethodSignature::INT,
                                         std::function<void(std::int32_t)>([&](std::int32_t) { ++received; }));
    for (auto _ : state) {
        filled.registry.fireNative(CLASS, "nativeAnswer", std::tuple<std::int32_t> {1});
        // Waiting inside the loop makes each iteration a full round trip; without it, only the
        // firing would be timed.
        filled.registry.waitForJavaThread();
        filled.trimLog();
    }
    benchmark::DoNotOptimize(received.load());
}
BENCHMARK(BM_NativeRoundTrip);

} // namespace
