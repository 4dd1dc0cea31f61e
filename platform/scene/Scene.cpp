/*
 * Builds the root node of a tree, sized to the window, and relays its entering and leaving to an
 * optional retained world, which hears of both between Node::onEnter and Node::onExit.
 */
#include "platform/scene/Scene.h"

#include "platform/scene/Director.h"
#include "platform/scene/GLView.h"
#include "platform/scene/NodeBody.h"

namespace platform {

Scene::Scene()
{
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
}

Scene::~Scene()
{
    safeRelease(_sceneWorld);
}

Scene* Scene::create()
{
    auto* scene = new (std::nothrow) Scene();
    return autoreleaseIfInitialized(scene, scene != nullptr && scene->init());
}

bool Scene::init()
{
    Director* director = Director::getInstance();
    // The view is laid out before the window size is read, so the content size reflects the
    // current frame; with no view, the director's size is taken as it is.
    if (GLView* view = director->getOpenGLView()) {
        view->layOutForFrame();
    }
    setContentSize(director->getWinSize());
    return Node::init();
}

void Scene::setSceneWorld(SceneWorld* world)
{
    assignRetained(_sceneWorld, world);
    _physicsWorld = world != nullptr ? world->asPhysicsWorld() : nullptr;
}

void Scene::onEnter()
{
    Node::onEnter();
    if (_sceneWorld != nullptr) {
        _sceneWorld->sceneEntered(this);
    }
}

void Scene::onExit()
{
    if (_sceneWorld != nullptr) {
        _sceneWorld->sceneExited(this);
    }
    Node::onExit();
}

Scene* Scene::getScene() const
{
    return const_cast<Scene*>(this);
}

} // namespace platform
