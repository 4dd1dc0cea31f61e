/*
 * Gathers what a festival play needs: the base data is filled from the stage's JSON, and the grid
 * paper follows from the festival id.
 */
#include "festival/scene/FestivalGameSceneData.h"

#include "app/common/SpriteType.h"
#include "festival/FestivalUtil.h"
#include "festival/data/FestivalPackData.h"
#include "game/scene/StageData.h"

#include <new>

FestivalGameSceneData* FestivalGameSceneData::create(FestivalPackData* pack, StageData* stage, bool retry)
{
    auto* data = new (std::nothrow) FestivalGameSceneData();
    return platform::autoreleaseIfInitialized(data, data != nullptr && data->initWithPack(pack, stage, retry));
}

FestivalGameSceneData::~FestivalGameSceneData()
{
    platform::safeRelease(_pack);
    platform::safeRelease(_stage);
}

bool FestivalGameSceneData::initWithPack(FestivalPackData* pack, StageData* stage, bool retry)
{
    // The null tests come first because the stage is read in the same condition. On failure
    // nothing has been retained, and the destructor meets two null members.
    if (pack == nullptr || stage == nullptr || !initWithJson(stage->getRemoteInformation().structure, retry)) {
        return false;
    }
    platform::assignRetained(_pack, pack);
    platform::assignRetained(_stage, stage);
    // The festival id is used directly as a folder type, so the two numberings must agree.
    _graphType = FestivalUtil::getGraphPaperType(static_cast<festival::folder::Type>(pack->getFestivalId()));
    return true;
}

std::vector<std::string> FestivalGameSceneData::getSpriteFramesFiles() const
{
    std::vector<std::string> files = AbstractGameSceneData::getSpriteFramesFiles();
    files.push_back(sprite::plistNameFromType(sprite::ANDROIDS));
    return files;
}
