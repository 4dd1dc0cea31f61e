/*
 * Carries a finished play over to its result scene. A play without a stage is refused, and the
 * stage data is held by a reference that the destructor gives back.
 */
#include "craft/play/CraftGameResultSceneData.h"

#include "app/common/SpriteType.h"
#include "game/scene/StageData.h"

#include <new>

CraftGameResultSceneData* CraftGameResultSceneData::create(Level* playedLevel, GraphPaper::Type graphType,
                                                           bool completed, StageData* stageData, Folder::Type folder,
                                                           craft::source::Type source)
{
    auto* data = new (std::nothrow) CraftGameResultSceneData();
    return platform::autoreleaseIfInitialized(
        data, data != nullptr && data->initWithPlay(playedLevel, graphType, completed, stageData, folder, source));
}

CraftGameResultSceneData::~CraftGameResultSceneData()
{
    // Balances assignRetained() in initWithPlay(). After a refused initialization the pointer is
    // still null, so there is nothing to give back.
    platform::safeRelease(_stageData);
}

bool CraftGameResultSceneData::initWithPlay(Level* playedLevel, GraphPaper::Type graphType, bool completed,
                                            StageData* stageData, Folder::Type folder, craft::source::Type source)
{
    // A successful create() therefore means that getStageData() is not null.
    if (stageData == nullptr || !initWithLevel(playedLevel, graphType)) {
        return false;
    }
    _completed = completed;
    // The own reference keeps the stage alive after the data of the play scene it came from is
    // gone.
    platform::assignRetained(_stageData, stageData);
    _folder = folder;
    _source = source;
    return true;
}

std::vector<std::string> CraftGameResultSceneData::getSpriteFramesFiles() const
{
    std::vector<std::string> files = AbstractGameResultSceneData::getSpriteFramesFiles();
    for (sprite::Type type :
         {sprite::BUILDER_PLAY, sprite::BUILDER_POPUP, sprite::COUNTRIES, sprite::GIMMICKS, sprite::HOME_SCENE}) {
        files.push_back(sprite::plistNameFromType(type));
    }
    return files;
}
