// A stage JSON of 100 objects, plain ones and belts, lasers, switches and rotating
// floors, read and built into a level, and read, built and entered into a running
// physics scene against its floor: a plain rapidjson parse of the text and the raw
// Chipmunk creation of the same bodies and shapes, the two taken by turns in one run.
// Beside them, the parts of the build apart, to show where its time goes: the loader's
// own parse, the entries' fields read on top of it, and the objects' physics bodies alone
// (the rest is the nodes and their drawing).
//
// Goal: read, built and entered at most 1.5 times its floor.
#include "bench/support/RawSpaceCopy.h"
#include "bench/support/ThreadClock.h"
#include "tests/support/scenes/HeadlessStageAssets.h"

#include "game/system/object/BeltConveyor.h"
#include "game/system/object/Laser.h"
#include "game/system/object/RotateFloor.h"
#include "game/system/object/Switch.h"

#include "game/system/Level.h"
#include "game/system/PhysicsBitmaskConstants.h"
#include "game/system/json/LevelLoader.h"
#include "game/system/json/StageDocument.h"
#include "game/system/json/StageJson.h"
#include "game/system/object/ObjectType.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Scene.h"

#include <benchmark/benchmark.h>
#include <rapidjson/document.h>

#include <string>

namespace {

constexpr int GIMMICK_ROWS = 4;

// The entries of belts, lasers with their switches and rotating floors, GIMMICK_ROWS of
// each, as the stage writer gives them, without the enclosing brackets.
std::string gimmickEntries()
{
    Level* level = Level::create();
    for (int i = 0; i < GIMMICK_ROWS; ++i) {
        const float x = 150.0f + 250.0f * static_cast<float>(i);
        BeltConveyor* belt = BeltConveyor::create(200, i % 2 == 0 ? BeltConveyor::RIGHT : BeltConveyor::LEFT);
        belt->setPosition({x, 80});
        Laser* laser = Laser::create(180);
        laser->setPosition({x, 520});
        Switch* toggle = Switch::create(laser);
        toggle->setPosition({x + 60, 600});
        RotateFloor* floor = RotateFloor::create({160, 20});
        floor->setPosition({x, 380});
        for (platform::Node* node : {static_cast<platform::Node*>(belt), static_cast<platform::Node*>(laser),
                                     static_cast<platform::Node*>(toggle), static_cast<platform::Node*>(floor)}) {
            level->addChild(node);
        }
    }
    const std::string json = LevelLoader::getInstance()->getJson(level);
    platform::AutoreleasePool::getInstance().drain();
    return json.size() > 2 ? json.substr(1, json.size() - 2) : std::string();
}

// 100 entries: the two balls, four walls, 16 gimmicks and a mix of the plain kinds.
std::string hundredObjectStage()
{
    std::string text = R"([{"type":12,"position":[100,500]},{"type":13,"position":[1000,500]},)"
                       R"({"type":14,"typeValue":0},{"type":14,"typeValue":1},{"type":14,"typeValue":2},)"
                       R"({"type":14,"typeValue":3})";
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
    text += "," + gimmickEntries();
    for (int i = 0; i < 94 - 4 * GIMMICK_ROWS; ++i) {
        std::string entry = kinds[i % 8];
        entry.replace(entry.find("%X"), 2, std::to_string(60 + (i * 11) % 1000));
        text += "," + entry;
    }
    return text + "]";
}

const std::string& stageText()
{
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
        platform::AutoreleasePool::getInstance().drain();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StageJsonReadAndBuild)->Unit(benchmark::kMicrosecond);

// A running physics scene; the stage's level entered into it when given one.
platform::Scene* runningScene(Level* level)
{
    platform::Scene* scene = platform::Scene::createWithPhysics();
    scene->retain();
    scene->onEnter();
    if (level != nullptr) {
        scene->addChild(level);
        scene->getPhysicsWorld()->updateBodies();
    }
    return scene;
}

void closeScene(platform::Scene* scene)
{
    scene->onExit();
    scene->cleanup();
    platform::safeRelease(scene);
}

// The level read, built and entered into a running physics scene, and its floor: the plain
// parse and the creation of the same bodies and shapes, copied from a level entered once
// beforehand, in a plain space made beforehand; neither side's release is timed. The two take turns at going first, so neither always meets the heap that the
// last run's release left. Goal: ratio at most 1.5. Beside the ratio, each side's parts:
// the read and build, the entry into the scene, and the floor's parse and bodies.
void BM_StageJsonReadBuildAndEnter(benchmark::State& state)
{
    const std::string& text = stageText();
    platform::Scene* scene = runningScene(nullptr);
    platform::Scene* reference = runningScene(LevelLoader::getInstance()->getLevel(text, false));
    double builtSeconds = 0.0;
    double enteredSeconds = 0.0;
    double parsedSeconds = 0.0;
    double floorSeconds = 0.0;
    std::size_t shapes = 0;
    std::size_t enteredShapes = 0;
    // The floor's space stands ready, as the scene's does; only the bodies' creation counts.
    RawSpaceCopy floor(reference->getPhysicsWorld()->getCPSpace());
    floor.clear();
    const auto enterLevel = [&] {
        const double start = threadSeconds();
        Level* level = LevelLoader::getInstance()->getLevel(text, false);
        const double built = threadSeconds();
        scene->addChild(level);
        scene->getPhysicsWorld()->updateBodies();
        const double entered = threadSeconds();
        builtSeconds += built - start;
        enteredSeconds += entered - start;
        return level;
    };
    const auto buildFloor = [&] {
        const double start = threadSeconds();
        rapidjson::Document document;
        document.Parse(text.c_str(), text.size());
        benchmark::DoNotOptimize(document.IsArray());
        const double parsed = threadSeconds();
        floor.copyContentsOf(reference->getPhysicsWorld()->getCPSpace());
        const double created = threadSeconds();
        shapes = floor.shapes();
        parsedSeconds += parsed - start;
        floorSeconds += created - start;
    };
    bool floorFirst = false;
    for (auto _ : state) {
        if (floorFirst) {
            buildFloor();
        }
        Level* level = enterLevel();
        if (!floorFirst) {
            buildFloor();
        }
        floorFirst = !floorFirst;

        state.PauseTiming();
        if (enteredShapes == 0) {
            enteredShapes = RawSpaceCopy(scene->getPhysicsWorld()->getCPSpace()).shapes();
        }
        level->removeFromParent();
        platform::AutoreleasePool::getInstance().drain();
        floor.clear();
        state.ResumeTiming();
    }
    closeScene(scene);
    closeScene(reference);
    platform::AutoreleasePool::getInstance().drain();
    const double microsPerRun = 1e6 / static_cast<double>(state.iterations());
    state.counters["entered_us"] = enteredSeconds * microsPerRun;
    state.counters["floor_us"] = floorSeconds * microsPerRun;
    state.counters["ratio"] = floorSeconds > 0.0 ? enteredSeconds / floorSeconds : 0.0;
    state.counters["build_us"] = builtSeconds * microsPerRun;
    state.counters["enter_us"] = (enteredSeconds - builtSeconds) * microsPerRun;
    state.counters["floor_parse_us"] = parsedSeconds * microsPerRun;
    state.counters["floor_bodies_us"] = (floorSeconds - parsedSeconds) * microsPerRun;
    state.counters["shapes"] = static_cast<double>(shapes);
    if (shapes == 0 || shapes != enteredShapes) {
        state.SkipWithError("the level entered no shape, or not the floor's shapes, into the space");
    }
}
BENCHMARK(BM_StageJsonReadBuildAndEnter)->Unit(benchmark::kMicrosecond);

void BM_StageJsonPlainParse(benchmark::State& state)
{
    const std::string& text = stageText();
    for (auto _ : state) {
        rapidjson::Document document;
        document.Parse(text.c_str(), text.size());
        benchmark::DoNotOptimize(document.IsArray());
    }
}
BENCHMARK(BM_StageJsonPlainParse)->Unit(benchmark::kMicrosecond);

void BM_StageJsonLoaderParse(benchmark::State& state)
{
    const std::string& text = stageText();
    for (auto _ : state) {
        const StageDocument document(text);
        benchmark::DoNotOptimize(document.root().IsArray());
    }
}
BENCHMARK(BM_StageJsonLoaderParse)->Unit(benchmark::kMicrosecond);

void BM_StageJsonParseAndReadFields(benchmark::State& state)
{
    const std::string& text = stageText();
    for (auto _ : state) {
        rapidjson::Document document;
        document.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size());
        float sum = 0.0f;
        for (const rapidjson::Value& entry : document.GetArray()) {
            const platform::Vec2 position = StageJson::readPoint(entry, "position");
            const platform::Size size = StageJson::readSize(entry, "size");
            sum += static_cast<float>(StageJson::readInt(entry, "type", 0)) + position.x + position.y + size.width +
                size.height + StageJson::readReal(entry, "radius", 0.0f) +
                StageJson::readReal(entry, "rotation", 0.0f) + StageJson::readReal(entry, "fadeouttime", 0.0f);
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_StageJsonParseAndReadFields)->Unit(benchmark::kMicrosecond);

// The non-dynamic bodies the stage's objects get, masks set, on no node.
void BM_StageJsonBodiesAlone(benchmark::State& state)
{
    rapidjson::Document document;
    document.Parse(stageText().c_str());
    for (auto _ : state) {
        for (const rapidjson::Value& entry : document.GetArray()) {
            const int type = StageJson::readInt(entry, "type", 0);
            const platform::Size size = StageJson::readSize(entry, "size");
            platform::PhysicsBody* body = nullptr;
            if (type == object::CIRCLE || type == object::DYNAMIC_CIRCLE) {
                body = platform::PhysicsBody::createCircle(StageJson::readReal(entry, "radius", 0.0f));
            } else if (type == object::TRIANGLE || type == object::DYNAMIC_TRIANGLE) {
                const platform::Vec2 corners[3] = {
                    {-size.width / 2, -size.height / 2}, {0.0f, size.height / 2}, {size.width / 2, -size.height / 2}};
                body = platform::PhysicsBody::createPolygon(corners, 3);
            } else if (type != object::BLUE_BALL && type != object::PINK_BALL) {
                body = platform::PhysicsBody::createBox(type == object::WALL ? platform::Size(30, 1000) : size);
            }
            if (body != nullptr) {
                body->setDynamic(false);
                PhysicsBitmaskConstants::Obstacle.setToPhysicsBody(body);
            }
            benchmark::DoNotOptimize(body);
        }
        state.PauseTiming();
        platform::AutoreleasePool::getInstance().drain();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StageJsonBodiesAlone)->Unit(benchmark::kMicrosecond);

void BM_StageJsonWrite(benchmark::State& state)
{
    Level* level = LevelLoader::getInstance()->getLevel(stageText(), false);
    level->retain();
    for (auto _ : state) {
        benchmark::DoNotOptimize(LevelLoader::getInstance()->getJson(level));
    }
    level->release();
}
BENCHMARK(BM_StageJsonWrite)->Unit(benchmark::kMicrosecond);

} // namespace
