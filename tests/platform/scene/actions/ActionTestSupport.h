/*
 * Gives action tests a new director and manager for each test, and an action that logs its
 * progress. A test makes nodes, starts actions on them through the manager and advances time with
 * tick; the fixture releases the nodes at the end.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/AutoreleasePool.h"
#include "platform/scene/Director.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/scene/actions/ActionInterval.h"
#include "platform/scene/actions/ActionManager.h"

namespace platform::test {

constexpr float FRAME_DT = 1.0f / 60.0f;

// A fresh director per test; nodes use its action manager.
class ActionFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The old director goes first and the pool is drained after it, so that nothing from an
        // earlier test is left when the new one is created.
        Director::destroyInstance();
        AutoreleasePool::getInstance().drain();
        director = Director::getInstance();
        manager = director->getActionManager();
    }
    void TearDown() override
    {
        // The nodes are released before the director is destroyed, and the last drain frees what
        // still waits in the pool.
        for (Node* node : held) {
            node->release();
        }
        Director::destroyInstance();
        AutoreleasePool::getInstance().drain();
    }

    // A node that is not in any tree; the test holds one reference.
    Node* makeNode()
    {
        Node* node = Node::create();
        node->retain();
        held.push_back(node);
        return node;
    }
    // Starts the action on the node, unpaused, directly through the manager.
    void start(Action* action, Node* node) { manager->addAction(action, node, false); }
    void tick(int count = 1, float dt = FRAME_DT)
    {
        for (int i = 0; i < count; ++i) {
            manager->update(dt);
        }
    }

    Director* director = nullptr;
    // Borrowed from the director and valid only as long as it is.
    ActionManager* manager = nullptr;
    std::vector<Node*> held;
};

// Records the progress of every update it receives.
class ProgressLog : public ActionInterval {
public:
    // Either list may be null. The action does not own them, so they must outlive it.
    static ProgressLog* create(float duration, std::vector<float>* log, std::string name = {},
                               std::vector<std::string>* names = nullptr)
    {
        auto* action = new ProgressLog(log, std::move(name), names);
        return autoreleaseIfInitialized(action, action->initWithDuration(duration));
    }
    void update(float t) override
    {
        if (_log != nullptr) {
            _log->push_back(t);
        }
        if (_names != nullptr) {
            _names->push_back(_name);
        }
    }
    // A clone writes to the same lists as its original.
    ProgressLog* clone() const override { return create(_duration, _log, _name, _names); }
    ProgressLog* reverse() const override { return clone(); }

private:
    ProgressLog(std::vector<float>* log, std::string name, std::vector<std::string>* names)
        : _log(log), _name(std::move(name)), _names(names)
    {
    }
    std::vector<float>* _log;
    std::string _name;
    std::vector<std::string>* _names;
};

} // namespace platform::test
