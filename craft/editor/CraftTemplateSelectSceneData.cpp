/*
 * Supplies the sprite sheet names for the picker. Each of the seven types is turned into a file
 * name by plistNameFromType, in the order listed, so a frame from another sheet needs its type
 * added here.
 */
#include "craft/editor/CraftTemplateSelectSceneData.h"

#include "app/common/SpriteType.h"

#include <new>

CraftTemplateSelectSceneData* CraftTemplateSelectSceneData::create()
{
    auto* data = new (std::nothrow) CraftTemplateSelectSceneData();
    return platform::autoreleaseIfInitialized(data, data != nullptr && data->init());
}

std::vector<std::string> CraftTemplateSelectSceneData::getSpriteFramesFiles() const
{
    std::vector<std::string> files;
    for (sprite::Type type : {sprite::BUILDER, sprite::BUILDER_POPUP, sprite::BUILDER_SYMBOLS, sprite::GAME_SCENE,
                              sprite::GIMMICKS, sprite::HOME_SCENE, sprite::OBJECTS}) {
        files.push_back(sprite::plistNameFromType(type));
    }
    return files;
}
