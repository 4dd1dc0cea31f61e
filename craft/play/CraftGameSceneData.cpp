/*
 * Holds what one user-stage play is opened with and lists the sheets and sounds it loads. create()
 * builds the level from the stage's own remote structure, then keeps a retained reference to the
 * stage until the destructor releases it. After a save, setSavedStageId() swaps that stage for a
 * new object, so callers should fetch the stage again rather than keep an earlier pointer.
 */
#include "craft/play/CraftGameSceneData.h"

#include "app/common/SoundType.h"
#include "app/common/SpriteFrameManager.h"
#include "app/common/SpriteType.h"
#include "game/scene/StageData.h"
#include "pen/PenFactory.h"

#include <new>

CraftGameSceneData* CraftGameSceneData::create(StageData* stageData, Folder::Type folder, craft::source::Type source,
                                               bool retry)
{
    auto* data = new (std::nothrow) CraftGameSceneData();
    return platform::autoreleaseIfInitialized(data,
                                              data != nullptr && data->initWithStage(stageData, folder, source, retry));
}

CraftGameSceneData::~CraftGameSceneData()
{
    platform::safeRelease(_stageData);
}

bool CraftGameSceneData::initWithStage(StageData* stageData, Folder::Type folder, craft::source::Type source,
                                       bool retry)
{
    // The null test has to come first, since the structure is read through the pointer. The stage
    // is retained only once this passes, so a failed init owns no reference.
    if (stageData == nullptr || !initWithJson(stageData->getRemoteInformation().structure, retry)) {
        return false;
    }
    _stageData = stageData;
    _stageData->retain();
    _folder = folder;
    _source = source;
    return true;
}

void CraftGameSceneData::setSavedStageId(const std::string& stageId)
{
    // Works on a copy: apart from the id, the new stage takes over the record and the index.
    stage::remote::Information saved = _stageData->getRemoteInformation();
    saved.stageId = stageId;
    if (StageData* stored = StageData::create(saved, _stageData->getIndex())) {
        platform::assignRetained(_stageData, stored);
    }
    _edited = false;
}

std::vector<std::string> CraftGameSceneData::getSpriteFramesFiles() const
{
    std::vector<std::string> files = AbstractGameSceneData::getSpriteFramesFiles();
    for (sprite::Type type : {sprite::ANDROIDS, sprite::BUILDER_PLAY, sprite::BUILDER_SELECT, sprite::BUILDER_POPUP}) {
        files.push_back(sprite::plistNameFromType(type));
    }
    // The list grows with the player's pens: three owned categories add three thumbnail sheets to
    // the four above.
    for (const Category& category : PenFactory::getOwnCategories()) {
        files.push_back(SpriteFrameManager::getInstance()->getThumbPlistName(category.getIndex()));
    }
    return files;
}

std::vector<std::string> CraftGameSceneData::getSEFiles() const
{
    std::vector<std::string> files = AbstractGameSceneData::getSEFiles();
    files.push_back(Sound::SE::stringFromType(Sound::SE::SELECT));
    return files;
}
