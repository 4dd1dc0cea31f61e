/*
 * Ties a scene's resources and input to its life. Each init variant ends in setup, which retains
 * the data, adds the background, loads the listed files and registers the key listener. The
 * engine's enter and exit callbacks maintain inTransition, which gates the back key. Exit, or
 * destruction when exit never came, unloads the same files and releases the data.
 */
#include "core/scene/Scene.h"

#include "core/DeviceUtils.h"
#include "core/SpriteFrameManager.h"
#include "core/scene/SceneData.h"
#include "core/sound/SoundManager.h"
#include "platform/render/LayerColor.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/scene/EventListenerKeyboard.h"

#include <algorithm>

namespace zf {
namespace core {

platform::Color4B Scene::defaultBgColor {0, 0, 0, 255};

void Scene::setDefaultBgColor(const platform::Color4B& color)
{
    defaultBgColor = color;
}

Scene::~Scene()
{
    // A scene set up but never run still holds its data and resources.
    releaseSceneData();
}

bool Scene::init()
{
    return init(nullptr);
}

bool Scene::init(SceneData* data)
{
    if (!platform::Scene::init()) {
        return false;
    }
    // The qualified call runs this class's setup even if a subclass overrides it. The engine's
    // init must have succeeded before children and listeners are added.
    Scene::setup(data);
    return true;
}

bool Scene::initWithPhysics()
{
    return initWithPhysics(nullptr);
}

bool Scene::initWithPhysics(SceneData* data)
{
    if (!platform::Scene::initWithPhysics()) {
        return false;
    }
    Scene::setup(data);
    return true;
}

void Scene::setup(SceneData* data)
{
    sceneData = data;
    if (sceneData != nullptr) {
        sceneData->retain();
    }
    bgLayer = platform::LayerColor::create(defaultBgColor);
    addChild(bgLayer, 0);
    // Bound to this class, like the unloadResources call in releaseSceneData. That one can run
    // from the destructor, where a subclass override is no longer reachable, so load and unload
    // stay a matching pair.
    Scene::loadResources();

    auto* listener = platform::EventListenerKeyboard::create();
    // The lambda calls the virtual onKeyReleased, so a subclass can replace the key handling.
    listener->onKeyReleased = [this](platform::EventKeyboard::KeyCode keyCode, platform::Event* event) {
        onKeyReleased(keyCode, event);
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void Scene::setBgColor(const platform::Color3B& color)
{
    bgLayer->setColor(color);
}

void Scene::onEnterBackground() {}

void Scene::onEnterForeground() {}

void Scene::loadResources() const
{
    if (sceneData == nullptr) {
        return;
    }
    const std::vector<std::string> readOnLookUp = sceneData->getSpriteFramesFilesReadOnLookUp();
    for (const std::string& file : sceneData->getSpriteFramesFiles()) {
        // Deferral applies just to sheets that are also in the main list: with sheets {a, b} and
        // read-on-lookup {b, c}, a is added, b is deferred and c is never touched.
        if (std::find(readOnLookUp.begin(), readOnLookUp.end(), file) != readOnLookUp.end()) {
            SpriteFrameManager::getInstance()->deferSpriteFrames(file);
        } else {
            SpriteFrameManager::getInstance()->addSpriteFrames(file);
        }
    }
    for (const std::string& file : sceneData->getBGMFiles()) {
        SoundManager::getInstance()->preloadBGM(file);
    }
    for (const std::string& file : sceneData->getSEFiles()) {
        SoundManager::getInstance()->preloadSE(file);
    }
}

void Scene::unloadResources() const
{
    if (sceneData == nullptr) {
        return;
    }
    // Goes over the whole sheet list, deferred sheets included, without asking which of them were
    // read.
    for (const std::string& file : sceneData->getSpriteFramesFiles()) {
        SpriteFrameManager::getInstance()->removeSpriteFrames(file);
    }
    for (const std::string& file : sceneData->getBGMFiles()) {
        SoundManager::getInstance()->unloadBGM(file);
    }
    for (const std::string& file : sceneData->getSEFiles()) {
        SoundManager::getInstance()->unloadSE(file);
    }
}

void Scene::onEnter()
{
    platform::Scene::onEnter();
    inTransition = true;
}

void Scene::onEnterTransitionDidFinish()
{
    platform::Scene::onEnterTransitionDidFinish();
    inTransition = false;
}

void Scene::onExitTransitionDidStart()
{
    platform::Scene::onExitTransitionDidStart();
    inTransition = true;
}

void Scene::onExit()
{
    // The base class leaves the stage first, while the resources are still loaded. Nothing here
    // loads them again, so a scene that has exited has no scene data if it is entered once more.
    platform::Scene::onExit();
    releaseSceneData();
}

void Scene::releaseSceneData()
{
    if (sceneData == nullptr) {
        return;
    }
    // Must precede the release, since unloadResources reads its file lists from sceneData.
    Scene::unloadResources();
    platform::safeRelease(sceneData);
}

void Scene::onKeyReleased(platform::EventKeyboard::KeyCode keyCode, platform::Event*)
{
    const bool backKey = keyCode == platform::EventKeyboard::KeyCode::KEY_BACK ||
        keyCode == platform::EventKeyboard::KeyCode::KEY_BACKSPACE;
    if (backKey && !inTransition) {
        onAndroidBackKeyTouched();
    }
}

void Scene::onAndroidBackKeyTouched()
{
    DeviceUtils::exitApplication();
}

} // namespace core
} // namespace zf
