/*
 * Prepares the data a play scene starts from and names the sprite sheets, music and sounds that go
 * with it. A derived class calls one of the two protected initialisers, which run the base init()
 * first and then keep either the stage or the JSON together with the retry flag.
 */
#include "game/scene/AbstractGameSceneData.h"

#include "app/common/SoundType.h"
#include "app/common/SpriteFrameManager.h"
#include "app/common/SpriteType.h"
#include "pen/PenFactory.h"
#include "player/data/UserDataManager.h"

// A pure virtual destructor still needs a body, because the destructor of a derived class calls
// it.
AbstractGameSceneData::~AbstractGameSceneData() = default;

bool AbstractGameSceneData::initWithStage(const stage::Information& information, bool retry)
{
    if (!PlinkoraSceneData::init()) {
        return false;
    }
    _stageInformation = information;
    _retry = retry;
    return true;
}

bool AbstractGameSceneData::initWithJson(const std::string& json, bool retry)
{
    if (!PlinkoraSceneData::init()) {
        return false;
    }
    _stageJson = json;
    _retry = retry;
    return true;
}

std::vector<std::string> AbstractGameSceneData::getSpriteFramesFiles() const
{
    std::vector<std::string> files;
    for (sprite::Type type : {sprite::GAME_SCENE, sprite::OBJECTS, sprite::GIMMICKS}) {
        files.push_back(sprite::plistNameFromType(type));
    }
    const Pen pen = PenFactory::create(UserDataManager::getInstance()->getPenIndex());
    const std::string penSheet = SpriteFrameManager::getInstance()->getPenPlistName(pen.getCategory());
    // An empty name means no extra sheet, so the list then ends with the three play sheets.
    if (!penSheet.empty()) {
        files.push_back(penSheet);
    }
    return files;
}

std::vector<std::string> AbstractGameSceneData::getBGMFiles() const
{
    return {Sound::BGM::stringFromType(Sound::BGM::MAIN)};
}

std::vector<std::string> AbstractGameSceneData::getSEFiles() const
{
    return {Sound::SE::stringFromType(Sound::SE::CLEAR), Sound::SE::stringFromType(Sound::SE::GAMEOVER)};
}
