// The engine with one empty scene, run by the desktop runner: the baseline of start-up and
// memory. It finds the engine's shaders in the sources, whatever the working folder.
#include "platform/desktop/DesktopRunner.h"
#include "platform/desktop/RunnerOptions.h"
#include "platform/scene/Application.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/storage/FileUtils.h"

#include <cstdio>
#include <string>

namespace {

class EmptyApplication : public platform::Application {
public:
    bool applicationDidFinishLaunching() override
    {
        platform::Director::getInstance()->runWithScene(platform::Scene::create());
        return true;
    }
};

} // namespace

int main(int argc, char** argv)
{
    platform::RunnerOptions options;
    std::string error;
    if (!platform::RunnerOptions::parse(argc, argv, &options, &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    // The shaders ("res/shader/...") are hand-written files of the sources.
    platform::FileUtils::getInstance()->setSearchPaths({PLINKORA_SOURCE_DIR});
    EmptyApplication application;
    platform::DesktopRunner runner(options);
    return runner.run();
}
