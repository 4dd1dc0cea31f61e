#include "select/LevelSelectScene.h"

#include "select/LevelSelectSceneData.h"

#include <new>

LevelSelectScene* LevelSelectScene::create(LevelSelectSceneData* data)
{
    auto* scene = new (std::nothrow) LevelSelectScene();
    return platform::autoreleaseIfInitialized(scene, scene != nullptr && data != nullptr && scene->init(data));
}

LevelSelectSceneData* LevelSelectScene::getLevelSelectSceneData() const
{
    return static_cast<LevelSelectSceneData*>(sceneData);
}
