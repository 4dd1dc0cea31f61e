/*
 * Keeps one retained StageData as the editor's source: creation parses that stage's structure
 * first and retains it only on success, and a later save swaps in a rebuilt stage while this
 * object lives on.
 */
#include "craft/editor/EditorSceneData.h"

#include "app/common/SpriteType.h"
#include "game/scene/StageData.h"

#include <new>

EditorSceneData* EditorSceneData::create(StageData* stageData)
{
    auto* data = new (std::nothrow) EditorSceneData();
    return platform::autoreleaseIfInitialized(data, data != nullptr && data->initWithStageData(stageData));
}

EditorSceneData::~EditorSceneData()
{
    platform::safeRelease(_stageData);
}

bool EditorSceneData::initWithStageData(StageData* stageData)
{
    // The null test must stay first, since the right side dereferences stageData. A structure that
    // fails to parse also ends here, with nothing retained.
    if (stageData == nullptr || !initWithJson(stageData->getRemoteInformation().structure, false)) {
        return false;
    }
    platform::assignRetained(_stageData, stageData);
    return true;
}

std::vector<std::string> EditorSceneData::getSpriteFramesFiles() const
{
    std::vector<std::string> files = AbstractGameSceneData::getSpriteFramesFiles();
    for (sprite::Type type :
         {sprite::ANDROIDS, sprite::BUILDER, sprite::BUILDER_SYMBOLS, sprite::BUILDER_POPUP, sprite::BUILDER_SELECT}) {
        files.push_back(sprite::plistNameFromType(type));
    }
    return files;
}

void EditorSceneData::setStoredStage(const std::string& stageId, const std::string& structure)
{
    stage::remote::Information record = _stageData->getRemoteInformation();
    record.stageId = stageId;
    record.structure = structure;
    // If the rebuilt stage can't be created, the old one stays and the edited flag keeps its
    // value.
    if (StageData* stored = StageData::create(record, _stageData->getIndex())) {
        platform::assignRetained(_stageData, stored);
        _edited = false;
    }
}
