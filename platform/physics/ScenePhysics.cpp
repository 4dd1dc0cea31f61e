// The physics part of Scene: a scene made with physics owns a world.
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Scene.h"

#include <new>

namespace platform {

Scene* Scene::createWithPhysics()
{
    auto* scene = new (std::nothrow) Scene();
    return autoreleaseIfInitialized(scene, scene != nullptr && scene->initWithPhysics());
}

// Subclasses call this from their own init, so the base init is called non-virtually.
bool Scene::initWithPhysics()
{
    if (!Scene::init()) {
        return false;
    }
    PhysicsWorld* world = PhysicsWorld::create();
    if (world == nullptr) {
        return false;
    }
    world->setScene(this);
    setSceneWorld(world);
    return true;
}

} // namespace platform
