#pragma once

#include "platform/base/AutoreleasePool.h"
#include "platform/scene/Director.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform::test {

constexpr float FRAME_DT = 1.0f / 60.0f;

// Every test gets a fresh director and an empty autorelease pool.
class DirectorFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        Director::destroyInstance();
        AutoreleasePool::getInstance().drain();
        director = Director::getInstance();
    }
    void TearDown() override
    {
        Director::destroyInstance();
        AutoreleasePool::getInstance().drain();
    }
    void runFrames(int count)
    {
        for (int i = 0; i < count; ++i) {
            director->runFrame(FRAME_DT);
        }
    }
    // Runs the first scene and enters it.
    Scene* startScene()
    {
        Scene* scene = Scene::create();
        director->runWithScene(scene);
        director->runFrame(FRAME_DT);
        return scene;
    }

    Director* director = nullptr;
};

// A node or scene that logs its lifecycle hooks as "<name>.<hook>". Entering hooks
// log before calling the base, the transition-finished hook after it (as game
// overrides do), leaving hooks before.
template <typename Base>
class Recording : public Base {
public:
    static Recording* create(std::string name, std::vector<std::string>* log)
    {
        auto* node = new Recording(std::move(name), log);
        return autoreleaseIfInitialized(node, node->init());
    }

    void onEnter() override
    {
        _log->push_back(_name + ".onEnter");
        Base::onEnter();
    }
    void onEnterTransitionDidFinish() override
    {
        Base::onEnterTransitionDidFinish();
        _log->push_back(_name + ".enterDone");
    }
    void onExitTransitionDidStart() override
    {
        _log->push_back(_name + ".exitStart");
        Base::onExitTransitionDidStart();
    }
    void onExit() override
    {
        _log->push_back(_name + ".onExit");
        Base::onExit();
    }
    void cleanup() override
    {
        _log->push_back(_name + ".cleanup");
        Base::cleanup();
    }

protected:
    Recording(std::string name, std::vector<std::string>* log) : _name(std::move(name)), _log(log) {}

    std::string _name;
    std::vector<std::string>* _log;
};

using RecordingNode = Recording<Node>;
using RecordingScene = Recording<Scene>;

} // namespace platform::test
