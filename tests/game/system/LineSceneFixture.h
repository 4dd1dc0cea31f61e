#pragma once

#include "tests/game/system/fuzz/HeadlessStageAssets.h"

#include "platform/base/AutoreleasePool.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Director.h"
#include "platform/scene/EventTouch.h"
#include "platform/scene/GLView.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

#include <new>

// The stage assets on a headless GL context, and a running physics scene under a fresh
// director with a 1136 x 640 design window whose touches are fed in through the view; the
// world steps only when the test says so.
class LineSceneFixture : public ::testing::Test {
protected:
    static constexpr float FRAME_DT = 1.0f / 60.0f;

    class TouchView : public platform::GLView {
    public:
        static TouchView* create()
        {
            auto* view = new (std::nothrow) TouchView();
            return platform::autoreleaseIfInitialized(view, view != nullptr);
        }
    };

    void SetUp() override
    {
        platform::Director::destroyInstance();
        platform::AutoreleasePool::getInstance().drain();
        HeadlessStageAssets::setUp();
        director = platform::Director::getInstance();
        view = TouchView::create();
        view->setFrameSize(1136, 640);
        view->setDesignResolutionSize(1136, 640, platform::ResolutionPolicy::FIXED_WIDTH);
        director->setOpenGLView(view);
        scene = platform::Scene::createWithPhysics();
        ASSERT_NE(scene, nullptr);
        world = scene->getPhysicsWorld();
        director->runWithScene(scene);
        director->runFrame(FRAME_DT);
    }

    void TearDown() override
    {
        platform::Director::destroyInstance();
        platform::AutoreleasePool::getInstance().drain();
    }

    // One frame of a play scene: the director's frame, then a fixed physics step.
    void frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            director->runFrame(FRAME_DT);
            world->step(FRAME_DT);
        }
    }

    void touch(platform::TouchPhase phase, const platform::Vec2& point, int id = 0)
    {
        view->handleTouch(phase, id, point);
    }

    // A fixed box obstacle centred at `center`.
    platform::Node* addObstacle(const platform::Vec2& center, const platform::Size& size)
    {
        platform::Node* node = platform::Node::create();
        node->setPosition(center);
        platform::PhysicsBody* body = platform::PhysicsBody::createBox(size);
        body->setDynamic(false);
        node->setPhysicsBody(body);
        scene->addChild(node);
        return node;
    }

    platform::Director* director = nullptr;
    TouchView* view = nullptr;
    platform::Scene* scene = nullptr;
    platform::PhysicsWorld* world = nullptr;
};
