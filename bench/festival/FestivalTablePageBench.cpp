// One page of the festival table at 852 high: twelve festival cards, each with the live
// miniature of a stage of 40 objects (boxes, circles and gears around the two balls),
// built as a swipe brings the page into view.
//
// Goal: the page builds in at most 8 ms, so a swipe does not stutter.
#include "bench/support/HeadlessBenchWindow.h"

#include "app/common/SpriteFrameManager.h"
#include "app/common/SpriteType.h"
#include "festival/FestivalManager.h"
#include "festival/data/FestivalPackData.h"
#include "festival/hub/FestivalTableViewCell.h"
#include "platform/base/AutoreleasePool.h"

#include <benchmark/benchmark.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <string>

namespace {

constexpr int STAGES = 12;
constexpr int OBJECTS = 40;
constexpr bool TWELVE_A_PAGE = true;

// A stage of 40 objects: 38 static primitives in a grid, then the two balls.
std::string stageStructure(int seed)
{
    std::string json = "[";
    for (int i = 0; i < OBJECTS - 2; ++i) {
        const int x = 80 + (i % 10) * 100 + seed;
        const int y = 120 + (i / 10) * 120;
        json += "{\"type\":" + std::to_string(i % 4 == 3 ? 0 : i % 4) + ",\"position\":[" + std::to_string(x) + "," +
            std::to_string(y) + "],\"size\":[60,20]},";
    }
    return json + R"({"type":12,"position":[500,560]},{"type":13,"position":[640,560]}])";
}

FestivalPackData* heavyPack()
{
    rapidjson::Document pack(rapidjson::kObjectType);
    auto& allocator = pack.GetAllocator();
    pack.AddMember("festival_id", 4, allocator);
    rapidjson::Value stages(rapidjson::kArrayType);
    for (int i = 0; i < STAGES; ++i) {
        rapidjson::Value stage(rapidjson::kObjectType);
        stage.AddMember("stage_id", rapidjson::Value(std::to_string(i + 1).c_str(), allocator), allocator);
        stage.AddMember("structure", rapidjson::Value(stageStructure(i).c_str(), allocator), allocator);
        stages.PushBack(stage, allocator);
    }
    pack.AddMember("stages", stages, allocator);
    rapidjson::Value unlocked(rapidjson::kArrayType);
    unlocked.PushBack("6", allocator);
    pack.AddMember("unlocked_stages", unlocked, allocator);
    return FestivalPackData::create(pack);
}

void BM_FestivalTablePageBuild(benchmark::State& state)
{
    static HeadlessBenchWindow window("festival");
    for (sprite::Type sheet :
         {sprite::COMMON, sprite::UI, sprite::OBJECTS, sprite::GIMMICKS, sprite::FESTIVAL_COMMON}) {
        SpriteFrameManager::getInstance()->addSpriteFrames(sheet);
    }
    FestivalPackData* pack = heavyPack();
    pack->retain();
    FestivalManager::getInstance()->setCurrentPackData(pack);
    FestivalTableViewCell* page = FestivalTableViewCell::create(platform::Size(1136.0f, 852.0f));
    page->retain();
    std::size_t cards = 0;
    for (auto _ : state) {
        page->createContent(pack, 0, TWELVE_A_PAGE);
        cards = page->getStageCards().size();
        state.PauseTiming();
        platform::AutoreleasePool::getInstance().drain();
        state.ResumeTiming();
    }
    if (cards != STAGES) {
        state.SkipWithError("the page did not build its twelve cards");
    }
    state.counters["cards"] = static_cast<double>(cards);
    page->release();
    FestivalManager::getInstance()->setCurrentPackData(nullptr);
    pack->release();
}

} // namespace

// Goal: at most 8 ms median.
BENCHMARK(BM_FestivalTablePageBuild)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
