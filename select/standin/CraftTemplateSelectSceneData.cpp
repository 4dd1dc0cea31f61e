/*
 * Creates the empty scene data, running the inherited init only if the allocation succeeded.
 */
#include "select/standin/CraftTemplateSelectSceneData.h"

#include <new>

CraftTemplateSelectSceneData* CraftTemplateSelectSceneData::create()
{
    auto* data = new (std::nothrow) CraftTemplateSelectSceneData();
    return platform::autoreleaseIfInitialized(data, data != nullptr && data->init());
}
