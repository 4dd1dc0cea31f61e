/*
 * Times reading and writing a property list shaped like a sprite sheet, with the sheet generated
 * in memory so that no file access is measured. Both benchmarks prepare their input before the
 * timed loop, which leaves only the parse or the serialisation inside it.
 */
#include "platform/storage/PropertyList.h"

#include <benchmark/benchmark.h>

using platform::PropertyList;
using platform::Value;
using platform::ValueMap;

namespace {

// A sprite sheet description with the given number of frames.
ValueMap spriteSheet(int frames)
{
    ValueMap frameMap;
    for (int i = 0; i < frames; ++i) {
        // The x coordinate wraps to stay below 2048: frame 61 gives 2074 % 2048 = 26.
        frameMap["frame_" + std::to_string(i) + ".png"] = Value(ValueMap {
            {"frame", Value("{{" + std::to_string(i * 34 % 2048) + ",0},{32,32}}")},
            {"offset", Value("{0,0}")},
            {"rotated", Value(i % 2 == 0)},
            {"sourceColorRect", Value("{{0,0},{32,32}}")},
            {"sourceSize", Value("{32,32}")},
        });
    }
    return ValueMap {{"frames", Value(frameMap)},
                     {"metadata", Value(ValueMap {{"format", Value(2)}, {"textureFileName", Value("sheet.png")}})}};
}

void BM_ReadSpriteSheet(benchmark::State& state)
{
    const std::string xml = PropertyList::toXml(spriteSheet(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        benchmark::DoNotOptimize(PropertyList::mapFromString(xml));
    }
    // Total bytes over all iterations, from which the library reports a throughput that can be
    // compared between the 50 and 500 frame sheets.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * xml.size()));
}
BENCHMARK(BM_ReadSpriteSheet)->Arg(50)->Arg(500);

void BM_WriteSpriteSheet(benchmark::State& state)
{
    const ValueMap sheet = spriteSheet(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(PropertyList::toXml(sheet));
    }
}
BENCHMARK(BM_WriteSpriteSheet)->Arg(500);

} // namespace
