// Answers of the local game web service over loopback, each a whole round trip on a kept
// connection: a full page of the user-stage list (120 stages of 30 objects) with a goal of at
// most 5 ms, and the game's global information with a goal of at most 2 ms. Beside the real
// time, the CPU per answer of the client (this thread) and of the service (every other
// thread of the process: its listener and workers).
#include "app/common/CipherKeys.h"
#include "bench/support/StageStructure.h"
#include "bench/support/ThreadClock.h"
#include "core/Cipher.h"
#include "craft/service/StageCraftManager.h"
#include "tools/game_service/LocalGameService.h"

#include <benchmark/benchmark.h>
#include <httplib.h>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>

namespace {

double processSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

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

// Round trips of one request; `between` runs before each, outside the figures.
void roundTrips(benchmark::State& state, const std::string& path, const std::string& plainText,
                const std::function<void()>& between = nullptr)
{
    game_service::LocalGameService& local = service();
    httplib::SSLClient client("127.0.0.1", local.service().port());
    client.set_ca_cert_path(local.certificateFile().c_str());
    client.enable_server_certificate_verification(true);
    client.set_keep_alive(true);
    // As the game's client does.
    client.set_tcp_nodelay(true);
    const std::string body = "data=" + cipher::create(cipher::Type::SERVICE)->encrypt(plainText);
    const auto post = [&] { return client.Post(("/" + path).c_str(), body, "application/x-www-form-urlencoded"); };
    // The connection is made before the timed round trips.
    if (!post()) {
        state.SkipWithError("the service did not answer");
        return;
    }
    std::size_t answered = 0;
    double clientSeconds = 0.0;
    double processSecondsUsed = 0.0;
    for (auto _ : state) {
        if (between) {
            state.PauseTiming();
            between();
            state.ResumeTiming();
        }
        const double processStart = processSeconds();
        const double clientStart = threadSeconds();
        const auto result = post();
        clientSeconds += threadSeconds() - clientStart;
        processSecondsUsed += processSeconds() - processStart;
        if (!result || result->status != 200 || result->body.empty()) {
            state.SkipWithError("the service did not answer");
            break;
        }
        answered += result->body.size();
    }
    const auto answers = static_cast<double>(std::max<std::int64_t>(1, state.iterations()));
    state.counters["answer_bytes"] = static_cast<double>(answered) / answers;
    state.counters["client_cpu_ms"] = 1e3 * clientSeconds / answers;
    state.counters["service_cpu_ms"] = 1e3 * (processSecondsUsed - clientSeconds) / answers;
}

const std::string LIST_PAGE_PATH = "v1/craft/stage/stages";
const std::string LIST_PAGE_PARAMETERS =
    "unique_user_id=local-player&offset=0&limit=" + std::to_string(StageCraftManager::SEARCH_LIMIT);

void checkFullPage(benchmark::State& state)
{
    if (state.counters["answer_bytes"] < StageCraftManager::SEARCH_LIMIT * 100.0) {
        state.SkipWithError("the page did not hold a full list");
    }
}

// The page asked again while the stages stay as they are.
void BM_UserStageListPage_Goal5ms(benchmark::State& state)
{
    roundTrips(state, LIST_PAGE_PATH, LIST_PAGE_PARAMETERS);
    checkFullPage(state);
}
BENCHMARK(BM_UserStageListPage_Goal5ms)->Unit(benchmark::kMillisecond)->UseRealTime();

// The page asked after each change of the store (another player likes a listed stage), so
// that every answer is built anew.
void BM_UserStageListPageAfterAChange_Goal5ms(benchmark::State& state)
{
    game_service::StageServiceStore& store = service().store();
    const std::string stageId = store.stage("stage-1").stageId;
    int liker = 0;
    roundTrips(state, LIST_PAGE_PATH, LIST_PAGE_PARAMETERS,
               [&] { store.setLike("liker-" + std::to_string(++liker), stageId); });
    checkFullPage(state);
    if (stageId.empty()) {
        state.SkipWithError("the store holds no stage to like");
    }
}
BENCHMARK(BM_UserStageListPageAfterAChange_Goal5ms)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_GlobalInformation_Goal2ms(benchmark::State& state)
{
    roundTrips(state, "v1/game/global_info", "platform=2");
}
BENCHMARK(BM_GlobalInformation_Goal2ms)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
