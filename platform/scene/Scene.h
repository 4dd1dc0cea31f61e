#pragma once

#include "platform/scene/Node.h"

namespace platform {

class PhysicsWorld;
class SceneWorld;

// The root of a tree the director runs. Building one lays the view out for its current
// frame; its content size is then the window size, and its position places its
// bottom-left corner.
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
    ~Scene() override;

    // Defined by the physics module.
    static Scene* createWithPhysics();
    bool initWithPhysics();

    PhysicsWorld* getPhysicsWorld() const { return _physicsWorld; }

    // The scene keeps the world retained and tells it when the scene enters and exits.
    void setSceneWorld(SceneWorld* world);
    SceneWorld* getSceneWorld() const { return _sceneWorld; }

    // True for scenes that move from an outgoing to an incoming scene; the director
    // hands the scenes' entering and leaving over to them.
    virtual bool isTransition() const { return false; }

    void onEnter() override;
    void onExit() override;
    Scene* getScene() const override;

protected:
    Scene();

private:
    SceneWorld* _sceneWorld = nullptr;
    // The same world when it is a physics world, found once when it is set.
    PhysicsWorld* _physicsWorld = nullptr;
};

} // namespace platform
