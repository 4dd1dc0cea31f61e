/*
 * Builds the scene data from a stage and keeps that stage alive for as long as the data lives. The
 * edited flag is not an argument of create, so it stays false until setEdited is called.
 */
#include "select/standin/CraftGameSceneData.h"

#include "game/scene/StageData.h"

#include <new>

CraftGameSceneData* CraftGameSceneData::create(StageData* stage, Folder::Type folder, craft::source::Type source,
                                               bool fromResult)
{
    auto* data = new (std::nothrow) CraftGameSceneData();
    return platform::autoreleaseIfInitialized(
        data, data != nullptr && data->initWithStage(stage, folder, source, fromResult));
}

CraftGameSceneData::~CraftGameSceneData() { platform::safeRelease(_stage); }

bool CraftGameSceneData::initWithStage(StageData* stage, Folder::Type folder, craft::source::Type source,
                                       bool fromResult)
{
    // The null check must come first, since the next operand reads the stage's structure. Failing
    // here leaves _stage null.
    if (stage == nullptr || !initWithJson(stage->getRemoteInformation().structure, fromResult)) {
        return false;
    }
    // This retain is paired with the release in the destructor.
    platform::assignRetained(_stage, stage);
    _folder = folder;
    _source = source;
    _fromResult = fromResult;
    return true;
}
