/*
 * Holds one reference to the stage for as long as the data lives: initWithStage takes it after
 * refusing a null stage, and the destructor gives it back.
 */
#include "select/standin/EditorSceneData.h"

#include "game/scene/StageData.h"

#include <new>

EditorSceneData* EditorSceneData::create(StageData* stage)
{
    auto* data = new (std::nothrow) EditorSceneData();
    return platform::autoreleaseIfInitialized(data, data != nullptr && data->initWithStage(stage));
}

EditorSceneData::~EditorSceneData() { platform::safeRelease(_stage); }

bool EditorSceneData::initWithStage(StageData* stage)
{
    if (stage == nullptr || !init()) {
        return false;
    }
    platform::assignRetained(_stage, stage);
    return true;
}
