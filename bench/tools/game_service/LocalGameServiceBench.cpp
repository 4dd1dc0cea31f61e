// Answers of the local game web service over loopback, each a whole round trip on a kept
// connection: a full page of the user-stage list (120 stages of 30 objects) with a goal of at
// most 5 ms, and the game's global information with a goal of at most 2 ms.
#include "app/common/CipherKeys.h"
#include "bench/support/StageStructure.h"
#include "core/Cipher.h"
#include "craft/service/StageCraftManager.h"
#include "tools/game_service/LocalGameService.h"

#include <benchmark/benchmark.h>
#include <httplib.h>

#include <filesystem>
#include <string>

namespace {

constexpr int OBJECTS = 30;

// A service in a fresh folder with a full list page of published stages.
game_service::LocalGameService& service()
{
    static const std::string folder = [] {
        const auto path = std::filesystem::temp_directory_path() / "plinkora_game_service_bench";
        std::filesystem::remove_all(path);
        return path.string();
    }();
    static game_service::LocalGameService instance(folder);
    static const bool filled = [] {
        for (int index = 0; index < StageCraftManager::SEARCH_LIMIT; ++index) {
            game_service::StageServiceStore::Stage stage;
            stage.record = stage::remote::Information("", stage::remote::PUBLISHED, index, false, false, index * 60, 0,
                                                      0, stageStructure(OBJECTS),
                                                      player::Information("builder", "A builder", "JP", 0, 0, 0));
            instance.store().addStage(stage);
        }
        return true;
    }();
    (void)filled;
    return instance;
}

void roundTrips(benchmark::State& state, const std::string& path, const std::string& plainText)
{
    game_service::LocalGameService& local = service();
    httplib::SSLClient client("127.0.0.1", local.service().port());
    client.set_ca_cert_path(local.certificateFile().c_str());
    client.enable_server_certificate_verification(true);
    client.set_keep_alive(true);
    // As the game's client does.
    client.set_tcp_nodelay(true);
    const std::string body = "data=" + cipher::create(cipher::Type::SERVICE)->encrypt(plainText);
    std::size_t answered = 0;
    for (auto _ : state) {
        const auto result = client.Post(("/" + path).c_str(), body, "application/x-www-form-urlencoded");
        if (!result || result->status != 200 || result->body.empty()) {
            state.SkipWithError("the service did not answer");
            break;
        }
        answered += result->body.size();
    }
    state.counters["answer_bytes"] =
        static_cast<double>(answered) / static_cast<double>(std::max<std::int64_t>(1, state.iterations()));
}

void BM_UserStageListPage_Goal5ms(benchmark::State& state)
{
    roundTrips(state, "v1/craft/stage/stages",
               "unique_user_id=local-player&offset=0&limit=" + std::to_string(StageCraftManager::SEARCH_LIMIT));
    if (state.counters["answer_bytes"] < StageCraftManager::SEARCH_LIMIT * 100.0) {
        state.SkipWithError("the page did not hold a full list");
    }
}
BENCHMARK(BM_UserStageListPage_Goal5ms)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_GlobalInformation_Goal2ms(benchmark::State& state)
{
    roundTrips(state, "v1/game/global_info", "platform=2");
}
BENCHMARK(BM_GlobalInformation_Goal2ms)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
