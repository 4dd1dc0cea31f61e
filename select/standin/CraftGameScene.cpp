#include "select/standin/CraftGameScene.h"

#include "game/scene/StageData.h"
#include "craft/play/CraftGameSceneData.h"

#include <new>

CraftGameScene* CraftGameScene::create(CraftGameSceneData* data)
{
    auto* scene = new (std::nothrow) CraftGameScene();
    return platform::autoreleaseIfInitialized(scene, scene != nullptr && data != nullptr && scene->init(data));
}

CraftGameSceneData* CraftGameScene::getData() const { return static_cast<CraftGameSceneData*>(sceneData); }

Folder::Type CraftGameScene::getReturnFolder() const { return getData()->getFolderType(); }

LevelSelect::Mode CraftGameScene::getReturnMode() const
{
    return getData()->getFolderType() == Folder::ONE_BUILDER ? LevelSelect::BUILDER_STAGES
                                                              : LevelSelect::STAGE_SELECT;
}

stage::Index CraftGameScene::getReturnIndex() const { return getData()->getStageData()->getIndex(); }
