#include "platform/storage/FileUtils.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

using platform::FileUtils;

namespace {

// A name found in the second of two search folders, as textures of a stage are: looked up
// again with the folders unchanged, and with every lookup after a change of the folders.
void BM_FullPathForFilename(benchmark::State& state)
{
    const bool foldersChangeEachTime = state.range(0) != 0;
    const std::filesystem::path root = std::filesystem::path(BENCH_OUTPUT_DIR) / "FileUtilsBench";
    std::filesystem::create_directories(root / "first");
    std::filesystem::create_directories(root / "second/res/stage");
    std::ofstream(root / "second/res/stage/box.png") << "x";

    FileUtils* files = FileUtils::getInstance();
    const std::string savedRoot = files->getResourceRoot();
    const std::vector<std::string> savedSearchPaths = files->getSearchPaths();
    const std::vector<std::string> folders {"first", "second"};
    files->setResourceRoot(root.string());
    files->setSearchPaths(folders);
    for (auto _ : state) {
        if (foldersChangeEachTime) {
            files->setSearchPaths(folders);
        }
        benchmark::DoNotOptimize(files->fullPathForFilename("res/stage/box.png"));
    }
    files->setResourceRoot(savedRoot);
    files->setSearchPaths(savedSearchPaths);
}
BENCHMARK(BM_FullPathForFilename)->ArgName("foldersChangeEachTime")->Arg(0)->Arg(1);

} // namespace
