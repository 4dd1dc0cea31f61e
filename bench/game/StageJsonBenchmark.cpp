// A stage JSON of 100 objects read and built into a level, against a plain rapidjson parse
// of the same text.
#include "tests/game/system/fuzz/HeadlessStageAssets.h"

#include "game/system/Level.h"
#include "game/system/LevelLoader.h"
#include "platform/base/AutoreleasePool.h"

#include <benchmark/benchmark.h>
#include <rapidjson/document.h>

#include <string>

namespace {

// 100 entries: the two balls, four walls and a mix of the plain and gimmick kinds.
std::string hundredObjectStage()
{
    // These six entries plus the 94 added by the loop below make the 100. The bracket opened here
    // is closed only in the return statement.
    std::string text = R"([{"type":12,"position":[100,500]},{"type":13,"position":[1000,500]},)"
                       R"({"type":14,"typeValue":0},{"type":14,"typeValue":1},{"type":14,"typeValue":2},)"
                       R"({"type":14,"typeValue":3})";
    // Each template holds %X exactly once, as the loop replaces only the first match, and replace
    // would throw if find came back with npos.
    const char* kinds[] = {
        R"({"type":0,"position":[%X,120],"size":[40.5,20],"rotation":15})",
        R"({"type":8,"position":[%X,300],"size":[30,30],"rotation":0})",
        R"({"type":1,"position":[%X,200],"radius":12.5,"rotation":0})",
        R"({"type":9,"position":[%X,400],"radius":10,"rotation":0})",
        R"({"type":3,"position":[%X,250],"size":[40,30],"rotation":30})",
        R"({"type":10,"position":[%X,450],"size":[20,20],"rotation":0})",
        R"({"type":4,"position":[%X,560],"size":[60,30],"rotation":0})",
        R"({"type":15,"size":[50,15],"position":[%X,350],"rotation":0,"fadeouttime":1})",
    };
    // 94 is 11 rounds of the 8 kinds and 6 more, so the first six kinds appear 12 times and the
    // last two 11 times.
    for (int i = 0; i < 94; ++i) {
        std::string entry = kinds[i % 8];
        // x moves on by 11 an entry and wraps within 60 to 1059: entry 90 lies at 1050, entry 91
        // at 61.
        entry.replace(entry.find("%X"), 2, std::to_string(60 + (i * 11) % 1000));
        text += "," + entry;
    }
    return text + "]";
}

const std::string& stageText()
{
    // Runs once, on the first call from whichever benchmark comes first, so the assets are set up
    // before a level is built and setup stays outside the timed loops.
    static const std::string text = [] {
        HeadlessStageAssets::setUp();
        return hundredObjectStage();
    }();
    return text;
}

void BM_StageJsonReadAndBuild(benchmark::State& state)
{
    const std::string& text = stageText();
    for (auto _ : state) {
        Level* level = LevelLoader::getInstance()->getLevel(text, false);
        benchmark::DoNotOptimize(level);
        state.PauseTiming();
        // Drained with the clock stopped, so that freeing pooled objects is not counted and they
        // do not pile up over the iterations.
        platform::AutoreleasePool::getInstance().drain();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StageJsonReadAndBuild)->Unit(benchmark::kMicrosecond);

void BM_StageJsonPlainParse(benchmark::State& state)
{
    const std::string& text = stageText();
    for (auto _ : state) {
        // Made and destroyed inside the iteration, so the time includes freeing the parsed tree.
        rapidjson::Document document;
        document.Parse(text.c_str(), text.size());
        benchmark::DoNotOptimize(document.IsArray());
    }
}
BENCHMARK(BM_StageJsonPlainParse)->Unit(benchmark::kMicrosecond);

void BM_StageJsonWrite(benchmark::State& state)
{
    Level* level = LevelLoader::getInstance()->getLevel(stageText(), false);
    // Held by a reference of its own for the whole loop, given back by the release below.
    level->retain();
    for (auto _ : state) {
        benchmark::DoNotOptimize(LevelLoader::getInstance()->getJson(level));
    }
    level->release();
}
BENCHMARK(BM_StageJsonWrite)->Unit(benchmark::kMicrosecond);

} // namespace
