#pragma once

#include "core/JNIUtils.h"
#include "tests/core/JavaSideFixture.h"
#include "tests/platform/scene/SceneTestSupport.h"

#include "platform/scene/Director.h"
#include "platform/scene/Scheduler.h"

#include <functional>
#include <string>
#include <thread>
#include <vector>

// The scripted Java side behind the bridges, with a fresh director whose frames deliver
// the answers. Answers the stand-ins hand to the engine thread go through the scheduler.
class BridgeFixture : public JavaSideFixture {
protected:
    BridgeFixture()
    {
        platform::Director::destroyInstance();
        platform::AutoreleasePool::getInstance().drain();
        director = platform::Director::getInstance();
        standIns.hooks().runOnEngineThread = [](std::function<void()> work) {
            platform::Director::getInstance()->getScheduler()->performFunctionInEngineThread(std::move(work));
        };
        standIns.hooks().backgroundCycle = [this] { ++backgroundCycles; };
    }
    ~BridgeFixture() override
    {
        standIns.waitForJavaThread();
        platform::Director::destroyInstance();
        platform::AutoreleasePool::getInstance().drain();
    }

    void runFrames(int count)
    {
        for (int i = 0; i < count; ++i) {
            director->runFrame(platform::test::FRAME_DT);
        }
    }
    // Lets the Java thread fire what is due, then the frames that run the deferred answers.
    void deliverAnswers()
    {
        // Some answers cross twice: engine work of a stand-in that then fires a native.
        for (int round = 0; round < 4; ++round) {
            standIns.waitForJavaThread();
            runFrames(1);
        }
        runFrames(2);
    }
    // The static calls and native registrations of the Java log, in order: a call as
    // "<class>.<method> <signature> (<arguments>)" with the class under the library's
    // package, a registration as "native <method> <signature>".
    std::vector<std::string> log()
    {
        std::vector<std::string> lines;
        for (const auto& entry : standIns.registry().getLog()) {
            if (entry.kind == platform::JavaLogEntry::Kind::NATIVE_REGISTERED) {
                lines.push_back("native " + entry.method + " " + entry.signature);
            } else if (entry.kind == platform::JavaLogEntry::Kind::CALL) {
                const std::string text = entry.describe();
                const std::size_t open = text.find('(');
                lines.push_back(text.substr(std::string(LIB).size(), open - std::string(LIB).size()) + " " +
                                entry.signature + " " + text.substr(open));
            }
        }
        return lines;
    }
    bool onEngineThread() const { return std::this_thread::get_id() == engineThread; }

    platform::Director* director = nullptr;
    int backgroundCycles = 0;
    const std::thread::id engineThread = std::this_thread::get_id();
};
