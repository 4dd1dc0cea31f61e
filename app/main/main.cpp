#include "app/GameApplication.h"
#include "app/common/LocalizeManager.h"
#include "game/area/LevelManager.h"
#include "platform/bridge/StartHook.h"
#include "platform/desktop/DesktopRunner.h"
#include "platform/desktop/RunnerOptions.h"
#include "platform/storage/FileUtils.h"

#ifdef PLINKORA_LOCAL_SERVICE
#include "app/main/LocalServiceLaunch.h"
#endif

#include <malloc.h>

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    // Large blocks (decoded pictures, textures, pixel read-backs) go back to the system
    // when freed instead of staying in the heap past the screen that used them.
    constexpr int LARGE_BLOCK_BYTES = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK_BYTES);
    platform::RunnerOptions options;
    std::string error;
    if (!platform::RunnerOptions::parse(argc, argv, &options, &error)) {
        std::fprintf(stderr, "plinkora: %s\n%s", error.c_str(), platform::RunnerOptions::usage());
        return 2;
    }
    if (options.help) {
        std::fputs(platform::RunnerOptions::usage(), stdout);
        return 0;
    }
    if (options.stage != 0 && !GameApplication::startInStoryStage(options.stage)) {
        std::fprintf(stderr, "plinkora: --stage %d: the story's stages are 1 to %d\n", options.stage,
                     LevelManager::getAllStageNum());
        return 2;
    }
    // Generated resources live in the build folder, hand-written ones (shaders) in the sources.
    // Names under "res/" resolve from either root; the string files ("lang/...") sit in res/.
    platform::FileUtils* files = platform::FileUtils::getInstance();
    files->setResourceRoot(PLINKORA_BINARY_DIR);
    files->setSearchPaths(
        {PLINKORA_BINARY_DIR, PLINKORA_SOURCE_DIR, PLINKORA_BINARY_DIR "/res", PLINKORA_SOURCE_DIR "/res"});

#ifdef PLINKORA_LOCAL_SERVICE
    // Outlives the runner: the game's last requests are answered or cut before it stops.
    LocalServiceLaunch localService;
#endif
    platform::DesktopRunner runner(options, platform_application_start, [](const std::string& key) {
        return LocalizeManager::getInstance()->localize(key);
    });
#ifdef PLINKORA_LOCAL_SERVICE
    if (!options.offline) {
        runner.setBeforeLaunch([&localService](platform::JavaStandIns& standIns) { localService.start(standIns); });
    }
#endif
    return runner.run();
}
