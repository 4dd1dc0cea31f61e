/*
 * Assembles what a story play scene opens with and names the sheets and sounds it needs. create
 * runs a two-step setup: the base is initialised from the stage first, then the stage and the
 * pen-trial state are retained, and the destructor releases both. The file lists are built anew on
 * each call from the base lists plus extras, so the stored trial-pen setting counts as it stands
 * at that moment.
 */
#include "game/scene/GameSceneData.h"

#include "app/common/SoundType.h"
#include "app/common/SpriteFrameManager.h"
#include "app/common/SpriteType.h"
#include "app/common/UserDefaultUtil.h"
#include "game/area/LevelManager.h"
#include "game/scene/StageData.h"
#include "pen/PenFactory.h"
#include "pen/trial/PenTrialData.h"

#include <new>

namespace {

// The hint sheet of a global stage number; NONE above 96.
sprite::Type hintSheetOf(int stageNumber)
{
    // The bounds are inclusive and tested from low to high, so 36 gives TUTORIAL, 37 and 72 give
    // TUTORIAL2, and 73 gives TUTORIAL3.
    if (stageNumber <= 36) {
        return sprite::TUTORIAL;
    }
    if (stageNumber <= 72) {
        return sprite::TUTORIAL2;
    }
    return stageNumber <= 96 ? sprite::TUTORIAL3 : sprite::NONE;
}

} // namespace

GameSceneData* GameSceneData::create(StageData* stage, int retryCount)
{
    auto* data = new (std::nothrow) GameSceneData();
    return platform::autoreleaseIfInitialized(data, data != nullptr && data->initWithStageData(stage, retryCount));
}

GameSceneData::~GameSceneData()
{
    platform::safeRelease(_stage);
    platform::safeRelease(_penTrial);
}

bool GameSceneData::initWithStageData(StageData* stage, int retryCount)
{
    // The null test must come first, since the same condition goes on to read the stage. The base
    // learns only whether this is a retry: a count of 0 gives false, 2 gives true.
    if (stage == nullptr || !initWithStage(stage->getStageInformation(), retryCount > 0)) {
        return false;
    }
    platform::assignRetained(_stage, stage);
    _retryCount = retryCount;
    platform::assignRetained(_penTrial, PenTrialData::create());
    return _penTrial != nullptr;
}

std::vector<Category> GameSceneData::getTrialPenCategories() const
{
    return PenFactory::getTrialAvailableCategories();
}

std::vector<std::string> GameSceneData::getSpriteFramesFiles() const
{
    std::vector<std::string> files = AbstractGameSceneData::getSpriteFramesFiles();
    const sprite::Type hint = hintSheetOf(LevelManager::getStageNumber(getStageInformation()));
    if (hint != sprite::NONE) {
        files.push_back(sprite::plistNameFromType(hint));
    }
    SpriteFrameManager* sheets = SpriteFrameManager::getInstance();
    if (UserDefaultUtil::isOnTrialPen()) {
        // The stored pen index leads to a pen, then its category, then that category's sheet; an
        // empty name adds nothing to the list.
        const std::string trialSheet =
            sheets->getPenPlistName(PenFactory::create(UserDefaultUtil::getTrialPenIndex()).getCategory());
        if (!trialSheet.empty()) {
            files.push_back(trialSheet);
        }
    }
    for (const Category& category : getTrialPenCategories()) {
        const std::string thumbnails = sheets->getThumbPlistName(category.getIndex());
        if (!thumbnails.empty()) {
            files.push_back(thumbnails);
        }
    }
    return files;
}

std::vector<std::string> GameSceneData::getSEFiles() const
{
    std::vector<std::string> effects = AbstractGameSceneData::getSEFiles();
    effects.push_back(Sound::SE::stringFromType(Sound::SE::COIN));
    effects.push_back(Sound::SE::stringFromType(Sound::SE::SELECT));
    return effects;
}
