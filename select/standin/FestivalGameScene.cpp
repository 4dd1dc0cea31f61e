/*
 * Creates the scene from non-null data only. The return index is read through sceneData and its
 * stage unchecked, which holds because FestivalGameSceneData::create refuses a null stage.
 */
#include "select/standin/FestivalGameScene.h"

#include "game/scene/StageData.h"
#include "select/standin/FestivalGameSceneData.h"

#include <new>

FestivalGameScene* FestivalGameScene::create(FestivalGameSceneData* data)
{
    auto* scene = new (std::nothrow) FestivalGameScene();
    return platform::autoreleaseIfInitialized(scene, scene != nullptr && data != nullptr && scene->init(data));
}

FestivalGameSceneData* FestivalGameScene::getData() const
{
    return static_cast<FestivalGameSceneData*>(sceneData);
}

stage::Index FestivalGameScene::getReturnIndex() const
{
    return getData()->getStageData()->getIndex();
}
