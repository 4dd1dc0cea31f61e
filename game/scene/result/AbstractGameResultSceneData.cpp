/*
 * Keeps the played stage node alive for a result scene and names the sprite sheets and sounds that
 * scene needs. Subclasses call initWithLevel from their own init and extend the two lists.
 */
#include "game/scene/result/AbstractGameResultSceneData.h"

#include "app/common/SoundType.h"
#include "app/common/SpriteType.h"
#include "game/system/Level.h"

AbstractGameResultSceneData::~AbstractGameResultSceneData()
{
    platform::safeRelease(_playedLevel);
}

bool AbstractGameResultSceneData::initWithLevel(Level* playedLevel, GraphPaper::Type graphType)
{
    // The null test comes first, so a refused call never reaches the base init and retains
    // nothing.
    if (playedLevel == nullptr || !PlinkoraSceneData::init()) {
        return false;
    }
    platform::assignRetained(_playedLevel, playedLevel);
    _graphType = graphType;
    return true;
}

std::vector<std::string> AbstractGameResultSceneData::getSpriteFramesFiles() const
{
    std::vector<std::string> files;
    for (sprite::Type type : {sprite::GAME_SCENE, sprite::GAME_RESULT_SCENE, sprite::OBJECTS}) {
        files.push_back(sprite::plistNameFromType(type));
    }
    return files;
}

std::vector<std::string> AbstractGameResultSceneData::getSEFiles() const
{
    std::vector<std::string> effects;
    for (Sound::SE::Type type : {Sound::SE::FAILURE_BADGE, Sound::SE::CLEAR_BADGE, Sound::SE::SELECT}) {
        effects.push_back(Sound::SE::stringFromType(type));
    }
    return effects;
}
