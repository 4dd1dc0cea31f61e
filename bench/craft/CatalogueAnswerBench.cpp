// One full list answer of the user-stage service: 120 stages whose structures hold 100
// objects each, deciphered, parsed and put into the catalogue. Goal: at most 20 ms.
#include "app/common/CipherKeys.h"
#include "bench/support/StageStructure.h"
#include "craft/service/StageCraftManager.h"
#include "craft/service/api/ServiceCraftStageStagesResponse.h"
#include "platform/base/AutoreleasePool.h"

#include <benchmark/benchmark.h>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <string>
#include <vector>

namespace {

constexpr int STAGES = 120;
constexpr int OBJECTS = 100;

// Builds the plain JSON of the answer, with ids running from stage-0 to stage-119 so that no two
// stages share one.
std::string answerText()
{
    // Made once, since every stage carries the same structure.
    const std::string structure = stageStructure(OBJECTS);
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    writer.Key("stages");
    writer.StartArray();
    for (int stage = 0; stage < STAGES; ++stage) {
        const std::string id = "stage-" + std::to_string(stage);
        writer.StartObject();
        writer.Key("stage_id");
        writer.String(id.c_str());
        writer.Key("status");
        writer.Int(1);
        writer.Key("like_count");
        writer.Int(stage);
        writer.Key("like");
        writer.Bool(stage % 2 == 0);
        writer.Key("favorite");
        writer.Bool(false);
        writer.Key("publish_elapsed_seconds");
        writer.Int(stage * 60);
        writer.Key("structure");
        // The structure goes in as a JSON string value, not as nested JSON, so the writer escapes
        // its quotes.
        writer.String(structure.data(), static_cast<rapidjson::SizeType>(structure.size()));
        writer.Key("user");
        writer.StartObject();
        writer.Key("user_id");
        writer.String("builder");
        writer.Key("name");
        writer.String("A builder");
        writer.EndObject();
        writer.EndObject();
    }
    writer.EndArray();
    writer.EndObject();
    return buffer.GetString();
}

void BM_ListAnswerIntoTheCatalogue(benchmark::State& state)
{
    // Building and enciphering the answer stay outside the loop, so neither counts in the measured
    // time.
    const std::string cipherText = cipher::create(cipher::Type::SERVICE)->encrypt(answerText());
    const std::vector<char> body(cipherText.begin(), cipherText.end());
    StageCraftManager* catalogue = StageCraftManager::getInstance();
    // Empties the pool of what the setup left there, which the first timed drain would otherwise
    // have to release.
    platform::AutoreleasePool::getInstance().drain();
    for (auto _ : state) {
        ServiceCraftStageStagesResponse* response = ServiceCraftStageStagesResponse::create(body);
        if (response == nullptr) {
            state.SkipWithError("the answer did not decipher");
            break;
        }
        // Each pass refills the folder from empty; without this the second pass would add its 120
        // stages on top of the first's.
        catalogue->clear(Folder::NEW);
        for (const stage::remote::Information& stage : response->getRemoteInformations()) {
            catalogue->addStage(stage, Folder::NEW);
        }
        // Timed with the rest, and last in the pass because response is not used after it; it also
        // keeps pooled objects from piling up over the passes.
        platform::AutoreleasePool::getInstance().drain();
    }
    // Checks what the last pass left in the folder, so it must come before the manager is
    // destroyed.
    if (catalogue->getStageNum(Folder::NEW) != STAGES) {
        state.SkipWithError("the catalogue did not take the 120 stages");
    }
    state.counters["body_bytes"] = static_cast<double>(body.size());
    // The library may call this function several times while settling the iteration count; each
    // call then starts with a new manager.
    StageCraftManager::destroyInstance();
}
BENCHMARK(BM_ListAnswerIntoTheCatalogue)->Unit(benchmark::kMillisecond);

} // namespace
