/*
 * Builds a fresh physics scene for each test, steps its world by hand, and takes the scene, its
 * listeners and the pooled objects down again afterwards.
 */
#include "tests/platform/physics/PhysicsSceneFixture.h"

#include "platform/base/AutoreleasePool.h"
#include "platform/scene/Director.h"
#include "platform/scene/EventDispatcher.h"

namespace platform {

void PhysicsSceneFixture::SetUp()
{
    _scene = Scene::createWithPhysics();
    ASSERT_NE(_scene, nullptr);
    // The fixture's own reference keeps the scene alive until TearDown() gives it back.
    _scene->retain();
    _world = _scene->getPhysicsWorld();
    ASSERT_NE(_world, nullptr);
    _scene->onEnter();
}

void PhysicsSceneFixture::TearDown()
{
    _scene->onExit();
    // Listeners are removed before the scene is released, as their lambdas may refer to locals of
    // a test that has already returned.
    Director::getInstance()->getEventDispatcher()->removeAllEventListeners();
    safeRelease(_scene);
    AutoreleasePool::getInstance().drain();
}

Node* PhysicsSceneFixture::addBodyNode(PhysicsBody* body, const Vec2& position, Node* parent)
{
    Node* node = Node::create();
    node->setPosition(position);
    node->setPhysicsBody(body);
    (parent != nullptr ? parent : _scene)->addChild(node);
    return node;
}

void PhysicsSceneFixture::steps(int count)
{
    // The step length is fixed, so 60 steps are one second whatever the machine's speed.
    for (int i = 0; i < count; ++i) {
        _world->step(FIXED_STEP);
    }
}

EventListenerPhysicsContact* PhysicsSceneFixture::listen(std::function<bool(PhysicsContact&)> onBegin,
                                                         std::function<void(PhysicsContact&)> onSeparate)
{
    EventListenerPhysicsContact* listener = EventListenerPhysicsContact::create();
    listener->onContactBegin = std::move(onBegin);
    listener->onContactSeparate = std::move(onSeparate);
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, _scene);
    return listener;
}

} // namespace platform
