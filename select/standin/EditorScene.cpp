/*
 * Builds the scene only when data is given, and reads the return index through sceneData and its
 * stage without null checks, relying on EditorSceneData::create rejecting a null stage.
 */
#include "select/standin/EditorScene.h"

#include "game/scene/StageData.h"
#include "select/standin/EditorSceneData.h"

#include <new>

EditorScene* EditorScene::create(EditorSceneData* data)
{
    auto* scene = new (std::nothrow) EditorScene();
    return platform::autoreleaseIfInitialized(scene, scene != nullptr && data != nullptr && scene->init(data));
}

EditorSceneData* EditorScene::getData() const { return static_cast<EditorSceneData*>(sceneData); }

stage::Index EditorScene::getReturnIndex() const { return getData()->getStageData()->getIndex(); }
