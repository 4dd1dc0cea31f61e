/*
 * Creates the picker scene; null data counts as a failed start, so init is never run with it.
 */
#include "select/standin/CraftTemplateSelectScene.h"

#include "select/standin/CraftTemplateSelectSceneData.h"

#include <new>

CraftTemplateSelectScene* CraftTemplateSelectScene::create(CraftTemplateSelectSceneData* data)
{
    auto* scene = new (std::nothrow) CraftTemplateSelectScene();
    return platform::autoreleaseIfInitialized(scene, scene != nullptr && data != nullptr && scene->init(data));
}
