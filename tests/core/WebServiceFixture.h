#pragma once

#include "tests/core/ScriptedHttpServer.h"
#include "tests/support/FrameLoop.h"

#include "platform/audio/AudioEngine.h"
#include "platform/bridge/AndroidLog.h"
#include "platform/bridge/JavaStandIns.h"
#include "tests/platform/scene/SceneTestSupport.h"

#include <chrono>
#include <functional>
#include <string>
#include <thread>

// A fresh director driven by the test thread (the engine thread), the desktop
// Java side, and a loopback HTTPS server with certificate "a".
class WebServiceFixture : public platform::test::DirectorFixture {
protected:
    WebServiceFixture()
    {
        platform::AndroidLog::getInstance().setStderrEnabled(false);
        standIns.install();
    }
    ~WebServiceFixture() override { platform::AndroidLog::getInstance().setStderrEnabled(true); }

    static std::string certificate(const std::string& name) { return TEST_CERTIFICATE_DIR + name + ".crt"; }

    // Runs frames until `done` holds; false when it still does not after 30 s.
    bool runFramesUntil(const std::function<bool()>& done)
    {
        return test_support::runFramesUntil(done, [this] { director->runFrame(platform::test::FRAME_DT); });
    }

    platform::AudioEngine audio;
    platform::JavaStandIns standIns {&audio};
    ScriptedHttpServer server {"a"};
};
