/*
 * Measures the lookup of a text by key in a table of 2000 entries, and the encryption and
 * decryption of a text. The lookup writes its own table to a temporary folder, points the shared
 * search paths and base path at it and deletes it at the end. In both, the set-up stays outside
 * the timed loop.
 */
#include "app/common/CipherKeys.h"
#include "core/localize/LocalizeManager.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/storage/FileUtils.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

// A manager over a local file of many keys, as a full game's table holds.
class BenchLocalizeManager : public zf::core::LocalizeManager {
public:
    BenchLocalizeManager() = default;
    // Fixed to match the en.txt written below.
    zf::core::Language::Type getLanguageType() const override { return zf::core::Language::ENGLISH; }
};

void BM_LocalizeLookup(benchmark::State& state)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("plinkora_app_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "lang");
    {
        // The inner scope closes the stream, so the whole table is written before the manager
        // loads it.
        std::ofstream file(folder / "lang" / "en.txt");
        for (int i = 0; i < 2000; ++i) {
            file << "KEY_NUMBER_" << i << "=\"Text number " << i << " as a player reads it\"\n";
        }
    }
    platform::FileUtils::getInstance()->setSearchPaths({folder.string() + "/"});
    zf::core::LocalizeManager::setBasePath("lang/");
    BenchLocalizeManager manager;
    manager.loadLocalLocalizedStrings();
    int i = 0;
    for (auto _ : state) {
        // The keys go round from 0 to 1999; building the key string is part of the measured time.
        benchmark::DoNotOptimize(manager.localize("KEY_NUMBER_" + std::to_string(i++ % 2000)));
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LocalizeLookup);

// Save data of a few kilobytes, enciphered and deciphered as on every save and restore.
void BM_CipherRoundTrip(benchmark::State& state)
{
    const std::string text(static_cast<std::size_t>(state.range(0)), 'x');
    zf::core::Cipher* cipher = cipher::create(cipher::Type::USER_DATA);
    cipher->retain();
    for (auto _ : state) {
        benchmark::DoNotOptimize(cipher->decrypt(cipher->encrypt(text)));
    }
    // A round trip counts its text once: 1024 bytes, not 2048.
    state.SetBytesProcessed(state.iterations() * state.range(0));
    cipher->release();
    // Drained after the loop, so that this clean-up is not timed.
    platform::AutoreleasePool::getInstance().drain();
}
BENCHMARK(BM_CipherRoundTrip)->Arg(1024)->Arg(16 * 1024);

} // namespace
