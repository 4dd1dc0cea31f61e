#include "select/LevelSelectSceneData.h"

#include <new>

LevelSelectSceneData* LevelSelectSceneData::create(Folder::Type folder, LevelSelect::Mode mode,
                                                   const stage::Index& index)
{
    auto* data = new (std::nothrow) LevelSelectSceneData(folder, mode, index);
    return platform::autoreleaseIfInitialized(data, data != nullptr && data->init());
}
