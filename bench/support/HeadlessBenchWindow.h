#pragma once

#include "platform/audio/AudioEngine.h"
#include "platform/base/Ref.h"
#include "platform/bridge/AndroidLog.h"
#include "platform/bridge/JavaStandIns.h"
#include "platform/render/GLRenderHost.h"
#include "platform/render/HeadlessGLContext.h"
#include "platform/scene/Director.h"
#include "platform/scene/GLView.h"
#include "platform/storage/FileUtils.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <string>

// A benchmark's headless 1136 x 640 window: a current GL context under the director's view
// and render host, a writable folder of this process named after the benchmark, the build's
// resources and the source tree in the search paths, and the Java side's stand-ins.
class HeadlessBenchWindow {
public:
    explicit HeadlessBenchWindow(const std::string& name)
    {
        platform::AndroidLog::getInstance().setStderrEnabled(false);
        std::string error;
        _context = platform::HeadlessGLContext::create(WIDTH, HEIGHT, &error);
        // There is no failed state for callers to check: without a context the process prints the
        // reason and aborts.
        if (!_context) {
            std::fprintf(stderr, "headless GL context: %s\n", error.c_str());
            std::abort();
        }
        _context->makeCurrent();
        _host = std::make_unique<platform::GLRenderHost>(_context.get());
        // The process id in the name keeps runs at the same time from sharing a folder.
        const std::filesystem::path folder =
            std::filesystem::temp_directory_path() / ("plinkora-" + name + "-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        platform::FileUtils* files = platform::FileUtils::getInstance();
        files->setWritablePath(folder.string() + "/");
        files->setSearchPaths({std::string(PLINKORA_RESOURCE_ROOT) + "/res/", std::string(PLINKORA_RESOURCE_ROOT) + "/",
                               std::string(PLINKORA_SOURCE_DIR) + "/"});
        _javaSide = std::make_unique<platform::JavaStandIns>(&_audio);
        _javaSide->install();

        View* view = View::create();
        view->setFrameSize(WIDTH, HEIGHT);
        // Design and frame size are equal, so one design unit is one pixel.
        view->setDesignResolutionSize(WIDTH, HEIGHT, platform::ResolutionPolicy::FIXED_WIDTH);
        platform::Director* director = platform::Director::getInstance();
        director->setOpenGLView(view);
        director->setRenderHost(_host.get());
    }

private:
    static constexpr int WIDTH = 1136;
    static constexpr int HEIGHT = 640;

    class View : public platform::GLView {
    public:
        static View* create()
        {
            auto* view = new (std::nothrow) View();
            // A failed allocation reaches this call as null with a false flag.
            return platform::autoreleaseIfInitialized(view, view != nullptr);
        }
    };

    std::unique_ptr<platform::HeadlessGLContext> _context;
    std::unique_ptr<platform::GLRenderHost> _host;
    platform::AudioEngine _audio;
    std::unique_ptr<platform::JavaStandIns> _javaSide;
};
