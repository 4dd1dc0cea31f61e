/*
 * Ties a pack and a stage to the lifetime of the scene data, which refuses to be created without
 * both.
 */
#include "select/standin/FestivalGameSceneData.h"

#include "game/scene/StageData.h"
#include "select/standin/FestivalPackData.h"

#include <new>

FestivalGameSceneData* FestivalGameSceneData::create(FestivalPackData* pack, StageData* stage, bool fromResult)
{
    auto* data = new (std::nothrow) FestivalGameSceneData();
    return platform::autoreleaseIfInitialized(data, data != nullptr && data->initWithStage(pack, stage, fromResult));
}

FestivalGameSceneData::~FestivalGameSceneData()
{
    platform::safeRelease(_pack);
    platform::safeRelease(_stage);
}

bool FestivalGameSceneData::initWithStage(FestivalPackData* pack, StageData* stage, bool fromResult)
{
    // The checks come before either reference is taken, so a failed init leaves both fields null
    // for the destructor.
    if (pack == nullptr || stage == nullptr || !init()) {
        return false;
    }
    platform::assignRetained(_pack, pack);
    platform::assignRetained(_stage, stage);
    _fromResult = fromResult;
    return true;
}
