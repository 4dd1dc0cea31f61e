/*
 * Bundles what a story play hands to its result scene and adds that scene's own sheets and sounds
 * to the base lists. The stage and event data are retained at init and released in the destructor,
 * so they live at least as long as this object. A scene that reads them through the getters needs
 * no reference of its own while it holds the data.
 */
#include "game/scene/result/GameResultSceneData.h"

#include "app/common/SoundType.h"
#include "app/common/SpriteType.h"
#include "game/scene/StageData.h"
#include "game/scene/result/ResultEventData.h"

#include <new>

GameResultSceneData* GameResultSceneData::create(Level* playedLevel, GraphPaper::Type graphType, StageData* stage,
                                                 bool completed, ResultEventData* eventData)
{
    auto* data = new (std::nothrow) GameResultSceneData();
    return platform::autoreleaseIfInitialized(
        data, data != nullptr && data->initWithPlay(playedLevel, graphType, stage, completed, eventData));
}

GameResultSceneData::~GameResultSceneData()
{
    platform::safeRelease(_stage);
    platform::safeRelease(_eventData);
}

bool GameResultSceneData::initWithPlay(Level* playedLevel, GraphPaper::Type graphType, StageData* stage, bool completed,
                                       ResultEventData* eventData)
{
    // Nothing is retained until all checks have passed. After a successful create both pointers
    // are non-null, and GameResultScene relies on that by using them unchecked.
    if (stage == nullptr || eventData == nullptr || !initWithLevel(playedLevel, graphType)) {
        return false;
    }
    platform::assignRetained(_stage, stage);
    _completed = completed;
    platform::assignRetained(_eventData, eventData);
    return true;
}

std::vector<std::string> GameResultSceneData::getSpriteFramesFiles() const
{
    std::vector<std::string> files = AbstractGameResultSceneData::getSpriteFramesFiles();
    files.push_back(sprite::plistNameFromType(sprite::HOME_SCENE));
    files.push_back(sprite::plistNameFromType(sprite::PEN_HINT));
    return files;
}

std::vector<std::string> GameResultSceneData::getSpriteFramesFilesReadOnLookUp() const
{
    // The same sheet is also listed by getSpriteFramesFiles, so a change to one list calls for a
    // look at the other.
    return {sprite::plistNameFromType(sprite::HOME_SCENE)};
}

std::vector<std::string> GameResultSceneData::getSEFiles() const
{
    std::vector<std::string> effects = AbstractGameResultSceneData::getSEFiles();
    for (Sound::SE::Type type : {Sound::SE::BALL_APPEAR, Sound::SE::COIN, Sound::SE::GET_COIN}) {
        effects.push_back(Sound::SE::stringFromType(type));
    }
    return effects;
}
