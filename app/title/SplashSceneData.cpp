/*
 * Supplies the splash scene with the plist name of its one sprite sheet, looked up from the
 * sheet's type.
 */
#include "app/title/SplashSceneData.h"

#include "app/common/SpriteType.h"

#include <new>

SplashSceneData* SplashSceneData::create()
{
    auto* data = new (std::nothrow) SplashSceneData();
    return platform::autoreleaseIfInitialized(data, data != nullptr && data->init());
}

std::vector<std::string> SplashSceneData::getSpriteFramesFiles() const
{
    return {sprite::plistNameFromType(sprite::SPLASH_SCENE)};
}
