// Restore, change and save of a well-played record: 43 areas, 71 pen categories and
// 100 presents. The JSON and cipher work is measured apart from the saved-games bridge.
#include "app/common/CipherKeys.h"
#include "platform/audio/AudioEngine.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/bridge/AndroidLog.h"
#include "platform/bridge/JavaStandIns.h"
#include "player/data/UserDataManager.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

UserData* playedRecord(UserDataManager* manager)
{
    UserData* record = UserData::create();
    for (int area = 0; area < 43; ++area) {
        record->setPlayable(area);
        for (int stage = 0; stage < 12; ++stage) {
            record->setLevelCleared(stage::Information(area, stage));
        }
    }
    for (int present = 0; present < 100; ++present) {
        rapidjson::Document json;
        const std::string text = R"({"id":"present-)" + std::to_string(present) +
            R"(","text_type":"2","received":true,"item_pack":)" +
            (present % 2 == 0 ? R"({"type":1,"amount":100})" : R"({"type":2,"category":12})") + "}";
        json.Parse(text.c_str());
        record->addPresent(PresentData::create(json));
    }
    record->setCoin(123456);
    record->setName("A player with a long name");
    record->setUnlockedObjects({1, 2, 3, 4, 5, 6, 7, 8});
    record->setFestivalProgress({~0ull, ~0ull, ~0ull, ~0ull});
    for (int category = 1; category <= 71; ++category) {
        manager->ownCategory(category);
        manager->setAvailable(category);
    }
    return record;
}

// Decipher and read the slot, change the coins, write and encipher, hash: what one
// restore and one save with a change cost apart from the bridge.
void BM_RestoreChangeSaveJsonAndCipher(benchmark::State& state)
{
    UserDataManager* manager = UserDataManager::getInstance();
    zf::core::Cipher* cipher = cipher::create(cipher::Type::USER_DATA);
    cipher->retain();
    const std::string slot = cipher->encrypt(manager->toJson(playedRecord(manager)));
    platform::AutoreleasePool::getInstance().drain();
    for (auto _ : state) {
        UserData* record = manager->toData(cipher->decrypt(slot));
        record->addCoin(10);
        const std::string stored = cipher->encrypt(manager->toJson(record));
        benchmark::DoNotOptimize(std::hash<std::string> {}(stored));
        platform::AutoreleasePool::getInstance().drain();
    }
    state.counters["slot_bytes"] = static_cast<double>(slot.size());
    cipher->release();
}
BENCHMARK(BM_RestoreChangeSaveJsonAndCipher)->Unit(benchmark::kMicrosecond);

// The keeper's own cycle over the desktop saved-games stand-in: restore, a transaction
// with one change, and the save that writes.
void BM_KeeperRestoreChangeSave(benchmark::State& state)
{
    platform::AndroidLog::getInstance().setStderrEnabled(false);
    platform::AudioEngine audio;
    platform::JavaStandIns javaSide(&audio);
    javaSide.install();
    UserDataManager* manager = UserDataManager::getInstance();
    zf::core::Cipher* cipher = cipher::create(cipher::Type::USER_DATA);
    javaSide.gameServices().setSavedData(UserDataManager::saveKey,
                                         cipher->encrypt(manager->toJson(playedRecord(manager))));
    platform::AutoreleasePool::getInstance().drain();
    for (auto _ : state) {
        manager->restoreUserData();
        manager->addCoin(10);
        manager->saveUserData();
        platform::AutoreleasePool::getInstance().drain();
    }
}
BENCHMARK(BM_KeeperRestoreChangeSave)->Unit(benchmark::kMicrosecond);

} // namespace
