/*
 * Carries the outcome of one festival play to the result scene: pack, stage, clear state and an
 * optional reward. The inputs are checked and the base set up before any of them is stored, and
 * the destructor releases the three objects held. The clear state is reduced to one completed
 * flag, on which the result scene bases its picture, share text and events.
 */
#include "festival/scene/FestivalGameResultSceneData.h"

#include "app/common/SpriteType.h"
#include "festival/data/FestivalPackData.h"
#include "game/scene/StageData.h"
#include "player/present/ItemPack.h"

#include <new>

FestivalGameResultSceneData* FestivalGameResultSceneData::create(Level* level, GraphPaper::Type graphType,
                                                                 FestivalPackData* pack, StageData* stage,
                                                                 festival::stage::ClearState state, ItemPack* itemPack)
{
    auto* data = new (std::nothrow) FestivalGameResultSceneData();
    return platform::autoreleaseIfInitialized(
        data, data != nullptr && data->initWithPlay(level, graphType, pack, stage, state, itemPack));
}

FestivalGameResultSceneData::~FestivalGameResultSceneData()
{
    platform::safeRelease(_pack);
    platform::safeRelease(_stage);
    platform::safeRelease(_itemPack);
}

bool FestivalGameResultSceneData::initWithPlay(Level* level, GraphPaper::Type graphType, FestivalPackData* pack,
                                               StageData* stage, festival::stage::ClearState state, ItemPack* itemPack)
{
    // Pack and stage are required, while itemPack may be null. On failure the three pointers
    // haven't been assigned yet, so the destructor has no references to give back.
    if (pack == nullptr || stage == nullptr || !initWithLevel(level, graphType)) {
        return false;
    }
    platform::assignRetained(_pack, pack);
    platform::assignRetained(_stage, stage);
    platform::assignRetained(_itemPack, itemPack);
    _clearState = state;
    return true;
}

bool FestivalGameResultSceneData::isCompleted() const
{
    // A first clear and a repeated one count alike; any other state means not completed.
    return _clearState == festival::stage::CLEARED_AGAIN || _clearState == festival::stage::FIRST_CLEAR;
}

std::vector<std::string> FestivalGameResultSceneData::getSpriteFramesFiles() const
{
    // Adds to the base list instead of replacing it, so the sheets the base result scene asks for
    // stay included.
    std::vector<std::string> files = AbstractGameResultSceneData::getSpriteFramesFiles();
    files.push_back(sprite::plistNameFromType(sprite::HOME_SCENE));
    files.push_back(sprite::plistNameFromType(sprite::PEN_HINT));
    return files;
}
