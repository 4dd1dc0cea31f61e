#pragma once

#include "tests/support/scenes/HeadlessStageAssets.h"

#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Scene.h"
#include "tests/support/HeadlessDirectorFixture.h"

#include <gtest/gtest.h>

// The stage assets on a headless GL context, and a running physics scene under a fresh
// director with a 1136 x 640 design window whose touches are fed in through the view; the
// world steps only when the test says so.
class LineSceneFixture : public HeadlessDirectorFixture {
protected:
    LineSceneFixture() : HeadlessDirectorFixture(physicsUndrawn()) {}

    void SetUp() override
    {
        HeadlessDirectorFixture::SetUp();
        HeadlessStageAssets::setUp();
        world = scene->getPhysicsWorld();
    }

    // One frame of a play scene: the director's frame, then a fixed physics step.
    void frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            director->runFrame(FRAME_DT);
            world->step(FRAME_DT);
        }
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

    platform::PhysicsWorld* world = nullptr;

private:
    static HeadlessSetUp physicsUndrawn()
    {
        HeadlessSetUp setUp;
        setUp.draws = false;
        setUp.physics = true;
        return setUp;
    }
};
