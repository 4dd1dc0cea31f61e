#pragma once

#include "platform/audio/AudioEngine.h"
#include "platform/bridge/AndroidLog.h"
#include "platform/bridge/JavaStandIns.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// Stands in for the engine's hand-off queue: any thread posts, the test thread
// (the "engine thread") drains.
class EngineQueue {
public:
    void post(std::function<void()> work)
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _queue.push_back(std::move(work));
    }
    void drain()
    {
        std::vector<std::function<void()>> work;
        {
            std::lock_guard<std::mutex> lock(_mutex);
            work.swap(_queue);
        }
        for (auto& item : work) {
            item();
        }
    }

private:
    std::mutex _mutex;
    std::vector<std::function<void()>> _queue;
};

// The stand-ins installed as the bridge's back end, with hooks that record what they are asked.
class StandInFixture : public ::testing::Test {
protected:
    static constexpr const char* LIB = "jp/co/zofarin/libzfcore/";

    StandInFixture()
    {
        platform::AndroidLog::getInstance().setStderrEnabled(false);
        standIns.hooks().runOnEngineThread = [this](std::function<void()> work) { engine.post(std::move(work)); };
        standIns.install();
    }
    ~StandInFixture() override { platform::AndroidLog::getInstance().setStderrEnabled(true); }

    // Binds a native the way the game's receivers do: copy the arguments and hand
    // a closure to the engine queue. Records the thread the native itself ran on.
    template <typename... Arguments>
    void bindNative(const std::string& classPath, const char* method, platform::NativeMethodSignature kind,
                    std::function<void(Arguments...)> onEngineThread)
    {
        platform::JavaBridge::registerNativeCallBack(
            (LIB + classPath).c_str(), method, kind,
            std::function<void(Arguments...)>([this, onEngineThread](Arguments... arguments) {
                if (std::this_thread::get_id() == testThread) {
                    ++nativesOnEngineThread;
                }
                engine.post([onEngineThread, arguments...] { onEngineThread(arguments...); });
            }));
    }

    // Lets every due answer fire, then runs what they handed to the engine.
    void settle()
    {
        standIns.waitForJavaThread();
        engine.drain();
    }

    std::vector<std::string> loggedCalls(const std::string& className)
    {
        std::vector<std::string> described;
        for (const auto& entry : standIns.registry().getCalls(LIB + className)) {
            described.push_back(entry.describe().substr(std::string(LIB).size()));
        }
        return described;
    }

    std::vector<std::string> firedNatives(const std::string& className)
    {
        std::vector<std::string> fired;
        for (const auto& entry : standIns.registry().getLog()) {
            if (entry.kind != platform::JavaLogEntry::Kind::CALL &&
                entry.kind != platform::JavaLogEntry::Kind::NATIVE_REGISTERED && entry.classPath == LIB + className) {
                fired.push_back(entry.method + entry.nativeArguments);
            }
        }
        return fired;
    }

    const std::thread::id testThread = std::this_thread::get_id();
    std::atomic<int> nativesOnEngineThread {0};
    EngineQueue engine;
    platform::AudioEngine audio;
    platform::JavaStandIns standIns {&audio};
};
